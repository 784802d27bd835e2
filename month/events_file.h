// Reading an events file: the Shamsi, Qamari and Miladi days a month page marks (the shipped
// list of Iran's holidays and notable days, or the user's own), one tab-separated line each.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarvex::month {

enum class EventCalendar { Shamsi, Qamari, Miladi };

// The word an events file names a calendar by ("shamsi", "qamari", "miladi").
std::string_view EventCalendarWord(EventCalendar calendar);

// The day field "last": the month's last day in each year, whatever its length (the end of
// Safar falls on its 29th in a year whose Safar has 29 days).
inline constexpr int kLastDayOfMonth = 0;

// One event that comes back every year on the same day of its calendar.
struct Event {
    EventCalendar calendar = EventCalendar::Shamsi;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to the longest the month can be, or kLastDayOfMonth
    bool holiday = false;
    std::string persianTitle;  // UTF-8, as the file has it
    std::string englishTitle;
    friend bool operator==(const Event&, const Event&) = default;
};

enum class LineProblem {
    MissingField,
    ExtraField,
    BadCalendar,
    MonthOutOfRange,
    DayOutOfRange,
    BadHoliday,
    EmptyTitle,
    BadText,
};

// The reason a line was skipped, in a few words: in English, or in Persian for the Persian
// windows. The values a line must hold ("shamsi", 1 or 0, "last") stay as they are typed.
std::string_view LineProblemText(LineProblem problem, bool persian = false);

struct MalformedLine {
    std::size_t line = 0;  // 1 for the first line of the file
    LineProblem problem = LineProblem::MissingField;
    friend bool operator==(const MalformedLine&, const MalformedLine&) = default;
};

struct EventsFile {
    std::vector<Event> events;             // in the order of the file
    std::vector<MalformedLine> malformed;  // each skipped line once, with its first fault
};

// Reads the whole text of an events file. Each line is
//   calendar <TAB> month <TAB> day <TAB> holiday <TAB> Persian title <TAB> English title
// with calendar shamsi, qamari or miladi, holiday 1 or 0 and day a number or "last"; empty
// lines and lines starting with '#' are skipped, and so is a malformed line, which is recorded
// and never stops the reading. Line ends may be LF or CR LF; a leading byte order mark is
// ignored.
EventsFile ReadEventsFile(std::string_view text);

}  // namespace tarvex::month
