// The messages the calendar engine raises when it refuses a date.
#pragma once

#include <string_view>

namespace tarvex::messages {

inline constexpr std::string_view kShamsiNotLeap = "سال شمسي مورد نظر کبيسه نمي باشد";
inline constexpr std::string_view kMiladiNotLeap = "سال ميلادي مورد نظر کبيسه نمي باشد";
inline constexpr std::string_view kBeforeShamsiEpoch = "تاريخ مورد نظر صحيح نمي باشد";
// Also the main window's word for a Miladi date before the first Qamari day.
inline constexpr std::string_view kBeforeQamariEpoch =
    "تاريخ ميلادي بايد بعد از 18 جولاي سال 622 باشد";

}  // namespace tarvex::messages
