// The libraries' month pages: the first cell from the weekday of the month's 1st, then each cell a
// day on, read out in the three calendars.
#include "bench/month_cells.h"

#include <QDate>

#include "bench/icu_dates.h"

namespace tarvex::bench {

namespace {

constexpr int kDaysInWeek = 7;
// Qt counts weekdays from Monday 1 to Sunday 7, ICU from Sunday 1 to Saturday 7; both give the
// days back to Saturday from the weekday of the 1st.
constexpr int kQtSaturday = 6;
constexpr int kIcuSaturday = UCAL_SATURDAY;
constexpr double kMillisecondsPerDay = 86400000.0;

Date PartsOf(const QCalendar& calendar, const QDate& day) {
    const QCalendar::YearMonthDay parts = calendar.partsFromDate(day);
    return {parts.year, parts.month, parts.day};
}

Date FieldsOf(icu::Calendar& calendar, UDate time) {
    UErrorCode status = U_ZERO_ERROR;
    calendar.setTime(time, status);
    return {calendar.get(UCAL_EXTENDED_YEAR, status), calendar.get(UCAL_MONTH, status) + 1,
            calendar.get(UCAL_DATE, status)};
}

}  // namespace

QtMonthCells::QtMonthCells()
    : jalali_(QCalendar::System::Jalali),
      gregorian_(QCalendar::System::Gregorian),
      civil_(QCalendar::System::IslamicCivil) {}

void QtMonthCells::Fill(int year, int month, MonthCells& page) const {
    const QDate first(year, month, 1, jalali_);
    page.length = jalali_.daysInMonth(month, year);
    QDate day = first.addDays(-((first.dayOfWeek() - kQtSaturday + kDaysInWeek) % kDaysInWeek));
    for (SampleDay& cell : page.cells) {
        cell = {PartsOf(jalali_, day), PartsOf(gregorian_, day), PartsOf(civil_, day)};
        day = day.addDays(1);
    }
}

IcuMonthCells::IcuMonthCells()
    : persian_(MakeIcuCalendar("@calendar=persian")),
      gregorian_(MakeProlepticGregorian()),
      islamic_(MakeIcuCalendar("@calendar=islamic-civil")) {}

void IcuMonthCells::Fill(int year, int month, MonthCells& page) {
    UErrorCode status = U_ZERO_ERROR;
    persian_->clear();
    persian_->set(year, month - 1, 1);  // ICU counts months from 0
    const UDate first = persian_->getTime(status);
    page.length = persian_->getActualMaximum(UCAL_DATE, status);
    const int back =
        (persian_->get(UCAL_DAY_OF_WEEK, status) - kIcuSaturday + kDaysInWeek) % kDaysInWeek;
    UDate time = first - back * kMillisecondsPerDay;
    for (SampleDay& cell : page.cells) {
        cell = {FieldsOf(*persian_, time), FieldsOf(*gregorian_, time), FieldsOf(*islamic_, time)};
        time += kMillisecondsPerDay;
    }
}

}  // namespace tarvex::bench
