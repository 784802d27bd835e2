// The settings window's model: the three colour fields, glass mode with its level, daylight, the
// tray icon's day, the Persian digits, the calendar rules, what each of the window's actions does
// with them, and what an OK hands back.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/rule_choices.h"
#include "platform/colour_chooser.h"
#include "platform/rgb.h"
#include "platform/settings_store.h"

namespace tarvex::app {

// The glass mode's level field takes 30 to 255: below 30 the main window can hardly be seen.
inline constexpr int kLeastLevel = 30;
inline constexpr int kMostLevel = 255;

enum class SettingsField { Red, Green, Blue, Level };

// A field that failed its reading: the desktop's message, and the field that takes the focus.
struct FieldRefusal {
    std::string message;
    SettingsField field;
    friend bool operator==(const FieldRefusal&, const FieldRefusal&) = default;
};
using Refusal = std::optional<FieldRefusal>;

// What OK leaves to be stored.
struct SettingsValues {
    std::uint32_t colour = 0;  // red + 256 x green + 65536 x blue
    bool glass = false;
    int level = kLeastLevel;
    bool daylight = false;
    RuleChoices rules;
    bool trayDay = false;
    bool persianDigits = false;
    friend bool operator==(const SettingsValues&, const SettingsValues&) = default;
};

// The settings command after OK: COLOR, BTRANS, 255 and DAYLIGHT, then SHAMSIRULE, QAMARIRULE
// and QAMARIOFFSET, then TRAYDAY and PERSIANDIGITS, in that order, in one write.
void StoreSettings(SettingsStore& store, const SettingsValues& values);

class SettingsModel {
  public:
    // Reads COLOR, BTRANS, 255, DAYLIGHT, the calendar rules, TRAYDAY, PERSIANDIGITS and the
    // language of the labels as the window opens.
    SettingsModel(const SettingsStore& settings, ColourChooser& chooser);

    // The fields as typed; holding a text decides nothing until an action reads it.
    const std::u16string& text(SettingsField field) const;
    void setText(SettingsField field, std::u16string_view text);

    bool glass() const { return glass_; }
    bool levelEnabled() const { return levelEnabled_; }
    bool daylight() const { return daylight_; }
    void setDaylight(bool on) { daylight_ = on; }
    bool trayDay() const { return trayDay_; }
    void setTrayDay(bool on) { trayDay_ = on; }
    // The tray day box's caption: English where the labels are.
    std::string_view trayDayCaption() const;
    bool persianDigits() const { return persianDigits_; }
    void setPersianDigits(bool on) { persianDigits_ = on; }
    // The Persian digits box's caption: English where the labels are.
    std::string_view persianDigitsCaption() const;
    const RuleChoices& rules() const { return rules_; }
    void setShamsiRule(ShamsiRuleChoice rule) { rules_.shamsi = rule; }
    void setQamariRule(QamariRuleChoice rule) { rules_.qamari = rule; }
    void setQamariOffset(int offset) { rules_.qamariOffset = offset; }
    Rgb preview() const { return preview_; }

    // Every action reads all four fields first; a field that fails stops it with a refusal.
    // A colour field was typed in, or "show colour" was pressed: the preview follows the fields.
    Refusal showColour();
    // The desktop's chooser, starting at black; a chosen colour goes into the fields.
    Refusal chooseColour();
    // The fields and the preview take the default colour; nothing is stored yet.
    Refusal defaultColour();
    // The glass box was clicked on or off; the level field is enabled while the box is on.
    Refusal setGlass(bool on);
    // The preview took the focus, which moves on to OK.
    Refusal previewFocused();
    // OK: the fields read, values() holds what is to be stored.
    Refusal accept();

    // The values of the last reading that passed.
    SettingsValues values() const;

  private:
    Refusal readFields();
    void showInFields(Rgb colour);

    ColourChooser& chooser_;
    std::array<std::u16string, 4> texts_;
    bool glass_ = false;
    bool levelEnabled_ = false;
    bool daylight_ = false;
    bool trayDay_ = false;
    bool persianDigits_ = false;
    bool englishLabels_ = false;
    RuleChoices rules_;
    Rgb preview_ = kDefaultBackground;
    Rgb read_ = kDefaultBackground;  // low bytes of the colour fields at the last reading
    int level_ = kLeastLevel;
};

// The colour value of a colour; only the low byte of each component counts.
std::uint32_t ColourValue(Rgb colour);

}  // namespace tarvex::app
