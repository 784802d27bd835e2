// The tray's day and tooltip, free of widgets.
#include "app/tray_day.h"

#include "commands/digits.h"

namespace tarvex::app {

namespace {

constexpr int kOn = 1;

}  // namespace

bool TrayDayOn(const SettingsStore& settings) {
    return settings.readInt(settings_keys::kTrayDay, 0) == kOn;
}

std::string DayDigits(int day, Language language) {
    const std::string latin = std::to_string(day);
    return language.englishLabels() ? latin : WithPersianDigits(latin);
}

TrayDayView TrayDayOf(int shamsiDay, std::string_view shamsi, std::string_view miladi,
                      std::string_view qamari, Language language) {
    // Shamsi first, the calendar of the icon's day, then Miladi and Qamari; a refused date leaves
    // its line empty, so each calendar keeps its line.
    std::string tooltip(shamsi);
    tooltip.append(1, '\n').append(miladi).append(1, '\n').append(qamari);
    return {shamsiDay > 0 ? DayDigits(shamsiDay, language) : std::string(), std::move(tooltip)};
}

}  // namespace tarvex::app
