// The main window's decisions, free of widgets.
#include "app/main_window_model.h"

#include <algorithm>

#include "app/main_texts.h"
#include "calendar/date_text.h"
#include "calendar/shamsi.h"
#include "commands/command_texts.h"
#include "commands/conversions.h"

namespace tarvex::app {

namespace {

namespace texts = main_texts;

constexpr int kByteMask = 0xFF;

}  // namespace

MainWindowModel::MainWindowModel(const SettingsStore& settings, const Clock& clock,
                                 Reporter& messages)
    : settings_(settings), clock_(clock), messages_(messages) {
    refresh();
}

Rgb MainWindowModel::background() const {
    // COLOR holds 0x00BBGGRR as decimal text; nothing readable, or 0, is the default colour.
    const std::string stored = settings_.readText(settings_keys::kColor, "");
    const auto value = static_cast<unsigned>(LeadingInteger(stored).value_or(0));
    if (value == 0)
        return kDefaultBackground;
    return {static_cast<int>(value & kByteMask), static_cast<int>((value >> 8) & kByteMask),
            static_cast<int>((value >> 16) & kByteMask)};
}

Language MainWindowModel::storedLanguage() const {
    return Language::fromSetting(settings_.readInt(settings_keys::kLanguage, 0));
}

LanguageView MainWindowModel::languageView() const {
    if (storedLanguage().englishLabels()) {
        return {
            true,
            texts::kTitleEnglish,
            {texts::kShamsiToMiladiEnglish, texts::kMiladiToShamsiEnglish,
             texts::kShamsiToQamariEnglish, texts::kMiladiToQamariEnglish,
             texts::kQamariToShamsiEnglish, texts::kQamariToMiladiEnglish, texts::kRefreshEnglish}};
    }
    return {
        false,
        texts::kTitlePersian,
        {texts::kShamsiToMiladi, texts::kMiladiToShamsi, texts::kShamsiToQamari,
         texts::kMiladiToQamari, texts::kQamariToShamsi, texts::kQamariToMiladi, texts::kRefresh}};
}

std::optional<int> MainWindowModel::glassOpacity() const {
    if (settings_.readInt(settings_keys::kGlass, 0) == 0)
        return std::nullopt;
    const int opacity = settings_.readInt(settings_keys::kOpacity, 0) & kByteMask;
    return std::max(opacity, kLeastOpacity);
}

std::optional<std::string> MainWindowModel::press(Command command, std::u16string_view input) {
    fields_.input = input;
    fields_.inputLeapMark.clear();
    fields_.resultLeapMark.clear();
    ConversionOutcome outcome = RunConversion(command, input, storedLanguage(), messages_);
    if (outcome.failure) {
        const CheckFailure& failure = *outcome.failure;
        if (!failure.message.empty())
            messages_.report(failure.message);
        if (failure.emptied & kInputField)
            fields_.input.clear();
        if (failure.emptied & kResultField)
            fields_.result.clear();
        if (failure.emptied & kWeekdayField)
            fields_.weekday.clear();
        return std::nullopt;
    }
    static_cast<DateRowTexts&>(fields_) = std::move(outcome.texts);
    return std::move(outcome.texts.balloon);
}

void MainWindowModel::refresh() {
    fields_ = MainFields{};
    fields_.inputCaption = command_texts::kInputCaptionStart;
    fields_.resultCaption = command_texts::kResultCaptionStart;
}

Rgb MainWindowModel::weekdayBackground() const {
    return ShowsFriday(fields_.weekday) ? kFridayBackground : kWhite;
}

TodayDates MainWindowModel::today() const {
    return todayAt(clock_.now());
}

TodayDates MainWindowModel::todayAt(const LocalDateTime& now) const {
    SilentReporter silent;
    CShamsi engine(silent);
    return {engine.MiladiToShamsi(now.year, now.month, now.day),
            engine.MiladiToQamari(now.year, now.month, now.day),
            cal::formatDate(now.year, now.month, now.day)};
}

bool MainWindowModel::trayDayOn() const {
    return TrayDayOn(settings_);
}

TrayDayView MainWindowModel::trayDay() const {
    // One reading of the clock for the day and the three dates, so that they never straddle
    // midnight.
    const LocalDateTime now = clock_.now();
    SilentReporter silent;
    const std::optional<cal::Ymd> shamsi =
        CShamsi(silent).MiladiToShamsiDate(now.year, now.month, now.day);
    const TodayDates today = todayAt(now);
    return TrayDayOf(shamsi ? shamsi->day : 0, today.shamsi, today.miladi, today.qamari,
                     storedLanguage());
}

}  // namespace tarvex::app
