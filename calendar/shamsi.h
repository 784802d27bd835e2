// CShamsi: the named operations of the calendar engine. Dates go in as year, month, day and
// come out as the engine's date text; a refused date gives the empty text, after the reason
// has gone to the caller's reporter (the silent refusals report nothing).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/day_arithmetic.h"
#include "calendar/reporter.h"

namespace tarvex {

struct WeekdayAnswer {
    // Shamsi weekday number (Saturday 1 .. Friday 7, 0 for a 30 Esfand that does not exist)
    // or, from MiladiWeekdayName, the Miladi weekday index (Sunday 0 .. Saturday 6).
    int number = 0;
    // The weekday's name when it was asked for; empty otherwise.
    std::string_view text;
};

class CShamsi {
  public:
    explicit CShamsi(Reporter& reporter) : reporter_(reporter) {}

    static int IsMiladiLeap(int year);
    // The Shamsi leap list: 969 years from 4 to 4001, with 796 leap and 797 common.
    static int IsShamsiLeap(int year);
    static bool IsQamariLeap(int year);

    // English names, Saturday first, shared by every CShamsi.
    static const std::array<std::string_view, 7>& EnglishWeekdays();

    WeekdayAnswer ShamsiWeekday(int year, int month, int day, bool asText = true,
                                bool persian = true) const;
    WeekdayAnswer MiladiWeekdayName(int year, int month, int day, bool persian = true,
                                    bool named = true) const;

    std::string ShamsiToMiladi(int year, int month, int day);
    std::string MiladiToShamsi(int year, int month, int day);

    // The same conversions giving the date itself: a refusal is reported as by the text form,
    // and no date comes back where the text form gives the empty text.
    std::optional<cal::Ymd> ShamsiToMiladiDate(int year, int month, int day);
    std::optional<cal::Ymd> MiladiToShamsiDate(int year, int month, int day);
    std::optional<cal::Ymd> MiladiToQamariDate(int year, int month, int day);
    std::optional<cal::Ymd> QamariToMiladiDate(int year, int month, int day);
    std::optional<cal::Ymd> ShamsiToQamariDate(int year, int month, int day);
    std::optional<cal::Ymd> QamariToShamsiDate(int year, int month, int day);

    double ShamsiToJulianDay(int year, int month, int day) const;
    // "%.2d/%.2d/%.2d"; the empty text for a Julian day that is not a finite number of days.
    std::string JulianDayToShamsi(double jd) const;
    double MiladiToJulianDay(int year, int month, int day) const;
    std::string JulianDayToMiladi(double jd) const;

    std::string MiladiToQamari(int year, int month, int day);
    std::string QamariToMiladi(int year, int month, int day);
    std::string ShamsiToQamari(int year, int month, int day);
    std::string QamariToShamsi(int year, int month, int day);

  private:
    Reporter& reporter_;
};

}  // namespace tarvex
