// The same conversions through ICU4C: fields set on one icu::Calendar, its instant handed to
// another, that one's fields read. The calendars are made once and reused for every date.
#pragma once

#include <memory>

#include <unicode/calendar.h>

#include "bench/sample.h"

namespace tarvex::bench {

// An ICU calendar of the locale's calendar system, in UTC; empty when ICU cannot make it.
std::unique_ptr<icu::Calendar> MakeIcuCalendar(const char* locale);
// ICU's Gregorian calendar in UTC made proleptic, as the engine's Miladi calendar is.
std::unique_ptr<icu::Calendar> MakeProlepticGregorian();

class IcuDates {
  public:
    // The Qamari side is ICU's "islamic-civil" calendar unless another locale names one
    // ("@calendar=islamic-tbla" has the same leap years and an epoch one day earlier).
    explicit IcuDates(const char* qamariLocale = "@calendar=islamic-civil");

    // False when ICU could not make one of the calendars (its data missing, for one).
    bool Ready() const { return gregorian_ && persian_ && islamic_; }

    Date ShamsiToMiladi(const Date& shamsi) { return Convert(shamsi, *persian_, *gregorian_); }
    Date MiladiToShamsi(const Date& miladi) { return Convert(miladi, *gregorian_, *persian_); }
    Date QamariToMiladi(const Date& qamari) { return Convert(qamari, *islamic_, *gregorian_); }
    Date MiladiToQamari(const Date& miladi) { return Convert(miladi, *gregorian_, *islamic_); }

  private:
    static Date Convert(const Date& date, icu::Calendar& from, icu::Calendar& to);

    std::unique_ptr<icu::Calendar> gregorian_;
    std::unique_ptr<icu::Calendar> persian_;
    std::unique_ptr<icu::Calendar> islamic_;
};

}  // namespace tarvex::bench
