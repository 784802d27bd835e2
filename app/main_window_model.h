// The main window's model: what each press, the refresh and the timer put into the window, the
// Friday rule, the language of the labels, the background, the glass mode and the tray icon's day,
// read from the settings store and the clock it is given.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/tray_day.h"
#include "calendar/reporter.h"
#include "commands/checks.h"
#include "commands/command_texts.h"
#include "commands/conversions.h"
#include "commands/language.h"
#include "platform/clock.h"
#include "platform/rgb.h"
#include "platform/settings_store.h"

namespace tarvex::app {

inline constexpr Rgb kFridayBackground{249, 128, 8};
inline constexpr Rgb kWhite{255, 255, 255};

// The least opacity glass mode draws with: the settings window offers no less, and a window
// below it can hardly be seen or reached.
inline constexpr int kLeastOpacity = 30;

// The texts of the date rows, UTF-8 but the input, which is read in UTF-16 units.
struct MainFields : DateRowTexts {
    std::u16string input;
};

// Every caption the two date rows can show: the first words, then a calendar word each.
inline constexpr std::array<std::string_view, 5> kRowCaptions = {
    command_texts::kInputCaptionStart, command_texts::kResultCaptionStart,
    command_texts::kShamsiWord, command_texts::kMiladiWord, command_texts::kQamariWord};

// Button order: the six commands in Command order, then refresh.
inline constexpr int kButtonCount = 7;

struct LanguageView {
    bool english = false;  // English labels shown, Persian captions hidden
    std::string_view title;
    std::array<std::string_view, kButtonCount> buttons;
};

// Today's date in the three calendars, as the main window's panel shows them.
struct TodayDates {
    std::string shamsi;
    std::string qamari;
    std::string miladi;
    friend bool operator==(const TodayDates&, const TodayDates&) = default;
};

class MainWindowModel {
  public:
    // The reporter shows the check messages and the engine's refusals of a press.
    MainWindowModel(const SettingsStore& settings, const Clock& clock, Reporter& messages);

    // Read once while the window starts.
    Rgb background() const;
    LanguageView languageView() const;
    // The opacity glass mode draws the window with, 30 to 255; nothing when glass mode is off.
    std::optional<int> glassOpacity() const;

    const MainFields& fields() const { return fields_; }

    // Runs a conversion on the typed text with the language stored now. Gives the balloon text
    // when the checks passed, after any message has been shown and the fields filled or emptied.
    std::optional<std::string> press(Command command, std::u16string_view input);
    // Empties the three fields and both marks, and puts the first captions back.
    void refresh();

    // The Friday rule: orange while the weekday field shows the Persian Friday, else white.
    Rgb weekdayBackground() const;

    // Today's date in the three calendars, from the clock; a date the engine cannot convert
    // leaves its text empty without a message, since the panel is refilled ten times a second.
    TodayDates today() const;

    // TRAYDAY as stored now: today's day on the tray icon.
    bool trayDayOn() const;
    // The tray icon's day and tooltip for today, from the clock, under the rules in force and in
    // the labels' language as stored now.
    TrayDayView trayDay() const;

  private:
    TodayDates todayAt(const LocalDateTime& now) const;
    // LANG as stored now: the labels follow one of its rules, the presses the other.
    Language storedLanguage() const;

    const SettingsStore& settings_;
    const Clock& clock_;
    Reporter& messages_;
    MainFields fields_;
};

}  // namespace tarvex::app
