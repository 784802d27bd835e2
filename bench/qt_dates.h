// The same conversions through Qt's QCalendar: a QDate built in one calendar, read out in another.
#pragma once

#include <QCalendar>
#include <QDate>

#include "bench/sample.h"

namespace tarvex::bench {

class QtDates {
  public:
    QtDates();

    Date ShamsiToMiladi(const Date& shamsi) const { return Convert(shamsi, jalali_, gregorian_); }
    Date MiladiToShamsi(const Date& miladi) const { return Convert(miladi, gregorian_, jalali_); }
    Date QamariToMiladi(const Date& qamari) const { return Convert(qamari, civil_, gregorian_); }
    Date MiladiToQamari(const Date& miladi) const { return Convert(miladi, gregorian_, civil_); }

  private:
    static Date Convert(const Date& date, const QCalendar& from, const QCalendar& to) {
        const QCalendar::YearMonthDay parts =
            to.partsFromDate(QDate(date.year, date.month, date.day, from));
        return {parts.year, parts.month, parts.day};
    }

    QCalendar gregorian_;
    QCalendar jalali_;
    QCalendar civil_;
};

}  // namespace tarvex::bench
