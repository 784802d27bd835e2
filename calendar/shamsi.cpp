// The engine's operations on the value core: refusals first, then one trip through the day count.
#include "calendar/shamsi.h"

#include <cmath>

#include "calendar/date_text.h"
#include "calendar/day_count.h"
#include "calendar/messages.h"
#include "calendar/names.h"

namespace tarvex {

namespace {

using cal::floorDiv;
using cal::floorMod;

constexpr int kEsfand = 12;
constexpr int kFebruary = 2;
constexpr int kFridayIndex = 5;  // Miladi weekday index of 1 Farvardin 1
// The weekday classes of 1 Farvardin run to the end of the leap list; after it every year is
// common.
constexpr std::int64_t kLastYearOfWeekdayClasses = cal::kShamsiLeapListLast + 1;

// Miladi weekday index of 1 Farvardin, stepping one weekday after a common year and two after a
// year of the leap list. The list and the conversions' arithmetic differ only in year 797,
// which the list begins one weekday later.
int shamsiYearStartWeekday(std::int64_t year) {
    if (year < 1)
        return static_cast<int>(floorMod(kFridayIndex + (year - 1), 7));
    const std::int64_t counted =
        year < kLastYearOfWeekdayClasses ? year : kLastYearOfWeekdayClasses;
    std::int64_t weekday = cal::miladiWeekdayIndex(cal::shamsiYearStart(counted));
    if (counted == cal::kShamsiCycleOnlyLeap)
        ++weekday;
    return static_cast<int>(floorMod(weekday + (year - counted), 7));
}

// Shamsi weekday number (Saturday 1) from the Miladi weekday index (Sunday 0).
constexpr int shamsiNumberOfIndex(int index) {
    return (index + 1) % 7 + 1;
}

bool isRealDayCount(double jd) {
    return std::isfinite(jd) && std::fabs(jd) < 1e15;
}

}  // namespace

std::string CShamsi::refuse(std::string_view message) {
    reporter_.report(message);
    return {};
}

int CShamsi::IsMiladiLeap(int year) {
    return cal::isGregorianLeap(year) ? 1 : 0;
}

int CShamsi::IsShamsiLeap(int year) {
    return cal::isShamsiListLeap(year) ? 1 : 0;
}

bool CShamsi::IsQamariLeap(int year) {
    return cal::isQamariLeap(year);
}

const std::array<std::string_view, 7>& CShamsi::EnglishWeekdays() {
    return names::kShamsiWeekdaysEnglish;
}

WeekdayAnswer CShamsi::ShamsiWeekday(int year, int month, int day, bool asText,
                                     bool persian) const {
    if (month == kEsfand && day > 29 && !cal::isShamsiListLeap(year)) {
        return {0, asText ? messages::kShamsiNotLeap : std::string_view()};
    }
    // Months outside 1..12 count through the years, days through the months.
    const std::int64_t y = year + floorDiv(std::int64_t{month} - 1, 12);
    const std::int64_t m = floorMod(std::int64_t{month} - 1, 12) + 1;
    const int index = static_cast<int>(
        floorMod(shamsiYearStartWeekday(y) + cal::shamsiDaysBeforeMonth(m) + day - 1, 7));
    const int number = shamsiNumberOfIndex(index);
    if (!asText)
        return {number, {}};
    const auto& table = persian ? names::kShamsiWeekdaysPersian : EnglishWeekdays();
    return {number, table[static_cast<std::size_t>(number - 1)]};
}

// The key-value method: century code, year code, month key and day, taken modulo 7. It holds
// for years 100 to 9999 (its century and two-digit year need them); other years take the
// weekday from the day count.
WeekdayAnswer CShamsi::MiladiWeekdayName(int year, int month, int day, bool persian,
                                         bool named) const {
    static constexpr std::array<int, 12> kMonthKey = {0, 3, 3, 6, 1, 4, 6, 2, 5, 0, 3, 5};
    static constexpr std::array<int, 4> kCenturyCode = {6, 4, 2, 0};  // by century mod 4
    const std::int64_t y = year + floorDiv(std::int64_t{month} - 1, 12);
    const std::int64_t m = floorMod(std::int64_t{month} - 1, 12) + 1;
    int index = 0;
    if (y >= 100 && y <= 9999) {
        const std::int64_t century = y / 100;
        const std::int64_t twoDigits = y % 100;
        const int centuryCode = kCenturyCode[static_cast<std::size_t>(century % 4)];
        std::int64_t yearCode = (twoDigits / 4 + twoDigits) % 7;
        if (m <= kFebruary && cal::isGregorianLeap(y))
            --yearCode;
        index = static_cast<int>(floorMod(
            centuryCode + yearCode + kMonthKey[static_cast<std::size_t>(m - 1)] + floorMod(day, 7),
            7));
    } else {
        index = cal::miladiWeekdayIndex(cal::daysFromMiladi(year, month, day));
    }
    if (!named)
        return {index, {}};
    const auto& table = persian ? names::kMiladiWeekdaysPersian : names::kMiladiWeekdaysEnglish;
    return {index, table[static_cast<std::size_t>(index)]};
}

std::string CShamsi::ShamsiToMiladi(int year, int month, int day) {
    if (month == kEsfand && day == 30 && !cal::isShamsiListLeap(year)) {
        return refuse(messages::kShamsiNotLeap);
    }
    if (year < 1)
        return {};
    return cal::formatDate(cal::miladiFromDays(cal::daysFromShamsi(year, month, day)));
}

std::string CShamsi::MiladiToShamsi(int year, int month, int day) {
    if (month == kFebruary && day == 29 && !cal::isGregorianLeap(year)) {
        return refuse(messages::kMiladiNotLeap);
    }
    const std::int64_t absolute = cal::daysFromMiladi(year, month, day);
    if (absolute < cal::kShamsiEpoch)
        return refuse(messages::kBeforeShamsiEpoch);
    return cal::formatDate(cal::shamsiFromDays(absolute));
}

double CShamsi::ShamsiToJulianDay(int year, int month, int day) const {
    return static_cast<double>(cal::daysFromShamsi(year, month, day)) + cal::kJulianDayOfDayZero;
}

std::string CShamsi::JulianDayToShamsi(double jd) const {
    if (!isRealDayCount(jd))
        return {};
    const auto absolute = static_cast<std::int64_t>(std::floor(jd)) - 1721424;
    return cal::formatDate(cal::shamsiFromDays(absolute), true);
}

double CShamsi::MiladiToJulianDay(int year, int month, int day) const {
    return static_cast<double>(cal::daysFromMiladi(year, month, day)) + cal::kJulianDayOfDayZero;
}

std::string CShamsi::JulianDayToMiladi(double jd) const {
    if (!isRealDayCount(jd))
        return {};
    const auto absolute = static_cast<std::int64_t>(std::floor(jd - 0.5)) - 1721424;
    return cal::formatDate(cal::miladiFromDays(absolute));
}

std::string CShamsi::MiladiToQamari(int year, int month, int day) {
    if (month == kFebruary && day == 29 && !cal::isGregorianLeap(year)) {
        return refuse(messages::kMiladiNotLeap);
    }
    const std::int64_t absolute = cal::daysFromMiladi(year, month, day);
    if (absolute <= cal::kQamariDaysBeforeEpoch)
        return refuse(messages::kBeforeQamariEpoch);
    return cal::formatDate(cal::qamariFromDays(absolute));
}

std::string CShamsi::QamariToMiladi(int year, int month, int day) {
    return cal::formatDate(cal::miladiFromDays(cal::daysFromQamari(year, month, day)));
}

std::string CShamsi::ShamsiToQamari(int year, int month, int day) {
    if (month == kEsfand && day == 30 && !cal::isShamsiListLeap(year)) {
        return refuse(messages::kShamsiNotLeap);
    }
    if (year < 1)
        return {};
    const std::int64_t absolute = cal::daysFromShamsi(year, month, day);
    if (absolute <= cal::kQamariDaysBeforeEpoch)
        return refuse(messages::kBeforeQamariEpoch);
    return cal::formatDate(cal::qamariFromDays(absolute));
}

std::string CShamsi::QamariToShamsi(int year, int month, int day) {
    const std::int64_t absolute = cal::daysFromQamari(year, month, day);
    if (absolute < cal::kShamsiEpoch)
        return refuse(messages::kBeforeShamsiEpoch);
    return cal::formatDate(cal::shamsiFromDays(absolute));
}

}  // namespace tarvex
