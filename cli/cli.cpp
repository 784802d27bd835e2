// Command dispatch, the global options (--now and the calendar rules) and the usage text of
// tarvex-cli.
#include "cli/cli.h"

#include <charconv>
#include <optional>
#include <string>

#include "calendar/rules.h"
#include "tarvex/version.h"

namespace tarvex::cli {

namespace {

constexpr std::string_view kUsage =
    "usage: tarvex-cli [--now MOMENT] [--shamsi RULE] [--qamari RULE] [--qamari-offset N]\n"
    "                  COMMAND [ARGUMENTS]\n"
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
    "  rules-diff FROM TO\n"
    "      Each Shamsi year FROM to TO whose 1 Farvardin differs between the two Shamsi\n"
    "      rules: the year, the Miladi date of 1 Farvardin under the arithmetic rule and under\n"
    "      the official rule, tab-separated.\n"
    "  --help\n"
    "      Shows this text.\n"
    "  --version\n"
    "      Shows the program's name and version.\n"
    "\n"
    "--save FILE writes the lines into FILE as the window's save does: the leap lists as one\n"
    "byte a character, the others as counted UTF-16 text; FILE is replaced whole or not at all.\n"
    "A symbolic link is followed and the file it names replaced; anything but a plain file (a\n"
    "FIFO, a device) is refused; a file with other hard links is written in place, so that\n"
    "every name shows the new list.\n"
    "\n"
    "--now MOMENT fixes the current moment for the commands that read the clock; MOMENT is\n"
    "ISO 8601, for example 2024-03-20T23:30:00Z or 2024-03-20T12:00:00+03:30. Local time is\n"
    "that moment in the time zone of the environment (TZ).\n"
    "\n"
    "The calendar rules, for every command (no settings file is read):\n"
    "  --shamsi arithmetic|official\n"
    "      arithmetic (default): the 2820-year cycle with its leap list; official: each year\n"
    "      begins on the day at whose apparent noon at 52.5 degrees east the March equinox\n"
    "      has passed.\n"
    "  --qamari tabular|umalqura\n"
    "      tabular (default): the 30-year cycle; umalqura: the Umm al-Qura calendar for the\n"
    "      years 1300 to 1600, the tabular calendar outside them.\n"
    "  --qamari-offset N\n"
    "      Days added to every Qamari date, -2 to 2 (default 0): with 1 the day that was\n"
    "      1446/09/01 reads 1446/09/02.\n";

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
    {"rules-diff", RunRulesDiff, nullptr},
};

// The values of the rule options, each with the rule it names.
struct ShamsiChoice {
    std::string_view name;
    const cal::ShamsiRule* rule;
};
constexpr ShamsiChoice kShamsiChoices[] = {
    {"arithmetic", &cal::kShamsiCycleRule},
    {"official", &cal::kShamsiOfficialRule},
};
struct QamariChoice {
    std::string_view name;
    const cal::QamariRule* rule;
};
constexpr QamariChoice kQamariChoices[] = {
    {"tabular", &cal::kQamariCycleRule},
    {"umalqura", &cal::kUmmAlQuraRule},
};

template <typename Choice>
auto findChoice(const Choice (&choices)[2], std::string_view name) -> decltype(choices[0].rule) {
    for (const Choice& choice : choices) {
        if (choice.name == name)
            return choice.rule;
    }
    return nullptr;
}

std::optional<int> readOffset(std::string_view text) {
    int offset = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, offset);
    if (error != std::errc() || stop != end || offset < -cal::kQamariDayOffsetLimit ||
        offset > cal::kQamariDayOffsetLimit) {
        return std::nullopt;
    }
    return offset;
}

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

// The options before the command, each with a value.
bool isGlobalOption(std::string_view arg) {
    return arg == "--now" || arg == "--shamsi" || arg == "--qamari" || arg == "--qamari-offset";
}

// A mistaken value of a rule option: one line, and the usage exit status.
int ruleOptionError(const Streams& io, std::string_view problem) {
    write(io.err, "tarvex-cli: ");
    write(io.err, problem);
    write(io.err, " (see tarvex-cli --help)\n");
    return kExitUsage;
}

int Run(Args args, const Streams& io) {
    std::optional<Moment> fixed;
    cal::Rules rules = cal::kDefaultRules;
    while (!args.empty() && isGlobalOption(args.front())) {
        const std::string_view option = args.front();
        if (args.size() < 2) {
            return option == "--now" ? UsageError(io, "--now needs a MOMENT")
                                     : ruleOptionError(io, std::string(option) + " needs a value");
        }
        const std::string_view value = args[1];
        if (option == "--now") {
            const auto seconds = ParseMoment(value);
            if (!seconds)
                return UsageError(io, "--now needs an ISO 8601 moment");
            fixed = MomentAt(*seconds);
        } else if (option == "--shamsi") {
            rules.shamsi = findChoice(kShamsiChoices, value);
            if (!rules.shamsi)
                return ruleOptionError(io, "--shamsi needs arithmetic or official");
        } else if (option == "--qamari") {
            rules.qamari = findChoice(kQamariChoices, value);
            if (!rules.qamari)
                return ruleOptionError(io, "--qamari needs tabular or umalqura");
        } else {
            const auto offset = readOffset(value);
            if (!offset)
                return ruleOptionError(io, "--qamari-offset needs a whole number from -2 to 2");
            rules.qamariDayOffset = *offset;
        }
        args = args.subspan(2);
    }
    // The rules hold for this run only; the process (or the test) gets the earlier ones back.
    const cal::ScopedRules inForce(rules);
    if (args.empty())
        return UsageError(io, "a command is missing");
    const std::string_view command = args.front();
    const Args rest = args.subspan(1);
    const auto now = [&fixed] { return fixed ? *fixed : SystemMoment(); };
    if (command == "--help" || command == "-h" || command == "help") {
        write(io.out, kUsage);
        return kExitOk;
    }
    if (command == "--version") {
        write(io.out, "tarvex-cli ");
        WriteLine(io.out, kVersion);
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
