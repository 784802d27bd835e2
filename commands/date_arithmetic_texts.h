// The texts of date arithmetic: its refusals, Persian and English, and the names of its units.
#pragma once

#include <string_view>

namespace tarvex::date_arithmetic_texts {

// A count that does not read as a whole number.
inline constexpr std::string_view kEnterCount = "تعداد را به صورت عدد صحيح وارد کنيد";
inline constexpr std::string_view kEnterCountEnglish = "Enter a whole number.";

// A result (or a step) that leaves the program's span of days.
inline constexpr std::string_view kOutsideRange =
    "حاصل بيرون از بازه تاريخ هاي برنامه (سال 1 تا 4000 شمسي) است";
inline constexpr std::string_view kOutsideRangeEnglish =
    "The result is outside the program's dates (Shamsi years 1 to 4000).";

// A day asked for in Qamari that comes before 1 Muharram 1.
inline constexpr std::string_view kNoQamariDate = "اين روز پيش از آغاز تاريخ قمري است";
inline constexpr std::string_view kNoQamariDateEnglish =
    "The day comes before the first Qamari date.";

}  // namespace tarvex::date_arithmetic_texts
