// The main window's own texts: title, captions, labels, buttons, menus and the tray menu.
// Letter forms (Arabic and Persian yeh and kaf) and trailing dots and blanks are part of each text.
#pragma once

#include <string_view>

#include "commands/command_texts.h"

namespace tarvex::main_texts {

// Window titles.
inline constexpr std::string_view kTitlePersian = "Tarvex";
inline constexpr std::string_view kTitleEnglish = "Tarvex for 4000 years";

// The weekday row's caption in Persian mode and the three labels English mode shows instead.
inline constexpr std::string_view kWeekdayCaption = command_texts::kWeekdayWord;
inline constexpr std::string_view kEnglishDateLabel = "Date";
inline constexpr std::string_view kEnglishResultLabel = "Converted Date";
inline constexpr std::string_view kEnglishWeekdayLabel = "Day";

// The six conversion buttons and the refresh button, Persian then English.
inline constexpr std::string_view kShamsiToMiladi = "شمسی به میلادی";
inline constexpr std::string_view kShamsiToMiladiEnglish = "Persian To Julian";
inline constexpr std::string_view kMiladiToShamsi = "میلادی به شمسی";
inline constexpr std::string_view kMiladiToShamsiEnglish = "Julian To Persian";
inline constexpr std::string_view kShamsiToQamari = "شمسی به قمری";
inline constexpr std::string_view kShamsiToQamariEnglish = "Persian To Hijri";
inline constexpr std::string_view kMiladiToQamari = "میلادی به قمری";
inline constexpr std::string_view kMiladiToQamariEnglish = "Julian To Hijri";
inline constexpr std::string_view kQamariToShamsi = "قمری به شمسی";
inline constexpr std::string_view kQamariToShamsiEnglish = "Hijri To Persian";
inline constexpr std::string_view kQamariToMiladi = "قمری به میلادی";
inline constexpr std::string_view kQamariToMiladiEnglish = "Hijri To Julian";
inline constexpr std::string_view kRefresh = "تازه سازی";
inline constexpr std::string_view kRefreshEnglish = "Refresh";

// The today panel; its captions use the Arabic yeh, unlike the row captions.
inline constexpr std::string_view kTodayPanel = "امروز";
inline constexpr std::string_view kTodayShamsi = "شمسي";
inline constexpr std::string_view kTodayQamari = "قمري";
inline constexpr std::string_view kTodayMiladi = command_texts::kMiladiName;

// Menu bar, Persian in both modes.
inline constexpr std::string_view kToolsMenu = "ابزار";
inline constexpr std::string_view kShamsiLeapList = "ليست سال هاي کبيسه شمسي...";
inline constexpr std::string_view kQamariLeapList = "ليست سال هاي کبيسه قمري...";
inline constexpr std::string_view kMiladiLeapList = "ليست سال هاي کبيسه ميلادي...";
inline constexpr std::string_view kShamsiYearDays = "ليست تاريخ روزهاي سال شمسي...";
inline constexpr std::string_view kMiladiYearDays = "ليست تاريخ روزهاي سال ميلادي...";
inline constexpr std::string_view kAllDates = "ليست کل تاريخ روزهاي سال شمسي...";
inline constexpr std::string_view kCrossConversion = "تبديل تاريخ ها به يکديگر...";
inline constexpr std::string_view kDayNumber = "تبديل روز به تاريخ و بالعکس ...";
inline constexpr std::string_view kToday = "تاريخ امروز...";
inline constexpr std::string_view kTimeTools = "تبديل زمان...";
inline constexpr std::string_view kDateArithmetic = "فاصله و جمع تاريخ...";
inline constexpr std::string_view kZodiac = "صور فلکي ماههاي سال ...";
inline constexpr std::string_view kSettings = "تنظيمات...";
// The month window's item, last in the tools menu and in the tray's menu.
inline constexpr std::string_view kMonthCalendar = "تقويم ماه";
inline constexpr std::string_view kHelpMenu = "راهنما";
inline constexpr std::string_view kAbout = "درباره برنامه ...";

// The tray icon's menu; its month calendar item is kMonthCalendar.
inline constexpr std::string_view kTrayShow = "نمايش";
inline constexpr std::string_view kTrayExit = "خروج";

}  // namespace tarvex::main_texts
