// Writing dates as an iCalendar file: the years of a yearly date placed by the rules, a Shamsi
// year's holidays as the month pages mark them, and the file's text with its escapes and folds.
#include "month/ics_export.h"

#include <cstdio>
#include <limits>

#include "calendar/day_count.h"
#include "calendar/miladi_rule.h"
#include "calendar/range.h"
#include "commands/utf8.h"
#include "month/month_page.h"

namespace tarvex::month {

namespace {

constexpr int kMonthsInYear = 12;
// The most days a month has in any year: Farvardin to Shahrivar 31, Mehr to Esfand 30 (Esfand
// in a leap year); every Qamari month 30.
constexpr int kLongShamsiMonths = 6;
constexpr int kLongestShamsiMonth = 31;
constexpr int kLongestMonth = 30;
// RFC 5545, 3.1: a content line is folded after at most 75 octets, the line end not counted.
constexpr std::size_t kMostLineOctets = 75;
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kUidDomain = "@tarvex";
// The pages are built for their events only: no day of them is today.
constexpr std::int64_t kNoToday = std::numeric_limits<std::int64_t>::min();

int longestMonth(EventCalendar calendar, int month) {
    if (calendar == EventCalendar::Shamsi && month <= kLongShamsiMonths)
        return kLongestShamsiMonth;
    return kLongestMonth;
}

// FNV-1a, 64 bits: a short fixed fingerprint of a title for the identifiers.
std::string fingerprint(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

// A Miladi date as iCalendar's DATE writes it: YYYYMMDD (the range's years have four digits).
std::string dateValue(std::int64_t absolute) {
    const cal::Ymd date = cal::miladiFromDays(absolute);
    char text[32];
    std::snprintf(text, sizeof text, "%04lld%02d%02d", static_cast<long long>(date.year),
                  date.month, date.day);
    return text;
}

std::string stampValue(const LocalDateTime& stamp) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", stamp.year, stamp.month,
                  stamp.day, stamp.hour, stamp.minute, stamp.second);
    return text;
}

void appendLine(std::string& out, std::string_view line) {
    out += FoldIcsLine(line);
}

// The day a year has for the date: the date itself, or the month's last day when the month is
// shorter that year.
int dayInYear(const cal::Rules& rules, const YearlyDate& date, std::int64_t year) {
    const int length = date.calendar == EventCalendar::Shamsi
                           ? ShamsiMonthLength(rules, year, date.month)
                           : QamariMonthLength(rules, year, date.month);
    return date.day > length ? length : date.day;
}

std::int64_t absoluteOf(const cal::Rules& rules, EventCalendar calendar, std::int64_t year,
                        int month, int day) {
    return calendar == EventCalendar::Shamsi ? cal::daysFromShamsi(rules, year, month, day)
                                             : cal::daysFromQamari(rules, year, month, day);
}

}  // namespace

std::string_view YearlyProblemText(YearlyProblem problem) {
    switch (problem) {
        case YearlyProblem::NotShamsiOrQamari:
            return "the date is not Shamsi or Qamari";
        case YearlyProblem::MonthOutOfRange:
            return "the month is not 1 to 12";
        case YearlyProblem::DayOutOfRange:
            return "the day is not a day of that month";
        case YearlyProblem::FirstYearOutOfRange:
            return "the year is outside the program's range";
        case YearlyProblem::YearsOutOfRange:
            return "the number of years is not 1 to 5000";
        case YearlyProblem::EmptyTitle:
            return "the title is empty";
        case YearlyProblem::TitleNotUtf8:
            return "the title is not UTF-8 text";
        case YearlyProblem::NothingInRange:
            return "the date's first year lies past the end of the program's range";
    }
    return "";
}

std::optional<YearlyProblem> YearlyDateProblem(const cal::Rules& rules, const YearlyDate& date) {
    if (date.calendar == EventCalendar::Miladi)
        return YearlyProblem::NotShamsiOrQamari;
    if (date.month < 1 || date.month > kMonthsInYear)
        return YearlyProblem::MonthOutOfRange;
    if (date.day < 1 || date.day > longestMonth(date.calendar, date.month))
        return YearlyProblem::DayOutOfRange;
    const cal::Range range = cal::rangeOf(rules);
    const std::int64_t lastYear =
        date.calendar == EventCalendar::Shamsi ? cal::kLastShamsiYear : range.lastQamariYear;
    if (date.firstYear < 1 || date.firstYear > lastYear)
        return YearlyProblem::FirstYearOutOfRange;
    if (date.years < 1 || date.years > kMostIcsYears)
        return YearlyProblem::YearsOutOfRange;
    if (date.title.empty())
        return YearlyProblem::EmptyTitle;
    if (!IsUtf8(date.title))
        return YearlyProblem::TitleNotUtf8;
    const int day = dayInYear(rules, date, date.firstYear);
    if (absoluteOf(rules, date.calendar, date.firstYear, date.month, day) > range.lastDay)
        return YearlyProblem::NothingInRange;
    return std::nullopt;
}

YearlyOccurrences OccurrencesOf(const cal::Rules& rules, const YearlyDate& date) {
    const cal::Range range = cal::rangeOf(rules);
    YearlyOccurrences result;
    result.occurrences.reserve(static_cast<std::size_t>(date.years));
    for (int k = 0; k < date.years; ++k) {
        const std::int64_t year = date.firstYear + k;
        const int day = dayInYear(rules, date, year);
        const std::int64_t absolute = absoluteOf(rules, date.calendar, year, date.month, day);
        // Past Shamsi year 4000 the program has no dates, and every later year is past it too.
        if (absolute > range.lastDay) {
            result.leftOut = date.years - k;
            break;
        }
        result.occurrences.push_back({year,
                                      {year, date.month, day},
                                      absolute,
                                      cal::miladiFromDays(absolute),
                                      day != date.day});
    }
    return result;
}

std::vector<IcsEvent> YearlyEvents(const YearlyDate& date, const YearlyOccurrences& occurrences) {
    // The identifier names the date asked, not the day it moved to, so that a year keeps its
    // identifier whatever the rules place.
    const std::string head = std::string(EventCalendarWord(date.calendar)) + "-";
    const std::string tail = "-" + std::to_string(date.month) + "-" + std::to_string(date.day) +
                             "-" + fingerprint(date.title) + std::string(kUidDomain);
    std::vector<IcsEvent> events;
    events.reserve(occurrences.occurrences.size());
    for (const Occurrence& occurrence : occurrences.occurrences) {
        events.push_back(
            {head + std::to_string(occurrence.year) + tail, occurrence.absolute, date.title});
    }
    return events;
}

std::vector<IcsEvent> HolidayEvents(const cal::Rules& rules, const EventIndex& events,
                                    std::int64_t shamsiYear, bool english) {
    std::vector<IcsEvent> holidays;
    const PageSource source = SourceFor(rules, &events);
    MonthPage page;
    for (int month = 1; month <= kMonthsInYear; ++month) {
        BuildMonthPage(source, {shamsiYear, month}, kNoToday, page);
        for (const PageCell& cell : page.cells) {
            if (!cell.inMonth || !cell.holiday)
                continue;
            for (int e = 0; e < cell.eventCount; ++e) {
                const Event& event = events.events()[page.events[cell.firstEvent + e]];
                if (!event.holiday)
                    continue;
                const std::string& title = english ? event.englishTitle : event.persianTitle;
                // The Miladi day and the event's own date: a lunar holiday that falls twice in a
                // Shamsi year has two identifiers.
                const std::string day =
                    event.day == kLastDayOfMonth ? std::string("last") : std::to_string(event.day);
                holidays.push_back({"holiday-" + dateValue(cell.dates.absolute) + "-" +
                                        std::string(EventCalendarWord(event.calendar)) + "-" +
                                        std::to_string(event.month) + "-" + day + "-" +
                                        fingerprint(title) + std::string(kUidDomain),
                                    cell.dates.absolute, title});
            }
        }
    }
    return holidays;
}

std::string IcsFile(const std::vector<IcsEvent>& events, const LocalDateTime& stamp) {
    std::string out;
    const std::string stampText = stampValue(stamp);
    appendLine(out, "BEGIN:VCALENDAR");
    appendLine(out, "VERSION:2.0");
    appendLine(out, "PRODID:-//Tarvex//Tarvex date converter//FA");
    appendLine(out, "CALSCALE:GREGORIAN");
    appendLine(out, "METHOD:PUBLISH");
    for (const IcsEvent& event : events) {
        appendLine(out, "BEGIN:VEVENT");
        appendLine(out, "UID:" + event.uid);
        appendLine(out, "DTSTAMP:" + stampText);
        // An all-day event ends at the start of the next day (RFC 5545, 3.6.1).
        appendLine(out, "DTSTART;VALUE=DATE:" + dateValue(event.day));
        appendLine(out, "DTEND;VALUE=DATE:" + dateValue(event.day + 1));
        appendLine(out, "SUMMARY:" + EscapeIcsText(event.title));
        appendLine(out, "TRANSP:TRANSPARENT");
        appendLine(out, "END:VEVENT");
    }
    appendLine(out, "END:VCALENDAR");
    return out;
}

std::string EscapeIcsText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case ';':
                out += "\\;";
                break;
            case ',':
                out += "\\,";
                break;
            case '\r':
                // CR LF is one line end; a CR alone ends a line too.
                if (i + 1 < text.size() && text[i + 1] == '\n')
                    ++i;
                out += "\\n";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                // TEXT allows the tab of the control characters and no other (RFC 5545, 3.3.11).
                if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F)
                    break;
                out += c;
        }
    }
    return out;
}

std::string FoldIcsLine(std::string_view line) {
    std::string out;
    std::size_t room = kMostLineOctets;
    while (line.size() > room) {
        // Back off to the first byte of a UTF-8 sequence, so that no character is split.
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
        // Bytes that are not UTF-8 (a run of continuation bytes) are cut where the room ends, so
        // that every piece moves the line on.
        if (cut == 0)
            cut = room;
        out += line.substr(0, cut);
        out += kLineEnd;
        out += ' ';
        line.remove_prefix(cut);
        // The blank that begins a folded piece counts among its 75 octets.
        room = kMostLineOctets - 1;
    }
    out += line;
    out += kLineEnd;
    return out;
}

}  // namespace tarvex::month
