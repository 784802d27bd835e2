// tarvex-cli's date tools: cross conversion, day numbers, ISO weeks, the Nth weekday, the world
// clock, today, elapsed seconds and future dates, each on its window's model.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/calendar_words.h"
#include "cli/cli.h"
#include "cli/date_input.h"
#include "cli/output.h"
#include "commands/cross_conversion.h"
#include "commands/date_entry.h"
#include "tools/serial.h"
#include "tools/time_tools.h"
#include "tools/today.h"

namespace tarvex::cli {

namespace {

// A Miladi date and its weekday (daynum, nth).
int runSerialDate(const CommandLine& line, const Streams& io, SerialTool tool,
                  const SerialFields& fields) {
    // Shared by daynum and nth. A message from the tool refuses before any Output exists, so a
    // refused command writes nothing to standard output.
    const SerialOutcome outcome = RunSerialTool(tool, fields);
    if (outcome.message)
        return Refuse(io, *outcome.message);
    // The temporary Output is destroyed, and so flushed, at the end of this statement. The date
    // carries its calendar so that --format can rewrite it; the weekday text is the tool's
    // balloon.
    Output(line, io).record(
        {{"date", outcome.result, Calendar::Miladi}, {"weekday", outcome.balloon}});
    return kExitOk;
}

CrossMode crossModeOf(Calendar calendar) {
    switch (calendar) {
        case Calendar::Shamsi:
            return CrossMode::Shamsi;
        case Calendar::Qamari:
            return CrossMode::Qamari;
        case Calendar::Miladi:
            break;
    }
    return CrossMode::Miladi;
}

// The texts of a calendar's line of today ("1403/01/02  شمسي  "): the date and the calendar's name.
void todayLine(Output& out, std::string_view name, const std::string& text, Calendar calendar) {
    // PaddedFields splits at runs of two or more blanks, so "1403/01/02  شمسي  " gives
    // "1403/01/02" and "شمسي". JSON keeps only the date, under the calendar's member, or an empty
    // string when there are no fields. The tab line writes every field, but only the first carries
    // the calendar, so --format touches the date alone.
    const auto fields = PaddedFields(text);
    if (out.json()) {
        out.record({{name, fields.empty() ? std::string_view() : fields.front(), calendar}});
        return;
    }
    std::vector<Field> record;
    for (std::string_view field : fields) record.push_back({name, field, std::nullopt});
    if (!record.empty())
        record.front().date = calendar;
    out.record(record);
}

}  // namespace

int RunCross(const CommandLine& line, const Streams& io) {
    const Args args = line.words;
    if (args.size() != 2)
        return UsageError(io, "cross needs a calendar and a DATE", line.name);
    const std::optional<Calendar> calendar = CalendarNamed(args[0]);
    if (!calendar)
        return UsageError(io, "cross takes shamsi, qamari or miladi", line.name);
    const CrossMode mode = crossModeOf(*calendar);
    StreamReporter reporter(io.err);
    // The typed date is read through DateInput, honouring --strict. The same UTF-16 text is later
    // written back in place of the typed calendar's result.
    const std::u16string typedDate = DateInput(args[1], line.strict);
    CrossOutcome outcome = RunCrossConversion(mode, typedDate, reporter);
    if (outcome.failure)
        return Refuse(io, *outcome.failure);
    CrossTexts& t = outcome.texts;
    // Picks the field of the calendar the date was typed in. Overwriting it shows the input as
    // read rather than as the conversion writes it back.
    std::string& typed = mode == CrossMode::Shamsi   ? t.shamsi
                         : mode == CrossMode::Qamari ? t.qamari
                                                     : t.miladi;
    // The date as it was read: a date typed leniently (1403-1-1) is shown as 1403/01/01.
    typed = Utf16ToUtf8(typedDate);
    // Seven fields in a fixed order, within the sixteen an Output line can format.
    Output(line, io).record({{"shamsi", t.shamsi, Calendar::Shamsi},
                             {"qamari", t.qamari, Calendar::Qamari},
                             {"miladi", t.miladi, Calendar::Miladi},
                             {"weekday", t.weekday},
                             {"shamsi_leap", t.shamsiMark},
                             {"qamari_leap", t.qamariMark},
                             {"miladi_leap", t.miladiMark}});
    return kExitOk;
}

int RunDayNumber(const CommandLine& line, const Streams& io) {
    const Args args = line.words;
    if (args.size() != 1)
        return UsageError(io, "daynum needs a NUMBER", line.name);
    SerialFields fields;
    // The number is passed as UTF-16 text; whether it is a valid day number is for the serial tool
    // to decide.
    fields.dayNumber = Utf8ToUtf16(args[0]);
    return runSerialDate(line, io, SerialTool::DayToDate, fields);
}

int RunDayOf(const CommandLine& line, const Streams& io) {
    const Args args = line.words;
    if (args.size() != 1)
        return UsageError(io, "day-of needs a DATE", line.name);
    SerialFields fields;
    fields.dateText = DateInput(args[0], line.strict);
    const SerialOutcome outcome = RunSerialTool(SerialTool::DateToDay, fields);
    if (outcome.message)
        return Refuse(io, *outcome.message);
    Output(line, io).record({{"day_number", outcome.result}});
    return kExitOk;
}

int RunIso(const CommandLine& line, const Streams& io) {
    const Args args = line.words;
    if (args.size() != 3)
        return UsageError(io, "iso needs YEAR MONTH DAY", line.name);
    // Any --format other than iso is a usage error here. Output can therefore only hold a format
    // when it is iso, which is what turns on the W form below.
    if (line.format && *line.format != "iso")
        return UsageError(io, "iso takes only --format iso", line.name);
    SerialFields fields;
    fields.isoYear = Utf8ToUtf16(args[0]);
    fields.isoMonth = Utf8ToUtf16(args[1]);
    fields.isoDay = Utf8ToUtf16(args[2]);
    const SerialOutcome outcome = RunSerialTool(SerialTool::MiladiToIso, fields);
    if (outcome.message)
        return Refuse(io, *outcome.message);
    Output out(line, io);
    std::string week = outcome.result;
    // The ISO 8601 week date writes W before the week, of two digits: 2020-W53-5.
    const std::size_t dash = week.find('-');
    // Counts the digits between the first and second dash. For "2021-1-5" that is 1, giving
    // "2021-W01-5"; for "2020-53-5" it is 2, giving "2020-W53-5". With no second dash, find
    // returns npos, the count wraps to a huge value, and a bare "W" is inserted.
    if (out.format() && dash != std::string::npos) {
        const std::size_t weekDigits = week.find('-', dash + 1) - dash - 1;
        week.insert(dash + 1, weekDigits < 2 ? "W0" : "W");
    }
    out.record({{"week_date", week}});
    return kExitOk;
}

int RunNth(const CommandLine& line, const Streams& io) {
    const Args args = line.words;
    if (args.size() != 4)
        return UsageError(io, "nth needs N WEEKDAY MONTH YEAR", line.name);
    constexpr std::array<std::string_view, 8> kWeekdays = {"-1", "0", "1", "2", "3", "4", "5", "6"};
    int weekday = -2;
    // Maps the exact text to its index minus one, so "-1" gives -1 and "0" to "6" give 0 to 6. Any
    // other spelling, such as "01" or "+1", leaves -2 and is refused.
    for (std::size_t i = 0; i < kWeekdays.size(); ++i) {
        if (args[1] == kWeekdays[i])
            weekday = static_cast<int>(i) - 1;
    }
    if (weekday < -1)
        return UsageError(io, "WEEKDAY is 0 (Sunday) to 6 (Saturday), or -1", line.name);
    SerialFields fields;
    fields.n = Utf8ToUtf16(args[0]);
    fields.weekday = weekday;
    fields.month = Utf8ToUtf16(args[2]);
    fields.year = Utf8ToUtf16(args[3]);
    return runSerialDate(line, io, SerialTool::NthWeekday, fields);
}

int RunWorldClock(const CommandLine& line, const Streams& io, const Moment& now) {
    // Only the --daylight flag is accepted; any word is a usage error.
    if (!line.words.empty())
        return UsageError(io, "world-clock takes only --daylight", line.name);
    const bool daylight = line.daylight;
    const LocalDateTime& g = now.utc;
    Output out(line, io);
    const std::string greenwich = GmtText(g.hour, g.minute, g.second, daylight);
    // The Greenwich line is its time alone; its object names the place GMT.
    if (out.json())
        out.record({{"place", "GMT"}, {"time", greenwich}});
    else
        out.record({{"time", greenwich}});
    // Each place's line is its name, blanks and the time: the time is the last word.
    for (const std::string& text : WorldClockLines(g.hour, g.minute, g.second, daylight)) {
        const std::string_view whole = text;
        // The time is the text after the last blank, and the place is what is left with its
        // padding stripped. For "Tehran    12:30:00" this gives "Tehran" and "12:30:00". A line
        // with no blank becomes both the place and the time.
        const std::size_t blank = whole.rfind(' ');
        const auto place = PaddedFields(whole.substr(0, std::min(blank, whole.size())));
        out.record({{"place", place.empty() ? std::string_view() : place.front()},
                    {"time", blank == std::string_view::npos ? whole : whole.substr(blank + 1)}});
    }
    return kExitOk;
}

int RunToday(const CommandLine& line, const Streams& io, const Moment& now) {
    if (!line.words.empty())
        return UsageError(io, "today takes no arguments", line.name);
    StreamReporter reporter(io.err);
    TodayModel model(reporter);
    // texts() describes the day given to open, so open must run first with the local moment.
    model.open(now.local);
    const TodayWindowTexts& t = model.texts();
    Output out(line, io);
    // JSON gives one object of seven members. The tab form writes the three date lines through
    // todayLine, then four one-field lines.
    if (out.json()) {
        // One object: the three dates, the days passed and left, the weekday and the animal.
        const auto dateOf = [](const std::string& text) {
            const auto fields = PaddedFields(text);
            return fields.empty() ? std::string_view() : fields.front();
        };
        out.record({{"shamsi", dateOf(t.shamsiLine), Calendar::Shamsi},
                    {"qamari", dateOf(t.qamariLine), Calendar::Qamari},
                    {"miladi", dateOf(t.miladiLine), Calendar::Miladi},
                    {"days_passed", t.daysPassed},
                    {"days_left", t.daysLeft},
                    {"weekday", t.weekday},
                    {"animal", t.animalName}});
        return kExitOk;
    }
    todayLine(out, "shamsi", t.shamsiLine, Calendar::Shamsi);
    todayLine(out, "qamari", t.qamariLine, Calendar::Qamari);
    todayLine(out, "miladi", t.miladiLine, Calendar::Miladi);
    for (const std::string* text : {&t.daysPassed, &t.daysLeft, &t.weekday, &t.animalName})
        out.line(*text);
    return kExitOk;
}

int RunElapsed(const CommandLine& line, const Streams& io, const Moment& now) {
    const Args args = line.words;
    if (args.size() != 2)
        return UsageError(io, "elapsed needs a DATE and HH:MM:SS", line.name);
    int hour = 0, minute = 0, second = 0;
    // A malformed time is a usage error, checked before the tool runs. Problems the tool finds
    // come back as its message and are refused.
    if (!ParseTimeOfDay(args[1], hour, minute, second)) {
        return UsageError(io, "the time of day is HH:MM:SS", line.name);
    }
    StreamReporter reporter(io.err);
    const ElapsedOutcome outcome = ElapsedSeconds(u"0", DateInput(args[0], line.strict), hour,
                                                  minute, second, now.local, reporter);
    if (outcome.message)
        return Refuse(io, *outcome.message);
    Output(line, io).record({{"seconds", outcome.seconds}, {"years", outcome.balloon}});
    return kExitOk;
}

int RunFuture(const CommandLine& line, const Streams& io, const Moment& now) {
    const Args args = line.words;
    if (args.size() != 1)
        return UsageError(io, "future needs DAYS", line.name);
    StreamReporter reporter(io.err);
    const FutureOutcome outcome = FutureDates(Utf8ToUtf16(args[0]), now.local, reporter);
    if (outcome.message)
        return Refuse(io, *outcome.message);
    // Each line is the date, a blank and the calendar's name: Shamsi, Qamari, Miladi.
    constexpr std::array<std::pair<std::string_view, Calendar>, 3> kCalendars = {{
        {"shamsi", Calendar::Shamsi},
        {"qamari", Calendar::Qamari},
        {"miladi", Calendar::Miladi},
    }};
    Output out(line, io);
    std::vector<Field> fields;
    // The lines are matched to calendars by position. Lines past the third are ignored, and fewer
    // lines give fewer fields.
    for (std::size_t i = 0; i < outcome.lines.size() && i < kCalendars.size(); ++i) {
        const std::string_view text = outcome.lines[i];
        // The date is the text before the first blank and the calendar's name the rest.
        // "1403/01/02 شمسي" splits into "1403/01/02" and "شمسي". With no blank, the whole text is
        // the date and the rest is empty.
        const std::size_t blank = std::min(text.find(' '), text.size());
        const auto [name, calendar] = kCalendars[i];
        // JSON gathers all the dates into one object, written after the loop. The tab form writes
        // one line per calendar as it goes.
        if (out.json()) {
            fields.push_back({name, text.substr(0, blank), calendar});
            continue;
        }
        const std::string_view rest = text.substr(std::min(blank + 1, text.size()));
        out.record({{name, text.substr(0, blank), calendar}, {"calendar", rest}});
    }
    if (out.json())
        out.record(fields);
    return kExitOk;
}

}  // namespace tarvex::cli
