// The texts of the six conversion commands: check messages, captions and the leap mark.
// Like messages differ between commands in letter forms and a leading full stop; each check
// names exactly the text its command shows.
#pragma once

#include <string_view>

#include "calendar/messages.h"

namespace tarvex::command_texts {

inline constexpr std::string_view kEnterDateWithStop = ".لطفا تاریخ را وارد کنید";
inline constexpr std::string_view kEnterDate = "لطفا تاریخ را وارد کنید";
inline constexpr std::string_view kInputWrong = "تاريخ ورودي صحيح نيست";
inline constexpr std::string_view kBadFormat = "قالب بندي تاريخ ورودي صحيح نيست";
inline constexpr std::string_view kDateWrong = "تاریخ ورودی صحیح نمی باشد";
// A save that did not reach its file: the list windows and the month window's calendar files.
inline constexpr std::string_view kSaveFailed = "فایل ذخیره نشد.";
inline constexpr std::string_view kAfterShamsi4000 = "تاریخ ورودی بعد از سال 4000 شمسي مي باشد";
inline constexpr std::string_view kAfterShamsi4000Short = "تاريخ ورودي بعد از سال 4000 شمسي است";
inline constexpr std::string_view kBeforeMiladi622 = "تاريخ مورد نظر قبل از سال 622 ميلادي مي باشد";
inline constexpr std::string_view kBeforeShamsi1 = "تاريخ مورد نظر قبل از سال 1 شمسي است";
// Names the first Qamari day, 26 Tir of year 1 with no Qamari day offset (checks.cpp).
inline constexpr std::string_view kBeforeQamariStart =
    "شروع تاريخ قمري در 26 تير سال 1 شمسي بوده است";
inline constexpr std::string_view kBeforeQamariStartShownDay = "26";
inline constexpr std::string_view kIncorrectDateEnglish = "Incorrect Date.";
inline constexpr std::string_view kInputBeforeMiladi622 =
    "تاريخ ورودي قبل از سال 622 ميلادي مي باشد";

// Captions of the two date rows: the first words, then one calendar word each.
inline constexpr std::string_view kInputCaptionStart = "تاریخ مورد نظر";
inline constexpr std::string_view kResultCaptionStart = "تاریخ تبدیل شده";
inline constexpr std::string_view kShamsiWord = "شمسی ";
inline constexpr std::string_view kMiladiWord = "میلادی ";
inline constexpr std::string_view kQamariWord = "قمری ";

inline constexpr std::string_view kLeapMark = "کبيسه";

// Words and messages that several windows share.
inline constexpr std::string_view kConvertWord = "تبديل";
inline constexpr std::string_view kYearWord = "سال";
inline constexpr std::string_view kWeekdayWord = "روز هفته";
inline constexpr std::string_view kMiladiName = "ميلادي";
inline constexpr std::string_view kEnterDateShort = "تاریخ را وارد کنید";
inline constexpr std::string_view kEnterPositiveInteger = "Enter a positive integer.";
inline constexpr std::string_view kEnterInteger = "Enter an integer.";

}  // namespace tarvex::command_texts
