// The texts of the list windows: leap-year lists, year day lists, the all-dates table, saving
// and the zodiac months. Letter forms and blanks are part of each text.
#pragma once

#include <string_view>

#include "commands/command_texts.h"

namespace tarvex::list_texts {

// Leap-year lists.
inline constexpr std::string_view kShamsiLeapCaption = " لیست سالهای کبیسه شمسی ";
inline constexpr std::string_view kShamsiLeapTip =
    "سالهایی که در کنار آن علامت ستاره قرار دارد، کبیسه 5 ساله می باشد";
inline constexpr std::string_view kQamariLeapCaption = " ليست سال هاي کبيسه قمري ";
inline constexpr std::string_view kQamariLeapTip =
    "ليست سال هاي کبيسه قمري از سال 1 تا سال 4123 قمري";
inline constexpr std::string_view kMiladiLeapCaption = " لیست سالهای کبیسه میلادی ";
inline constexpr std::string_view kMiladiLeapTip =
    " لیست سال های کبیسه میلادی از سال 1 تا 4622 میلادی";
inline constexpr std::string_view kTipHeader = "Tarvex";
inline constexpr std::string_view kSaveLink = "<a msg=F1>ذخیره </a>\n";
inline constexpr std::string_view kFiveYearMark = "*";
inline constexpr std::string_view kDetailMiladiWord = command_texts::kMiladiName;
inline constexpr std::string_view kDetailLeapWord = "    کبيسه";

// Year day lists.
inline constexpr std::string_view kShamsiListCaption = " لیست تاریخ روزهای سال شمسی ";
inline constexpr std::string_view kShamsiListCaptionEnglish = " Persian Dates List";
inline constexpr std::string_view kShamsiYearLabel = "سال شمسي";
inline constexpr std::string_view kYearEnglish = "Year";
inline constexpr std::string_view kSaveButton = "ذخيره";
inline constexpr std::string_view kSaveEnglish = "Save";
inline constexpr std::string_view kMiladiListCaption = " ليست تاريخ روزهاي سال ميلادي";
inline constexpr std::string_view kMiladiYearLabel = "سال ميلادي";
inline constexpr std::string_view kLeapYearEnglish = "Leap Year";
inline constexpr std::string_view kIncorrectYearEnglish = "Incorrect Year.";
inline constexpr std::string_view kLeapWord = "کبیسه";
inline constexpr std::string_view kFridayEnglish = "Friday";

// The all-dates table.
inline constexpr std::string_view kShamsiHeader = "شمسي";
inline constexpr std::string_view kQamariHeader = "قمري";
inline constexpr std::string_view kSaveHeaderWeekday = " روز هفته ";
inline constexpr std::string_view kSaveHeaderShamsi = "   شمسي   ";
inline constexpr std::string_view kSaveHeaderMiladi = "       ميلادي     ";
inline constexpr std::string_view kSaveHeaderQamari = "    قمري    ";
inline constexpr std::string_view kAllDatesCaption = " ليست کل تاريخ روزهاي سال";
inline constexpr std::string_view kFilterLabel = "فيلتر";

// Saving lists.
inline constexpr std::string_view kSaveFailed = command_texts::kSaveFailed;
inline constexpr std::string_view kDefaultExtension = ".txt";
inline constexpr std::string_view kFileTypes =
    "Text Files(*.txt)|*.txt|Office 97-2003 Word Document(*.doc)|*.doc||";

// Zodiac months.
inline constexpr std::string_view kZodiacCaption = "صور فلکي ماههاي سال شمسي";
inline constexpr std::string_view kZodiacHint =
    "چنانچه برروي هريک از گزينه ها دوبار کليک کنيد، تصوير مربوط به صورت فلکي نشان داده مي شود";
inline constexpr std::string_view kStop = "توقف";
inline constexpr std::string_view kPictureCaption = " تصوير صور فلکي";
inline constexpr std::string_view kPlay = "پخش";

}  // namespace tarvex::list_texts
