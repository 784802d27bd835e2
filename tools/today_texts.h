// The texts of the today window. The monkey is shown with the Arabic yeh, unlike its name in
// the animal table.
#pragma once

#include <string_view>

namespace tarvex::today_texts {

inline constexpr std::string_view kTitle = " تاریخ امروز ";
inline constexpr std::string_view kShamsiLabel = "  شمسي  ";
inline constexpr std::string_view kQamariLabel = "  هجري قمري  ";
inline constexpr std::string_view kMiladiLabel = "  ميلادي  ";
inline constexpr std::string_view kDaysPassedCaption = "روز از سال سپري شده است.";
inline constexpr std::string_view kDaysLeftCaption = "روز به پايان سال مانده است.";
inline constexpr std::string_view kTodayFrame = "امروز";
inline constexpr std::string_view kMonkeyShown = "ميمون";

}  // namespace tarvex::today_texts
