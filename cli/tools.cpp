// tarvex-cli's date tools: cross conversion, day numbers, ISO weeks, the Nth weekday, the world
// clock, today, elapsed seconds and future dates, each on its window's model.
#include <array>
#include <optional>
#include <string>

#include "cli/calendar_words.h"
#include "cli/cli.h"
#include "cli/date_input.h"
#include "commands/cross_conversion.h"
#include "commands/date_entry.h"
#include "tools/serial.h"
#include "tools/time_tools.h"
#include "tools/today.h"

namespace tarvex::cli {

namespace {

int runSerial(const Streams& io, SerialTool tool, const SerialFields& fields, bool withBalloon) {
    const SerialOutcome outcome = RunSerialTool(tool, fields);
    if (outcome.message)
        return Refuse(io, *outcome.message);
    WriteLine(io.out, withBalloon ? Tabbed({outcome.result, outcome.balloon}) : outcome.result);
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
    CrossOutcome outcome = RunCrossConversion(mode, DateInput(args[1], line.strict), reporter);
    if (outcome.failure)
        return Refuse(io, *outcome.failure);
    CrossTexts& t = outcome.texts;
    std::string& typed = mode == CrossMode::Shamsi   ? t.shamsi
                         : mode == CrossMode::Qamari ? t.qamari
                                                     : t.miladi;
    typed = std::string(args[1]);
    WriteLine(io.out, Tabbed({t.shamsi, t.qamari, t.miladi, t.weekday, t.shamsiMark, t.qamariMark,
                              t.miladiMark}));
    return kExitOk;
}

int RunDayNumber(const CommandLine& line, const Streams& io) {
    const Args args = line.words;
    if (args.size() != 1)
        return UsageError(io, "daynum needs a NUMBER", line.name);
    SerialFields fields;
    fields.dayNumber = Utf8ToUtf16(args[0]);
    return runSerial(io, SerialTool::DayToDate, fields, true);
}

int RunDayOf(const CommandLine& line, const Streams& io) {
    const Args args = line.words;
    if (args.size() != 1)
        return UsageError(io, "day-of needs a DATE", line.name);
    SerialFields fields;
    fields.dateText = DateInput(args[0], line.strict);
    return runSerial(io, SerialTool::DateToDay, fields, false);
}

int RunIso(const CommandLine& line, const Streams& io) {
    const Args args = line.words;
    if (args.size() != 3)
        return UsageError(io, "iso needs YEAR MONTH DAY", line.name);
    SerialFields fields;
    fields.isoYear = Utf8ToUtf16(args[0]);
    fields.isoMonth = Utf8ToUtf16(args[1]);
    fields.isoDay = Utf8ToUtf16(args[2]);
    return runSerial(io, SerialTool::MiladiToIso, fields, false);
}

int RunNth(const CommandLine& line, const Streams& io) {
    const Args args = line.words;
    if (args.size() != 4)
        return UsageError(io, "nth needs N WEEKDAY MONTH YEAR", line.name);
    constexpr std::array<std::string_view, 8> kWeekdays = {"-1", "0", "1", "2", "3", "4", "5", "6"};
    int weekday = -2;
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
    return runSerial(io, SerialTool::NthWeekday, fields, true);
}

int RunWorldClock(const CommandLine& line, const Streams& io, const Moment& now) {
    if (!line.words.empty())
        return UsageError(io, "world-clock takes only --daylight", line.name);
    const bool daylight = line.daylight;
    const LocalDateTime& g = now.utc;
    WriteLine(io.out, GmtText(g.hour, g.minute, g.second, daylight));
    for (const std::string& line : WorldClockLines(g.hour, g.minute, g.second, daylight)) {
        WriteLine(io.out, line);
    }
    return kExitOk;
}

int RunToday(const CommandLine& line, const Streams& io, const Moment& now) {
    if (!line.words.empty())
        return UsageError(io, "today takes no arguments", line.name);
    StreamReporter reporter(io.err);
    TodayModel model(reporter);
    model.open(now.local);
    const TodayWindowTexts& t = model.texts();
    for (const std::string* line : {&t.shamsiLine, &t.qamariLine, &t.miladiLine, &t.daysPassed,
                                    &t.daysLeft, &t.weekday, &t.animalName}) {
        WriteLine(io.out, *line);
    }
    return kExitOk;
}

int RunElapsed(const CommandLine& line, const Streams& io, const Moment& now) {
    const Args args = line.words;
    if (args.size() != 2)
        return UsageError(io, "elapsed needs a DATE and HH:MM:SS", line.name);
    int hour = 0, minute = 0, second = 0;
    if (!ParseTimeOfDay(args[1], hour, minute, second)) {
        return UsageError(io, "the time of day is HH:MM:SS", line.name);
    }
    StreamReporter reporter(io.err);
    const ElapsedOutcome outcome = ElapsedSeconds(u"0", DateInput(args[0], line.strict), hour,
                                                  minute, second, now.local, reporter);
    if (outcome.message)
        return Refuse(io, *outcome.message);
    WriteLine(io.out, Tabbed({outcome.seconds, outcome.balloon}));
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
    for (const std::string& line : outcome.lines) WriteLine(io.out, line);
    return kExitOk;
}

}  // namespace tarvex::cli
