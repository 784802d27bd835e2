// The month page's 42 cells filled by Qt's QCalendar and by ICU4C: the Saturday on or before the
// 1st of a Shamsi month and the 41 days after it, each with its Shamsi, Miladi and Qamari date,
// the baselines of the month page's benchmarks.
#pragma once

#include <array>
#include <memory>

#include <unicode/calendar.h>
#include <QCalendar>

#include "bench/sample.h"

namespace tarvex::bench {

inline constexpr int kCellsOnPage = 42;

struct MonthCells {
    int length = 0;  // days of the Shamsi month
    std::array<SampleDay, kCellsOnPage> cells{};
};

// QCalendar Jalali, Gregorian and IslamicCivil.
class QtMonthCells {
  public:
    QtMonthCells();
    void Fill(int year, int month, MonthCells& page) const;

  private:
    QCalendar jalali_;
    QCalendar gregorian_;
    QCalendar civil_;
};

// ICU's persian, proleptic Gregorian and islamic-civil calendars, made once.
class IcuMonthCells {
  public:
    IcuMonthCells();
    bool Ready() const { return persian_ && gregorian_ && islamic_; }
    void Fill(int year, int month, MonthCells& page);

  private:
    std::unique_ptr<icu::Calendar> persian_;
    std::unique_ptr<icu::Calendar> gregorian_;
    std::unique_ptr<icu::Calendar> islamic_;
};

}  // namespace tarvex::bench
