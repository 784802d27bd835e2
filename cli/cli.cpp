// Command dispatch, the global --now option and the usage text of tarvex-cli.
#include "cli/cli.h"

#include <string>

namespace tarvex::cli {

namespace {

constexpr std::string_view kUsage =
    "usage: tarvex-cli [--now MOMENT] COMMAND [ARGUMENTS]\n"
    "\n"
    "Dates are typed year/month/day (1403/01/01); Persian and Arabic-Indic digits read as\n"
    "digits. Output is UTF-8, the texts exactly as the windows show them. A refused input\n"
    "prints the program's message on standard error and exits with 1; a mistaken command\n"
    "line exits with 2. Output that cannot be written (a full disk, a closed output) prints\n"
    "one line on standard error and exits with 3; a closed pipe ends the program quietly.\n"
    "\n"
    "Commands:\n"
    "  convert DIRECTION [--lang N] [DATE...]\n"
    "      Converts each DATE, or each line of standard input when no DATE is given.\n"
    "      DIRECTION is one of shamsi-miladi, miladi-shamsi, shamsi-qamari, miladi-qamari,\n"
    "      qamari-shamsi, qamari-miladi. --lang N is the language setting: 0 Persian\n"
    "      (default), any other value English. Each date gives one line, fields separated\n"
    "      by a tab: result, weekday, leap mark of the input, leap mark of the result, and\n"
    "      the balloon text; a date refused by its checks gives 'error', a tab and the\n"
    "      message. Exit status 0 when every date converted, 1 when any was refused.\n"
    "  cross shamsi|qamari|miladi DATE\n"
    "      Converts DATE into the other two calendars: Shamsi, Qamari and Miladi fields,\n"
    "      weekday, and the Shamsi, Qamari and Miladi leap marks, tab-separated.\n"
    "  daynum NUMBER\n"
    "      The Miladi date of a day number (day 1 = 1 January of year 1), a tab, its weekday.\n"
    "  day-of DATE\n"
    "      The day number of a Miladi date.\n"
    "  iso YEAR MONTH DAY\n"
    "      The ISO week date of a Miladi date, as week year-week-weekday (2020-53-5).\n"
    "  nth N WEEKDAY MONTH YEAR\n"
    "      The Nth WEEKDAY (0 Sunday to 6 Saturday, -1 for none) of a Miladi month:\n"
    "      N = 1 the first, -1 the last. The date, a tab, its weekday.\n"
    "  world-clock [--daylight]\n"
    "      Greenwich time, then the official time of 24 places, one per line.\n"
    "  today\n"
    "      Today's Shamsi, Qamari and Miladi lines, the days of the Shamsi year passed and\n"
    "      left, the weekday and the animal of the year, one per line.\n"
    "  elapsed DATE HH:MM:SS\n"
    "      The seconds from a Shamsi date and time until now, a tab, the span in years.\n"
    "  future DAYS\n"
    "      The date DAYS days after today, in the Shamsi, Qamari and Miladi calendars.\n"
    "  leap shamsi|qamari|miladi [--save FILE]\n"
    "      The leap years of a calendar, one per line; in the Shamsi list '*' marks a year five\n"
    "      years after the leap year before it.\n"
    "  year shamsi|miladi YEAR [--lang N] [--save FILE]\n"
    "      Every date of a year with its weekday, one per line; the year is copied as typed.\n"
    "  table YEAR [--weekday NAME] [--save FILE]\n"
    "      Every day of a Shamsi year (or only its days of weekday NAME, as the filter writes\n"
    "      it) with its Shamsi, Miladi and Qamari dates, after a header line.\n"
    "  animal YEAR\n"
    "      The animal of a Shamsi year.\n"
    "  zodiac\n"
    "      The twelve Shamsi months with their zodiac constellations.\n"
    "  year-detail LINE\n"
    "      For a line of the Shamsi leap list: the Miladi years it spans, then its animal.\n"
    "  --help\n"
    "      Shows this text.\n"
    "\n"
    "--save FILE writes the lines into FILE as the window's save does: the leap lists as one\n"
    "byte a character, the others as counted UTF-16 text; FILE is replaced whole or not at all.\n"
    "A symbolic link is followed and the file it names replaced; anything but a plain file (a\n"
    "FIFO, a device) is refused; a file with other hard links is written in place, so that\n"
    "every name shows the new list.\n"
    "\n"
    "--now MOMENT fixes the current moment for the commands that read the clock; MOMENT is\n"
    "ISO 8601, for example 2024-03-20T23:30:00Z or 2024-03-20T12:00:00+03:30. Local time is\n"
    "that moment in the time zone of the environment (TZ).\n";

// A command and its handler; the commands that read the clock take the current moment.
struct Subcommand {
    std::string_view name;
    int (*run)(Args, const Streams&);
    int (*runAt)(Args, const Streams&, const Moment&);
};

constexpr Subcommand kSubcommands[] = {
    {"convert", RunConvert, nullptr},
    {"cross", RunCross, nullptr},
    {"daynum", RunDayNumber, nullptr},
    {"day-of", RunDayOf, nullptr},
    {"iso", RunIso, nullptr},
    {"nth", RunNth, nullptr},
    {"world-clock", nullptr, RunWorldClock},
    {"today", nullptr, RunToday},
    {"elapsed", nullptr, RunElapsed},
    {"future", nullptr, RunFuture},
    {"leap", RunLeap, nullptr},
    {"year", RunYear, nullptr},
    {"table", RunTable, nullptr},
    {"animal", RunAnimal, nullptr},
    {"zodiac", RunZodiac, nullptr},
    {"year-detail", RunYearDetail, nullptr},
};

void write(std::FILE* stream, std::string_view text) {
    if (!text.empty())
        std::fwrite(text.data(), 1, text.size(), stream);
}

}  // namespace

void WriteLine(std::FILE* stream, std::string_view text) {
    write(stream, text);
    std::fputc('\n', stream);
}

void StreamReporter::report(std::string_view message) {
    WriteLine(stream_, message);
    std::fflush(stream_);
}

int Refuse(const Streams& io, std::string_view message) {
    WriteLine(io.err, message);
    return kExitRefused;
}

int UsageError(const Streams& io, std::string_view problem) {
    write(io.err, "tarvex-cli: ");
    write(io.err, problem);
    write(io.err, "\n\n");
    write(io.err, kUsage);
    return kExitUsage;
}

int Run(Args args, const Streams& io) {
    std::optional<Moment> fixed;
    while (!args.empty() && args.front() == "--now") {
        if (args.size() < 2)
            return UsageError(io, "--now needs a MOMENT");
        const auto seconds = ParseMoment(args[1]);
        if (!seconds)
            return UsageError(io, "--now needs an ISO 8601 moment");
        fixed = MomentAt(*seconds);
        args = args.subspan(2);
    }
    if (args.empty())
        return UsageError(io, "a command is missing");
    const std::string_view command = args.front();
    const Args rest = args.subspan(1);
    const auto now = [&fixed] { return fixed ? *fixed : SystemMoment(); };
    if (command == "--help" || command == "-h" || command == "help") {
        write(io.out, kUsage);
        return kExitOk;
    }
    for (const Subcommand& entry : kSubcommands) {
        if (entry.name != command)
            continue;
        return entry.run ? entry.run(rest, io) : entry.runAt(rest, io, now());
    }
    return UsageError(io, "unknown command '" + std::string(command) + "'");
}

}  // namespace tarvex::cli
