// Arbitrary bytes as a user's events file: every event read keeps to its calendar's months and
// days with both titles, the skipped lines come once each in order, the events written back out
// read again the same with nothing skipped, and a month page built with them (under a rule chosen
// by the input) places each event only on a day that has its date.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calendar/day_count.h"
#include "month/event_days.h"
#include "month/events_file.h"
#include "month/month_page.h"

namespace {

using tarvex::month::Event;
using tarvex::month::EventCalendar;

// A broken property is named before the fuzzer keeps the input.
void check(bool holds, const char* property) {
    if (holds)
        return;
    std::fprintf(stderr, "broken: %s\n", property);
    std::abort();
}

std::string Written(const Event& event) {
    std::string line(EventCalendarWord(event.calendar));
    line += '\t' + std::to_string(event.month) + '\t';
    line += event.day == tarvex::month::kLastDayOfMonth ? "last" : std::to_string(event.day);
    line += event.holiday ? "\t1\t" : "\t0\t";
    return line + event.persianTitle + '\t' + event.englishTitle + '\n';
}

const tarvex::cal::Rules kRules[] = {
    tarvex::cal::kDefaultRules,
    {&tarvex::cal::kShamsiOfficialRule, &tarvex::cal::kUmmAlQuraRule, 2},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const tarvex::month::EventsFile file = tarvex::month::ReadEventsFile(text);

    std::size_t lastLine = 0;
    for (const tarvex::month::MalformedLine& bad : file.malformed) {
        check(bad.line > lastLine, "skipped lines in order");
        lastLine = bad.line;
    }
    std::string again;
    for (const Event& event : file.events) {
        check(event.month >= 1 && event.month <= 12, "month of a calendar");
        check(event.day >= 0 && event.day <= 31, "day of a month");
        check(!event.persianTitle.empty() && !event.englishTitle.empty(), "both titles");
        again += Written(event);
    }
    const tarvex::month::EventsFile reread = tarvex::month::ReadEventsFile(again);
    check(reread.malformed.empty(), "written events read back whole");
    check(reread.events == file.events, "written events read back the same");

    // A month of the range picked by the input's first bytes.
    const std::int64_t year = size >= 2 ? 1 + (data[0] * 256 + data[1]) % 4000 : 1404;
    const int month = size >= 3 ? 1 + data[2] % 12 : 1;
    const tarvex::month::EventIndex index(file.events);
    tarvex::month::MonthPage page;
    for (const tarvex::cal::Rules& rules : kRules) {
        tarvex::month::BuildMonthPage(tarvex::month::SourceFor(rules, &index), {year, month}, 0,
                                      page);
        for (const tarvex::month::PageCell& cell : page.cells) {
            for (int e = 0; e < cell.eventCount; ++e) {
                const Event& event = index.events()[page.events[cell.firstEvent + e]];
                const tarvex::cal::Ymd& date =
                    event.calendar == EventCalendar::Shamsi   ? cell.dates.shamsi
                    : event.calendar == EventCalendar::Qamari ? cell.dates.qamari
                                                              : cell.dates.miladi;
                check(date.month == event.month, "event on its month");
                check(event.day == tarvex::month::kLastDayOfMonth || date.day == event.day,
                      "event on its day");
            }
        }
    }
    return 0;
}
