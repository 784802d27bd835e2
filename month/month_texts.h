// The month window's own texts, Persian and English, and the names it shows in English mode.
// The Persian month and weekday names are the program's (calendar/names.h).
#pragma once

#include <array>
#include <string_view>

#include "commands/command_texts.h"

namespace tarvex::month_texts {

struct Pair {
    std::string_view persian;
    std::string_view english;
};

inline constexpr Pair kWindowTitle = {"تقويم ماه", "Month calendar"};
inline constexpr Pair kPreviousYear = {"سال قبل", "Previous year"};
inline constexpr Pair kPreviousMonth = {"ماه قبل", "Previous month"};
inline constexpr Pair kToday = {"امروز", "Today"};
inline constexpr Pair kNextMonth = {"ماه بعد", "Next month"};
inline constexpr Pair kNextYear = {"سال بعد", "Next year"};
inline constexpr Pair kShamsiCaption = {"شمسي", "Shamsi"};
inline constexpr Pair kMiladiCaption = {command_texts::kMiladiName, "Miladi"};
inline constexpr Pair kQamariCaption = {"قمري", "Qamari"};
inline constexpr Pair kWeekdayCaption = {command_texts::kWeekdayWord, "Weekday"};
inline constexpr Pair kAnimalCaption = {command_texts::kYearWord, "Year"};
inline constexpr Pair kEventsCaption = {"مناسبت‌ها", "Events"};
inline constexpr Pair kNoEvents = {"بدون مناسبت", "No events"};
inline constexpr Pair kHoliday = {"تعطيل", "holiday"};
// Before the accessible name's list of a day's events that is not a holiday.
inline constexpr Pair kEventsOfDay = {"مناسبت", "events"};
inline constexpr Pair kTodayMark = {"امروز", "today"};
// Between the two months a page spans: "March – April 2025".
inline constexpr std::string_view kSpanDash = " – ";
// Between the parts of an accessible name.
inline constexpr Pair kNameSeparator = {"، ", ", "};
// Between the events of one day.
inline constexpr Pair kEventSeparator = {"، ", "; "};

// The week's columns, Saturday first: the initials Persian calendars head them with.
inline constexpr std::array<std::string_view, 7> kWeekdayInitials = {
    "ش", "ي", "د", "س", "چ", "پ", "ج",
};
inline constexpr std::array<std::string_view, 7> kWeekdayShortEnglish = {
    "Sat", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri",
};
inline constexpr std::array<std::string_view, 7> kWeekdaysEnglish = {
    "Saturday", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
};

inline constexpr std::array<std::string_view, 12> kShamsiMonthsEnglish = {
    "Farvardin", "Ordibehesht", "Khordad", "Tir", "Mordad", "Shahrivar",
    "Mehr",      "Aban",        "Azar",    "Dey", "Bahman", "Esfand",
};
inline constexpr std::array<std::string_view, 12> kMiladiMonthsEnglish = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December",
};
inline constexpr std::array<std::string_view, 12> kQamariMonthsEnglish = {
    "Muharram", "Safar",   "Rabi' al-Awwal", "Rabi' al-Thani", "Jumada al-Ula", "Jumada al-Akhirah",
    "Rajab",    "Sha'ban", "Ramadan",        "Shawwal",        "Dhu al-Qa'dah", "Dhu al-Hijjah",
};
// The animals of the year cycle in the order of the program's Persian names, rat first.
inline constexpr std::array<std::string_view, 12> kAnimalsEnglish = {
    "Rat",   "Cow",   "Leopard", "Rabbit", "Whale", "Snake",
    "Horse", "Sheep", "Monkey",  "Hen",    "Dog",   "Pig",
};
inline constexpr Pair kAnimalYear = {"سال ", "Year of the "};

// A day's context menu: the day as yearly events, and the page's year's holidays, into an
// iCalendar file; and the small window that asks the title and the years.
inline constexpr Pair kAddToCalendar = {"افزودن به تقويم...", "Add to calendar..."};
inline constexpr Pair kHolidaysToCalendar = {"تعطيلات سال به تقويم...",
                                             "The year's holidays to a calendar..."};
inline constexpr Pair kCalendarFileTitle = {"افزودن به تقويم", "Add to calendar"};
inline constexpr Pair kEventTitleLabel = {"عنوان", "Title"};
inline constexpr Pair kYearsLabel = {"تعداد سال", "Years"};
inline constexpr Pair kByCalendarLabel = {"تكرار بر پايه", "Repeat by"};
inline constexpr Pair kSaveCalendarTitle = {"ذخيره تقويم", "Save calendar"};
inline constexpr Pair kTypeATitle = {"لطفا عنوان را وارد كنيد", "Please type a title"};
// The file types of the save dialog, as the list windows write theirs.
inline constexpr std::string_view kCalendarFileTypes = "iCalendar (*.ics)|*.ics||";
inline constexpr std::string_view kCalendarFileExtension = ".ics";
// After a save that left out the years past the range: the count follows.
inline constexpr Pair kYearsLeftOut = {
    "سال‌هاي پس از پايان سال ۴۰۰۰ شمسي نوشته نشد: ",
    "Years past the end of Shamsi year 4000 left out: "};

// Under a Qamari rule other than Iran's announced months, one line says which rule the lunar
// days follow, and a button offers Iran's.
inline constexpr Pair kLunarByTabular = {
    "روزهاي قمري به قاعده جدولي است و ممکن است با تقويم رسمي ايران يک يا دو روز فرق کند.",
    "Lunar days follow the tabular rule and may be a day or two off Iran's official calendar."};
// "\u200c" is the zero-width non-joiner of "ام‌القري" and "جابه‌جايي".
inline constexpr Pair kLunarByUmmAlQura = {
    "روزهاي قمري به قاعده ام\u200cالقري است و "
    "ممکن است با تقويم رسمي ايران يک روز فرق کند.",
    "Lunar days follow Umm al-Qura and may be a day off Iran's official calendar."};
inline constexpr Pair kUseIranRule = {"تقويم رسمي ايران", "Use Iran's calendar"};
inline constexpr Pair kUseIranRuleTip = {
    "قاعده قمري را تقويم رسمي ايران و "
    "جابه\u200cجايي روز قمري را صفر مي\u200cکند",
    "Sets the Qamari rule to Iran's official calendar and the Qamari day offset to 0"};

}  // namespace tarvex::month_texts
