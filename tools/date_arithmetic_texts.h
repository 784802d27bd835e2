// The texts of the date arithmetic window: its title, captions, buttons and the names of its
// calendars and units.
#pragma once

#include <array>
#include <string_view>

#include "commands/command_texts.h"
#include "commands/cross_texts.h"

namespace tarvex::date_arithmetic_window_texts {

// The window's title: its tools menu item without the dots.
inline constexpr std::string_view kTitle = "فاصله و جمع تاريخ";
inline constexpr std::string_view kSpanFrame = "فاصله دو تاريخ";
inline constexpr std::string_view kFirstDate = "از تاريخ";
inline constexpr std::string_view kSecondDate = "تا تاريخ";
inline constexpr std::string_view kSpanCalendar = "سال و ماه به تقويم";
inline constexpr std::string_view kSpanButton = "محاسبه فاصله";
inline constexpr std::string_view kDaysCaption = "روز";
inline constexpr std::string_view kYearsCaption = "سال";
inline constexpr std::string_view kMonthsCaption = "ماه";
inline constexpr std::string_view kWeeksCaption = "هفته";
inline constexpr std::string_view kTotalDays = "فاصله به روز";
inline constexpr std::string_view kAsYearsMonthsDays = "به سال، ماه و روز";
inline constexpr std::string_view kAsWeeks = "به هفته و روز";

inline constexpr std::string_view kAddFrame = "جمع و تفريق تاريخ";
inline constexpr std::string_view kDate = "تاريخ";
inline constexpr std::string_view kCount = "تعداد";
inline constexpr std::string_view kAddButton = "جمع";
inline constexpr std::string_view kSubtractButton = "تفريق";
inline constexpr std::string_view kResult = "نتيجه";

// The calendars in the order of every calendar list, Calendar's order.
inline constexpr std::array<std::string_view, 3> kCalendarNames = {
    cross_texts::kShamsiChoice, command_texts::kMiladiName, cross_texts::kQamariChoice};
// The units in StepUnit's order.
inline constexpr std::array<std::string_view, 4> kUnitNames = {kDaysCaption, kWeeksCaption,
                                                               kMonthsCaption, kYearsCaption};

}  // namespace tarvex::date_arithmetic_window_texts
