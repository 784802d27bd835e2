// ICU calendars in UTC; the Gregorian one is made proleptic, since ICU's default switches to the
// Julian calendar before October 1582 and the engine's Miladi calendar never does.
#include "bench/icu_dates.h"

#include <unicode/gregocal.h>
#include <unicode/timezone.h>

namespace tarvex::bench {

std::unique_ptr<icu::Calendar> MakeIcuCalendar(const char* locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(
        icu::TimeZone::getGMT()->clone(), icu::Locale(locale), status));
    if (U_FAILURE(status))
        calendar.reset();
    return calendar;
}

std::unique_ptr<icu::Calendar> MakeProlepticGregorian() {
    UErrorCode status = U_ZERO_ERROR;
    auto calendar = std::make_unique<icu::GregorianCalendar>(icu::TimeZone::getGMT()->clone(),
                                                             icu::Locale("en_US"), status);
    calendar->setGregorianChange(U_DATE_MIN, status);
    if (U_FAILURE(status))
        calendar.reset();
    return calendar;
}

IcuDates::IcuDates(const char* qamariLocale)
    : gregorian_(MakeProlepticGregorian()),
      persian_(MakeIcuCalendar("@calendar=persian")),
      islamic_(MakeIcuCalendar(qamariLocale)) {}

Date IcuDates::Convert(const Date& date, icu::Calendar& from, icu::Calendar& to) {
    UErrorCode status = U_ZERO_ERROR;
    from.clear();
    from.set(date.year, date.month - 1, date.day);  // ICU counts months from 0
    to.setTime(from.getTime(status), status);
    const Date converted = {to.get(UCAL_EXTENDED_YEAR, status), to.get(UCAL_MONTH, status) + 1,
                            to.get(UCAL_DATE, status)};
    return U_SUCCESS(status) ? converted : Date{0, 0, 0};
}

}  // namespace tarvex::bench
