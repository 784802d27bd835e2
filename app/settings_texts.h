// The settings window's own texts: caption, field captions, the check boxes, the calendar group,
// buttons and the level's range message. Letter forms (Arabic and Persian yeh) and trailing dots
// are part of each text.
#pragma once

#include <string_view>

namespace tarvex::settings_texts {

// Window caption.
inline constexpr std::string_view kCaption = "تنظيمات";

// The three colour fields, the glass mode box and the daylight box.
inline constexpr std::string_view kRed = "قرمز";
inline constexpr std::string_view kGreen = "سبز";
inline constexpr std::string_view kBlue = "آبي";
inline constexpr std::string_view kGlass = "حالت شيشه اي";
inline constexpr std::string_view kDaylight = "تنظيم زمان گرينويچ در ابتداي بهار و پاييز";

// Today's day on the tray icon, Persian, or English where the labels are.
inline constexpr std::string_view kTrayDay = "روز امروز در آيکون";
inline constexpr std::string_view kTrayDayEnglish = "Today's day on the icon";

// Every number in the windows in Persian digits, Persian (with the Arabic yeh), or English where
// the labels are.
inline constexpr std::string_view kPersianDigits = "ارقام فارسي";
inline constexpr std::string_view kPersianDigitsEnglish = "Persian digits";

// What a screen reader calls the two fields without a caption: the colour preview and the glass
// mode's level. Persian yeh throughout; the zero-width non-joiner is part of the text.
inline constexpr std::string_view kPreviewName = "نمونه رنگ";
inline constexpr std::string_view kLevelName = "درجه حالت شیشه‌ای";

// The colour group and its two buttons.
inline constexpr std::string_view kColourGroup = "انتخاب رنگ پس زمينه";
inline constexpr std::string_view kChooseColour = "انتخاب رنگ...";
inline constexpr std::string_view kShowColour = "نمايش رنگ";

// The calendar group: the Shamsi rule, the Qamari calendar and the Qamari day offset. Persian yeh
// and kaf throughout but in Iran's calendar, which has the Arabic yeh; the zero-width
// non-joiners are part of the texts.
inline constexpr std::string_view kCalendarGroup = "تقویم";
inline constexpr std::string_view kShamsiRule = "قاعده سال شمسی:";
inline constexpr std::string_view kShamsiArithmetic = "حسابی (چرخه ۲۸۲۰ ساله)";
inline constexpr std::string_view kShamsiOfficial = "رسمی (نجومی، مرکز تقویم)";
inline constexpr std::string_view kQamariRule = "تقویم قمری:";
inline constexpr std::string_view kQamariTabular = "جدولی";
inline constexpr std::string_view kQamariUmmAlQura = "ام‌القری";
inline constexpr std::string_view kQamariIran = "ايران (تقويم رسمي)";
// The tip of Iran's calendar: the months Iran announced, then the computed ones, the tabular
// calendar outside them.
inline constexpr std::string_view kQamariIranTip =
    "ماه\u200cهای اعلام\u200cشده ایران، سپس ماه\u200cهای محاسبه\u200cشده از رؤیت هلال تا سال "
    "۳۱۹۹، و بیرون از آن\u200cها تقویم جدولی";
inline constexpr std::string_view kQamariOffset = "جابه‌جایی روز قمری:";

// The bottom row.
inline constexpr std::string_view kOk = "تاييد";
inline constexpr std::string_view kDefaultColour = "رنگ پيش فرض";
inline constexpr std::string_view kCancel = "انصراف";

// The desktop's word for a number out of its range; %1 and %2 are its ends.
inline constexpr std::string_view kEnterIntegerBetween = "Enter an integer between %1 and %2.";

}  // namespace tarvex::settings_texts
