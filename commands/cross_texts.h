// The texts of the cross-conversion window: labels and the messages of its three check lists.
// Like messages differ in letter forms and blanks; each check names exactly its own text.
#pragma once

#include <string_view>

namespace tarvex::cross_texts {

inline constexpr std::string_view kTitle = "تبديل تاريخ ها به يکديگر";
inline constexpr std::string_view kShamsiChoice = "شمسي";
inline constexpr std::string_view kQamariChoice = "قمري";
inline constexpr std::string_view kQamariPlaceholder = "0/00/00";
inline constexpr std::string_view kEnterShamsi = "تاريخ شمسي را وارد کنيد";
inline constexpr std::string_view kEnterQamari = "تاريخ قمري را وارد کنيد";
inline constexpr std::string_view kEnterMiladi = "تاريخ ميلادي را وارد کنيد";
inline constexpr std::string_view kQamariFieldsWrong = " تاريخ ورودي صحيح نيست";
inline constexpr std::string_view kQamariAfter4123 = "تاريخ  ورودی بعد از سال 4123 قمري است";
inline constexpr std::string_view kQamariAfterShamsi4000 = "تاريخ  ورودی بعد از سال 4000 شمسي است";
inline constexpr std::string_view kMiladiAfterShamsi4000 = "تاريخ ميلادي بعد از سال 4000 شمسي است";
inline constexpr std::string_view kMiladiBefore622 = "تاريخ ميلادي قبل از سال 622 ميلادي است";
inline constexpr std::string_view kMiladiBeforeShamsi1 = "تاريخ ميلادي قبل از سال 1 شمسي است";
inline constexpr std::string_view kShamsiAfter4000 = "تاريخ ورودي بعد از سال 4000 شمسي مي باشد";

}  // namespace tarvex::cross_texts
