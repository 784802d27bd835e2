// The tray's day and tooltip, free of widgets.
#include "app/tray_day.h"

#include <algorithm>
#include <array>

namespace tarvex::app {

namespace {

constexpr int kOn = 1;

// The Persian digits ۰ to ۹ (U+06F0 to U+06F9).
constexpr std::array<std::string_view, 10> kPersianDigits = {"۰", "۱", "۲", "۳", "۴",
                                                             "۵", "۶", "۷", "۸", "۹"};

constexpr std::chrono::milliseconds kDay = std::chrono::hours(24);

}  // namespace

bool TrayDayOn(const SettingsStore& settings) {
    return settings.readInt(settings_keys::kTrayDay, 0) == kOn;
}

std::string DayDigits(int day, Language language) {
    const std::string latin = std::to_string(day);
    if (language.englishLabels())
        return latin;
    std::string persian;
    for (const char c : latin) {
        if (c >= '0' && c <= '9')
            persian += kPersianDigits[static_cast<std::size_t>(c - '0')];
        else
            persian += c;  // a minus sign, for a number that is no day
    }
    return persian;
}

TrayDayView TrayDayOf(int shamsiDay, std::string_view shamsi, std::string_view miladi,
                      std::string_view qamari, Language language) {
    // Shamsi first, the calendar of the icon's day, then Miladi and Qamari; a refused date leaves
    // its line empty, so each calendar keeps its line.
    std::string tooltip(shamsi);
    tooltip.append(1, '\n').append(miladi).append(1, '\n').append(qamari);
    return {shamsiDay > 0 ? DayDigits(shamsiDay, language) : std::string(), std::move(tooltip)};
}

std::chrono::milliseconds UntilNextMidnight(const LocalDateTime& now) {
    using namespace std::chrono;
    const milliseconds sinceMidnight =
        hours(now.hour) + minutes(now.minute) + seconds(now.second) + milliseconds(now.millisecond);
    // Within a leap second (23:59:60) midnight has passed already: the wait is as short as can be.
    return std::max(kDay - sinceMidnight, milliseconds(1));
}

}  // namespace tarvex::app
