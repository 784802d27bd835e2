// Reading an events file line by line: six tab-separated fields, each checked, a malformed line
// recorded with its first fault and skipped.
#include "month/events_file.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

#include "calendar/day_count.h"
#include "calendar/miladi_rule.h"
#include "commands/utf8.h"

namespace tarvex::month {

namespace {

constexpr std::size_t kFieldCount = 6;
constexpr char kFieldSeparator = '\t';
constexpr char kCommentMark = '#';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLastDayWord = "last";
constexpr int kMonthsInYear = 12;

// A Qamari month has 29 or 30 days, by the cycle or by sighting the crescent.
constexpr int kLongestQamariMonth = 30;
// A Miladi year with 29 February, for the longest February.
constexpr std::int64_t kMiladiLeapYear = 2000;
static_assert(cal::isGregorianLeap(kMiladiLeapYear));

// The most days the month has in any year: Esfand counts with its 30th of a leap year.
int LongestMonth(EventCalendar calendar, int month) {
    switch (calendar) {
        case EventCalendar::Shamsi:
            return static_cast<int>(cal::shamsiDaysBeforeMonth(month + 1) -
                                    cal::shamsiDaysBeforeMonth(month));
        case EventCalendar::Qamari:
            return kLongestQamariMonth;
        case EventCalendar::Miladi:
            return cal::miladiMonthLength(kMiladiLeapYear, month);
    }
    return 0;
}

std::optional<EventCalendar> ReadCalendar(std::string_view field) {
    for (const EventCalendar calendar :
         {EventCalendar::Shamsi, EventCalendar::Qamari, EventCalendar::Miladi}) {
        if (field == EventCalendarWord(calendar))
            return calendar;
    }
    return std::nullopt;
}

// A whole field of ASCII digits within [low, high]; a sign, a blank, any other character or a
// number too large for int reads as nothing.
std::optional<int> ReadNumber(std::string_view field, int low, int high) {
    int value = 0;
    const char* end = field.data() + field.size();
    if (field.empty() || field.front() < '0' || field.front() > '9')
        return std::nullopt;
    const auto [stop, error] = std::from_chars(field.data(), end, value);
    if (error != std::errc{} || stop != end || value < low || value > high)
        return std::nullopt;
    return value;
}

// A control character below the blank, or DEL: nothing a title shows, and a carriage return
// at a title's end would be taken for the line's own when the title is written out again.
constexpr unsigned char kFirstShownByte = 0x20;
constexpr unsigned char kDelete = 0x7F;

// Well-formed UTF-8 without control characters.
bool IsTitleText(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < kFirstShownByte || lead == kDelete)
            return false;
        const std::size_t length = Utf8CharacterLength(text, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

struct LineResult {
    std::optional<Event> event;
    LineProblem problem = LineProblem::MissingField;
};

LineResult ReadLine(std::string_view line) {
    std::array<std::string_view, kFieldCount> fields;
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        if (count == kFieldCount)
            return {std::nullopt, LineProblem::ExtraField};
        const std::size_t tab = line.find(kFieldSeparator, start);
        fields[count++] = line.substr(start, tab == std::string_view::npos ? tab : tab - start);
        if (tab == std::string_view::npos)
            break;
        start = tab + 1;
    }
    if (count < kFieldCount)
        return {std::nullopt, LineProblem::MissingField};

    Event event;
    const auto calendar = ReadCalendar(fields[0]);
    if (!calendar)
        return {std::nullopt, LineProblem::BadCalendar};
    event.calendar = *calendar;
    const auto month = ReadNumber(fields[1], 1, kMonthsInYear);
    if (!month)
        return {std::nullopt, LineProblem::MonthOutOfRange};
    event.month = *month;
    if (fields[2] == kLastDayWord) {
        event.day = kLastDayOfMonth;
    } else {
        const auto day = ReadNumber(fields[2], 1, LongestMonth(event.calendar, event.month));
        if (!day)
            return {std::nullopt, LineProblem::DayOutOfRange};
        event.day = *day;
    }
    if (fields[3] != "0" && fields[3] != "1")
        return {std::nullopt, LineProblem::BadHoliday};
    event.holiday = fields[3] == "1";
    if (fields[4].empty() || fields[5].empty())
        return {std::nullopt, LineProblem::EmptyTitle};
    if (!IsTitleText(fields[4]) || !IsTitleText(fields[5]))
        return {std::nullopt, LineProblem::BadText};
    event.persianTitle = fields[4];
    event.englishTitle = fields[5];
    return {std::move(event), {}};
}

}  // namespace

std::string_view LineProblemText(LineProblem problem, bool persian) {
    struct Texts {
        std::string_view english;
        std::string_view persian;
    };
    const auto texts = [problem]() -> Texts {
        switch (problem) {
            case LineProblem::MissingField:
                return {"missing field (six are needed)", "ستوني کم است (شش ستون لازم است)"};
            case LineProblem::ExtraField:
                return {"more than six fields", "بيش از شش ستون دارد"};
            case LineProblem::BadCalendar:
                return {"calendar is not shamsi, qamari or miladi",
                        "تقويم نه shamsi است، نه qamari و نه miladi"};
            case LineProblem::MonthOutOfRange:
                return {"month is not a number from 1 to 12", "ماه عددي از 1 تا 12 نيست"};
            case LineProblem::DayOutOfRange:
                return {"day is not a day of that month or \"last\"",
                        "روز، روزي از آن ماه يا \"last\" نيست"};
            case LineProblem::BadHoliday:
                return {"holiday is not 1 or 0", "ستون تعطيل 1 يا 0 نيست"};
            case LineProblem::EmptyTitle:
                return {"empty title", "عنوان خالي است"};
            case LineProblem::BadText:
                return {"title is not UTF-8 text, or holds a control character",
                        "عنوان متن UTF-8 نيست يا نويسه کنترلي دارد"};
        }
        return {"malformed line", "سطر نادرست است"};
    }();
    return persian ? texts.persian : texts.english;
}

EventsFile ReadEventsFile(std::string_view text) {
    EventsFile file;
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.empty() || line.front() == kCommentMark)
            continue;
        LineResult result = ReadLine(line);
        if (result.event)
            file.events.push_back(std::move(*result.event));
        else
            file.malformed.push_back({lineNumber, result.problem});
    }
    return file;
}

std::string_view EventCalendarWord(EventCalendar calendar) {
    switch (calendar) {
        case EventCalendar::Shamsi:
            return "shamsi";
        case EventCalendar::Qamari:
            return "qamari";
        case EventCalendar::Miladi:
            return "miladi";
    }
    return "";
}

}  // namespace tarvex::month
