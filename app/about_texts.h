// The About box's own texts: the English title and the Persian program line. The Persian title
// and the English program line are the main window's two titles.
#pragma once

#include <string_view>

#include "app/main_texts.h"

namespace tarvex::about_texts {

inline constexpr std::string_view kTitlePersian = main_texts::kTitlePersian;
inline constexpr std::string_view kTitleEnglish =
    " About Tarvex for 4000 years";  // one leading blank
inline constexpr std::string_view kProgramLinePersian = "Tarvex   نسخه 2";
inline constexpr std::string_view kProgramLineEnglish = main_texts::kTitleEnglish;

}  // namespace tarvex::about_texts
