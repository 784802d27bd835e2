// Today's day on the tray icon: the setting that turns it on, the day in the digits of the
// labels' language, the tooltip of today's three dates and its tooltip of today's three dates.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "commands/language.h"
#include "platform/local_date_time.h"
#include "platform/settings_store.h"

namespace tarvex::app {

// What the tray icon shows while the day is on it.
struct TrayDayView {
    std::string day;      // the Shamsi day of the month; empty when the engine refused the date
    std::string tooltip;  // the Shamsi, Miladi and Qamari dates, one a line
    friend bool operator==(const TrayDayView&, const TrayDayView&) = default;
};

// TRAYDAY as stored: on at 1 only; missing, without a number or any other number reads as off.
bool TrayDayOn(const SettingsStore& settings);

// A day of the month (1..31) in Persian digits, or in Latin digits where the labels are English;
// any other number is written the same way.
std::string DayDigits(int day, Language language);

// The tray's look for a day: its Shamsi day of the month (0 when the engine refused the date)
// and the three date texts the main window shows for it.
TrayDayView TrayDayOf(int shamsiDay, std::string_view shamsi, std::string_view miladi,
                      std::string_view qamari, Language language);

}  // namespace tarvex::app
