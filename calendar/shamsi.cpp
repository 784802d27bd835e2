// The engine's operations on the value core: refusals first, then one trip through the day count.
#include "calendar/shamsi.h"

#include <cmath>

#include "calendar/date_text.h"
#include "calendar/day_count.h"
#include "calendar/first_qamari_day_texts.h"
#include "calendar/messages.h"
#include "calendar/names.h"
#include "calendar/range.h"

namespace tarvex {

namespace {

using cal::floorMod;

// Miladi weekday index of 1 Farvardin: the epoch's weekday, stepping one weekday for each year
// before and one more for each year of the leap list before it (none before year 4 or after
// 4001). The list and the conversions' arithmetic differ only in year 797, which the list begins
// one weekday later.
int shamsiYearStartWeekday(std::int64_t year) {
    return static_cast<int>(floorMod(cal::miladiWeekdayIndex(cal::kShamsiEpoch) + (year - 1) +
                                         cal::shamsiListLeapsThrough(year - 1),
                                     7));
}

bool isRealDayCount(double jd) {
    return std::isfinite(jd) && std::fabs(jd) < 1e15;
}

// The absolute day that starts at a Julian-day midnight (a whole number and a half).
std::int64_t daysOfJulianMidnight(double midnight) {
    return static_cast<std::int64_t>(midnight - cal::kJulianDayOfDayZero);
}

std::nullopt_t refuse(Reporter& reporter, std::string_view message) {
    reporter.report(message);
    return std::nullopt;
}

// The conversions on values, shared by the date and the text forms (inline, so that the text
// forms pay for no call of the date forms).
inline std::optional<cal::Ymd> shamsiToMiladi(Reporter& reporter, int year, int month, int day) {
    if (cal::isMissingEsfand30(year, month, day))
        return refuse(reporter, messages::kShamsiNotLeap);
    if (year < cal::kFirstShamsiYear)
        return std::nullopt;
    return cal::miladiFromDays(cal::daysFromShamsi(year, month, day));
}

inline std::optional<cal::Ymd> miladiToShamsi(Reporter& reporter, int year, int month, int day) {
    if (cal::isMissingFebruary29(year, month, day))
        return refuse(reporter, messages::kMiladiNotLeap);
    const std::int64_t absolute = cal::daysFromMiladi(year, month, day);
    if (absolute < cal::range().firstDay)
        return refuse(reporter, messages::kBeforeShamsiEpoch);
    return cal::shamsiFromDays(absolute);
}

inline std::optional<cal::Ymd> miladiToQamari(Reporter& reporter, int year, int month, int day) {
    if (cal::isMissingFebruary29(year, month, day))
        return refuse(reporter, messages::kMiladiNotLeap);
    const std::int64_t absolute = cal::daysFromMiladi(year, month, day);
    if (absolute < cal::range().firstQamariDay)
        return refuse(reporter, cal::beforeQamariEpoch());
    return cal::qamariFromDays(absolute);
}

inline cal::Ymd qamariToMiladi(int year, int month, int day) {
    return cal::miladiFromDays(cal::daysFromQamari(year, month, day));
}

inline std::optional<cal::Ymd> shamsiToQamari(Reporter& reporter, int year, int month, int day) {
    if (cal::isMissingEsfand30(year, month, day))
        return refuse(reporter, messages::kShamsiNotLeap);
    if (year < cal::kFirstShamsiYear)
        return std::nullopt;
    const std::int64_t absolute = cal::daysFromShamsi(year, month, day);
    if (absolute < cal::range().firstQamariDay)
        return refuse(reporter, cal::beforeQamariEpoch());
    return cal::qamariFromDays(absolute);
}

inline std::optional<cal::Ymd> qamariToShamsi(Reporter& reporter, int year, int month, int day) {
    const std::int64_t absolute = cal::daysFromQamari(year, month, day);
    if (absolute < cal::range().firstDay)
        return refuse(reporter, messages::kBeforeShamsiEpoch);
    return cal::shamsiFromDays(absolute);
}

inline std::string text(const std::optional<cal::Ymd>& date) {
    return date ? cal::formatDate(*date) : std::string();
}

}  // namespace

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
    if (cal::isPastShortEsfand(year, month, day)) {
        return {0, asText ? messages::kShamsiNotLeap : std::string_view()};
    }
    // Months outside 1..12 count through the years, days through the months.
    const cal::YearMonth ym = cal::normalizeMonth(year, month);
    const int index = static_cast<int>(
        floorMod(shamsiYearStartWeekday(ym.year) + cal::shamsiDayOfYear(ym.month, day) - 1, 7));
    const int number = cal::shamsiWeekdayNumber(index);
    if (!asText)
        return {number, {}};
    const auto& table = persian ? names::kShamsiWeekdaysPersian : EnglishWeekdays();
    return {number, table[static_cast<std::size_t>(number - 1)]};
}

// The weekday from the day count: for years 100 to 9999 the same as the key-value method of
// century code, year code, month key and day.
WeekdayAnswer CShamsi::MiladiWeekdayName(int year, int month, int day, bool persian,
                                         bool named) const {
    const int index = cal::miladiWeekdayIndex(cal::daysFromMiladi(year, month, day));
    if (!named)
        return {index, {}};
    const auto& table = persian ? names::kMiladiWeekdaysPersian : names::kMiladiWeekdaysEnglish;
    return {index, table[static_cast<std::size_t>(index)]};
}

std::optional<cal::Ymd> CShamsi::ShamsiToMiladiDate(int year, int month, int day) {
    return shamsiToMiladi(reporter_, year, month, day);
}

std::optional<cal::Ymd> CShamsi::MiladiToShamsiDate(int year, int month, int day) {
    return miladiToShamsi(reporter_, year, month, day);
}

std::optional<cal::Ymd> CShamsi::MiladiToQamariDate(int year, int month, int day) {
    return miladiToQamari(reporter_, year, month, day);
}

std::optional<cal::Ymd> CShamsi::QamariToMiladiDate(int year, int month, int day) {
    return qamariToMiladi(year, month, day);
}

std::string CShamsi::ShamsiToMiladi(int year, int month, int day) {
    return text(shamsiToMiladi(reporter_, year, month, day));
}

std::string CShamsi::MiladiToShamsi(int year, int month, int day) {
    return text(miladiToShamsi(reporter_, year, month, day));
}

double CShamsi::ShamsiToJulianDay(int year, int month, int day) const {
    return static_cast<double>(cal::daysFromShamsi(year, month, day)) + cal::kJulianDayOfDayZero;
}

std::string CShamsi::JulianDayToShamsi(double jd) const {
    if (!isRealDayCount(jd))
        return {};
    // The Shamsi form takes the midnight that ends the Julian day's whole number.
    return cal::formatDate(cal::shamsiFromDays(daysOfJulianMidnight(std::floor(jd) + 0.5)), true);
}

double CShamsi::MiladiToJulianDay(int year, int month, int day) const {
    return static_cast<double>(cal::daysFromMiladi(year, month, day)) + cal::kJulianDayOfDayZero;
}

std::string CShamsi::JulianDayToMiladi(double jd) const {
    if (!isRealDayCount(jd))
        return {};
    // The Miladi form takes the midnight that starts the day the Julian day falls in.
    return cal::formatDate(cal::miladiFromDays(daysOfJulianMidnight(std::floor(jd - 0.5) + 0.5)));
}

std::string CShamsi::MiladiToQamari(int year, int month, int day) {
    return text(miladiToQamari(reporter_, year, month, day));
}

std::string CShamsi::QamariToMiladi(int year, int month, int day) {
    return cal::formatDate(qamariToMiladi(year, month, day));
}

std::optional<cal::Ymd> CShamsi::ShamsiToQamariDate(int year, int month, int day) {
    return shamsiToQamari(reporter_, year, month, day);
}

std::optional<cal::Ymd> CShamsi::QamariToShamsiDate(int year, int month, int day) {
    return qamariToShamsi(reporter_, year, month, day);
}

std::string CShamsi::ShamsiToQamari(int year, int month, int day) {
    return text(shamsiToQamari(reporter_, year, month, day));
}

std::string CShamsi::QamariToShamsi(int year, int month, int day) {
    return text(qamariToShamsi(reporter_, year, month, day));
}

}  // namespace tarvex
