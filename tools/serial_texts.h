// The texts of the day-number window: tool names, captions and messages.
#pragma once

#include <string_view>

namespace tarvex::serial_texts {

inline constexpr std::string_view kTitle = " تبدیل روز به تاریخ و بالعکس  ";
inline constexpr std::string_view kDayToDate = "روز به تاريخ";
inline constexpr std::string_view kDateToDay = "تاريخ به روز";
inline constexpr std::string_view kMiladiToIso = "ميلادي به ISO";
inline constexpr std::string_view kNthWeekday = "Nامين روز هفته ماه ميلادي";
inline constexpr std::string_view kResultCaption = "نتيجه";
inline constexpr std::string_view kMonthCaption = "ماه";
inline constexpr std::string_view kDayCaption = "روز";
inline constexpr std::string_view kNCaption = "N";
inline constexpr std::string_view kEnterDayCount = "تعداد روز را وارد کنيد";
inline constexpr std::string_view kEnterYear = "سال را وارد کنيد";
inline constexpr std::string_view kEnterMonth = "ماه را وارد کنيد";
inline constexpr std::string_view kEnterDay = "روز را وارد کنيد";

}  // namespace tarvex::serial_texts
