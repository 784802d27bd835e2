// The table of tarvex-cli's commands and the usage texts made from it.
#include "cli/command_table.h"

namespace tarvex::cli {

namespace {

// Ends in "Commands:\n" because UsageText appends each command's entry straight after it and then
// kUsageTail. The exit statuses it names (1 refused, 2 usage, 3 output, 4 input) are kExitRefused,
// kExitUsage, kExitOutputFailed and kExitInputFailed in cli/cli.h, so it must change with them.
constexpr std::string_view kUsageHead =
    "usage: tarvex-cli [--now MOMENT] [--shamsi RULE] [--qamari RULE] [--qamari-offset N]\n"
    "                  COMMAND [ARGUMENTS]\n"
    "\n"
    "Dates are typed year/month/day (1403/01/01), or with one-digit months and days, or\n"
    "with '-' between the fields (1403/1/1, 1403-01-01); Persian and Arabic-Indic digits\n"
    "read as digits, mixed as typed. --strict, after a command that reads dates, reads them\n"
    "by position as the windows do (the day from the last two characters, the month from\n"
    "the two before the last '/'), so that 1403/1/1 is refused.\n"
    "\n"
    "Output is UTF-8, the texts exactly as the windows show them. A refused input prints\n"
    "the program's message on standard error and exits with 1; a mistaken command line\n"
    "exits with 2. Output that cannot be written (a full disk, a closed output) prints one\n"
    "line on standard error and exits with 3; a closed pipe ends the program quietly.\n"
    "Standard input that cannot be read (a folder, a closed input) prints one line on\n"
    "standard error and exits with 4.\n"
    "\n"
    "Commands:\n";

// The global options after the commands, and what they all share.
constexpr std::string_view kUsageTail =
    "  --help\n"
    "      Shows this text.\n"
    "  --version\n"
    "      Shows the program's name and version.\n"
    "\n"
    "How standard output is written, after any command's name:\n"
    "  --json\n"
    "      Each line as one JSON object (docs/cli-json.md names the members); a line convert\n"
    "      refuses is an object with an \"error\" member. Refusals stay on standard error.\n"
    "  --digits persian|latin\n"
    "      Numbers in Persian digits (U+06F0 to U+06F9) or in 0 to 9; without it each text\n"
    "      keeps the digits it is written with. A --save file keeps its own.\n"
    "  --format FMT\n"
    "      Dates written by FMT, on the commands that write one (convert, cross, daynum,\n"
    "      nth, today, future, add, year, table, events, rules-diff), in the date's own\n"
    "      calendar: %Y year, %m month (01-12), %-m month (1-12), %d day (01-31), %-d day\n"
    "      (1-31), %B month name, %A weekday name (English where --lang makes the command's\n"
    "      weekdays English), %j day of the year (001-366), %-j the same unpadded, %% a %;\n"
    "      anything else is copied. --format iso is YYYY-MM-DD (at least four digits of\n"
    "      year). On iso, only --format iso is taken: the ISO 8601 week date, 2024-W12-3.\n"
    "Fields are separated by a tab and no line ends in blanks; the month grid keeps its\n"
    "columns.\n"
    "\n"
    "--save FILE writes the lines into FILE as the window's save does: the leap lists as one\n"
    "byte a character, the others as counted UTF-16 text; FILE is replaced whole or not at all.\n"
    "A symbolic link is followed as the kernel follows it (not another user's link in a shared\n"
    "sticky folder) and the file it names replaced; anything but a plain file (a FIFO, a\n"
    "device) is refused, and so is a file you may not write, as the shell refuses it (the\n"
    "superuser may write any); a file with other hard links is written in place, so that\n"
    "every name shows the new list, and only when the size limit and the free space take it.\n"
    "--save-encoding utf-8 saves the same lines as UTF-8 text, each ended by LF, in the\n"
    "window's columns (standard output has the same fields between tabs); ics saves its file\n"
    "as it is, UTF-8 with CR LF, either way.\n"
    "\n"
    "--now MOMENT fixes the current moment for the commands that read the clock; MOMENT is\n"
    "ISO 8601, for example 2024-03-20T23:30:00Z or 2024-03-20T12:00:00+03:30. Local time is\n"
    "that moment in the time zone of the environment (TZ).\n"
    "\n"
    "The calendar rules, for every command (no settings file is read). They and --now go\n"
    "before the command; given after it they are refused with a usage error that says so.\n"
    "  --shamsi arithmetic|official\n"
    "      arithmetic (default): the 2820-year cycle with its leap list; official: each year\n"
    "      begins on the day at whose apparent noon at 52.5 degrees east the March equinox\n"
    "      has passed.\n"
    "  --qamari tabular|umalqura|iran|iran-computed\n"
    "      tabular (default): the 30-year cycle; umalqura: the Umm al-Qura calendar for the\n"
    "      years 1300 to 1600, the tabular calendar outside them; iran: the months Iran\n"
    "      announced, from 1265/01 to the last one in the program's table, then the computed\n"
    "      ones to 3199/12, the tabular calendar outside them; iran-computed: the computed\n"
    "      months alone, each begun by the first evening the crescent could be seen in Iran\n"
    "      (1265/01 to 3199/12), the tabular calendar outside them.\n"
    "  --qamari-offset N\n"
    "      Days added to every Qamari date, -2 to +2 (default 0): with 1 (or +1) the day\n"
    "      that was 1446/09/01 reads 1446/09/02.\n";

// Each of the 22 entries sets exactly one of run and runAt: runAt for the commands that read the
// clock (world-clock, today, elapsed, future, month, events, ics), run for the rest. Options hold
// only the command's own CommandOption bits; kEveryCommand's --json and --digits are not repeated
// here. Usage lists the commands in the order of this table. Every help text is whole lines, each
// ended by '\n', which appendIndented needs. The commands named under --format in kUsageTail
// should stay the ones carrying kFormat here.
constexpr Subcommand kSubcommands[] = {
    {"convert", "DIRECTION [--lang N] [--strict] [DATE...]",
     "Converts each DATE, or each line of standard input when no DATE is given.\n"
     "DIRECTION is one of shamsi-miladi, miladi-shamsi, shamsi-qamari, miladi-qamari,\n"
     "qamari-shamsi, qamari-miladi. --lang N is the language setting: 0 Persian\n"
     "(default), any other value English. Each date gives one line, fields separated\n"
     "by a tab: result, weekday, leap mark of the input, leap mark of the result, and\n"
     "the balloon text; a date refused by its checks gives 'error', a tab and the\n"
     "message. A line of standard input longer than 4096 bytes gives 'error', a tab\n"
     "and 'line too long'. Exit status 0 when every date converted, 1 when any was\n"
     "refused, 4 when standard input could not be read. --strict reads each DATE as the\n"
     "main window reads it.\n",
     RunConvert, nullptr, kLang | kStrict | kFormat},
    {"cross", "shamsi|qamari|miladi DATE [--strict]",
     "Converts DATE into the other two calendars: Shamsi, Qamari and Miladi fields,\n"
     "weekday, and the Shamsi, Qamari and Miladi leap marks, tab-separated. --strict reads\n"
     "DATE as the window reads it.\n",
     RunCross, nullptr, kStrict | kFormat},
    {"daynum", "NUMBER",
     "The Miladi date of a day number (day 1 = 1 January of year 1), a tab, its weekday.\n",
     RunDayNumber, nullptr, kFormat},
    {"day-of", "DATE [--strict]",
     "The day number of a Miladi date. --strict reads DATE as the window reads it.\n", RunDayOf,
     nullptr, kStrict},
    {"iso", "YEAR MONTH DAY",
     "The ISO week date of a Miladi date, as week year-week-weekday (2020-53-5).\n", RunIso,
     nullptr, kFormat},
    {"nth", "N WEEKDAY MONTH YEAR",
     "The Nth WEEKDAY (0 Sunday to 6 Saturday, -1 for none) of a Miladi month:\n"
     "N = 1 the first, -1 the last. The date, a tab, its weekday.\n",
     RunNth, nullptr, kFormat},
    {"world-clock", "[--daylight]",
     "Greenwich time, then the official time of 24 places, one per line.\n", nullptr, RunWorldClock,
     kDaylight},
    {"today", "",
     "Today's Shamsi, Qamari and Miladi lines, the days of the Shamsi year passed and\n"
     "left, the weekday and the animal of the year, one per line.\n",
     nullptr, RunToday, kFormat},
    {"elapsed", "DATE HH:MM:SS [--strict]",
     "The seconds from a Shamsi date and time until now, a tab, the span in years. --strict\n"
     "reads DATE as the window reads it.\n",
     nullptr, RunElapsed, kStrict},
    {"future", "DAYS",
     "The date DAYS days after today, in the Shamsi, Qamari and Miladi calendars.\n", nullptr,
     RunFuture, kFormat},
    {"leap", "shamsi|qamari|miladi [--save FILE [--save-encoding utf-8]]",
     "The leap years of a calendar, one per line; in the Shamsi list '*' marks a year five\n"
     "years after the leap year before it.\n",
     RunLeap, nullptr, kSave | kSaveEncoding},
    {"year", "shamsi|miladi YEAR [--lang N] [--save FILE [--save-encoding utf-8]]",
     "Every date of a year with its weekday, one per line; the year is copied as typed.\n", RunYear,
     nullptr, kLang | kSave | kSaveEncoding | kFormat},
    {"table", "YEAR [--weekday NAME] [--save FILE [--save-encoding utf-8]]",
     "Every day of a Shamsi year (or only its days of weekday NAME, as the filter writes\n"
     "it) with its Shamsi, Miladi and Qamari dates, after a header line.\n",
     RunTable, nullptr, kWeekday | kSave | kSaveEncoding | kFormat},
    {"animal", "YEAR", "The animal of a Shamsi year.\n", RunAnimal, nullptr, 0},
    {"zodiac", "", "The twelve Shamsi months with their zodiac constellations.\n", RunZodiac,
     nullptr, 0},
    {"year-detail", "LINE",
     "For a line of the Shamsi leap list: the Miladi years it spans, then its animal.\n",
     RunYearDetail, nullptr, 0},
    {"rules-diff", "FROM TO | qamari RULE RULE FROM TO",
     "Each Shamsi year FROM to TO whose 1 Farvardin differs between the two Shamsi\n"
     "rules: the year, the Miladi date of 1 Farvardin under the arithmetic rule and under\n"
     "the official rule, tab-separated. With qamari and two Qamari rules (tabular,\n"
     "umalqura, iran, iran-computed): each month of the Qamari years FROM to TO whose\n"
     "first day differs between them: year/month, the Miladi date of its first day under\n"
     "the first rule and under the second, tab-separated (the Qamari day offset left out).\n",
     RunRulesDiff, nullptr, kFormat},
    {"month", "[YEAR MONTH] [--lang N]",
     "The Shamsi month YEAR/MONTH (this month without them) as a grid, as cal draws one:\n"
     "a line with the Shamsi month and year, one with the Miladi months and one with the\n"
     "Qamari months its days span (empty before 1 Muharram 1), the weekdays from Saturday,\n"
     "then a line a week with the days of the month; each column is 3 wide with one blank\n"
     "between columns, and no line ends in blanks. --lang 1 writes English names and ASCII\n"
     "digits with Saturday at the left; any other N (the default 0) Persian names and digits\n"
     "with Saturday at the right, as a Persian calendar has it, for a terminal that shows\n"
     "characters in the order they come, as most do (the header lines are Persian text in\n"
     "reading order, as every command writes it); left-to-right marks (U+200E) in the\n"
     "weekday line keep each initial over its column where a terminal reorders right-to-left\n"
     "text. On a terminal today is in reverse video, and Fridays and holidays (the days\n"
     "events marks 1) are red unless NO_COLOR is set; into a pipe or a file the grid is\n"
     "plain text. YEAR is 1 to 4000, MONTH 1 to 12.\n",
     nullptr, RunMonth, kLang},
    {"events", "[FROM TO] [--lang N] [--strict]",
     "The events from the Shamsi day FROM to TO (this Shamsi year without them): Iran's\n"
     "holidays and notable days as shipped, then those of your own file tarvex-events.tsv in\n"
     "the configuration folder ($XDG_CONFIG_HOME, else ~/.config). One line an event on a\n"
     "day, in date order, fields separated by a tab: the Shamsi, Miladi and Qamari dates\n"
     "(the Qamari empty before 1 Muharram 1), 1 for a holiday or 0, and the title, English\n"
     "with --lang 1, else Persian. Lunar events fall by the Qamari rule and offset in\n"
     "force. Each malformed line of your file gives one line on standard error and is\n"
     "skipped. FROM and TO are days YYYY/MM/DD of years 1 to 4000, FROM not after TO;\n"
     "--strict reads them as the windows read a date.\n",
     nullptr, RunEvents, kLang | kStrict | kFormat},
    {"diff", "DATE DATE [--in shamsi|miladi|qamari] [--lang N] [--strict]",
     "The span from the first DATE to the second. A DATE is year/month/day, Shamsi, or\n"
     "the same after miladi:, qamari: or shamsi: (miladi:2024/03/20). One line, fields\n"
     "separated by a tab: the days; the span as years, months and days in the calendar\n"
     "--in names (the first DATE's without it); the weeks and the days left over. Every\n"
     "field is negative when the second DATE comes first. Years and months are whole: the\n"
     "earlier date moved by years * 12 + months months by the month-end rule of add, then\n"
     "by the days, is the later date, with as many months as fit. A DATE refused gets the\n"
     "conversions' message for it. --lang N: any N but 0 gives the span's own refusals (a\n"
     "Qamari span of a day before 1 Muharram 1) in English. --strict reads each DATE as the\n"
     "window reads it.\n",
     RunDiff, nullptr, kLang | kIn | kStrict},
    {"add", "DATE N UNIT [--lang N] [--strict]",
     "DATE (as diff reads it) moved by N UNITs, in DATE's calendar: the date, a tab and its\n"
     "weekday. UNIT is day, week, month or year, or their plurals; N is a whole number, a\n"
     "negative one going back. The month-end rule: a date moved by months or years to a\n"
     "month that has not its day takes that month's last day (1403/06/31 + 1 month is\n"
     "1403/07/30; 30 Esfand of a leap year + 1 year is 29 Esfand; a Qamari 30th + 1 month\n"
     "into a month of 29 days is the 29th). A result outside Shamsi years 1 to 4000 (for a\n"
     "Qamari date, before 1 Muharram 1) is refused, as is an N that is not a whole number;\n"
     "--lang N: any N but 0 gives these two refusals in English. --strict reads DATE as the\n"
     "window reads it.\n",
     RunAdd, nullptr, kLang | kStrict | kFormat},
    {"ics",
     "DATE [--years N] [--title TEXT] [--strict] | --holidays YEAR [--lang N] "
     "[--save FILE [--save-encoding utf-8]]",
     "An iCalendar file (RFC 5545) to import into another calendar program. With DATE, a\n"
     "Shamsi day YYYY/MM/DD (or a Qamari one written qamari:YYYY/MM/DD) on its Miladi date in\n"
     "each of N years from DATE's year (default 50), one all-day event a year called TEXT\n"
     "(default: DATE as typed), with no repeat rule, so that each year is the day the rules in\n"
     "force give. A year whose month is shorter than the day has it on the month's last day\n"
     "(30 Esfand of a common year on 29 Esfand, the 30th of a 29-day Qamari month on its\n"
     "29th); the years past the end of the range (Shamsi year 4000) are left out, said in\n"
     "one line on standard error. With --holidays, every holiday of the Shamsi YEAR as the\n"
     "events command lists it (your own file included), titled in English with --lang 1,\n"
     "else in Persian. Each event has an identifier made from its date and title, the same\n"
     "on every run; DTSTAMP is the current moment (--now fixes it). The file is UTF-8 with\n"
     "CR LF line ends, as RFC 5545 asks; --save writes it as it is, with or without\n"
     "--save-encoding utf-8. --strict reads DATE as the windows read a date.\n",
     nullptr, RunIcs, kYears | kTitle | kHolidays | kLang | kSave | kStrict | kSaveEncoding},
};

// The indents of the usage text: a command's line, and its help under it.
constexpr std::string_view kCommandIndent = "  ";
// Help under a command in the full usage text sits four columns right of the command's two-space
// line. CommandUsageText uses kCommandIndent for the help instead, since there it stands alone.
constexpr std::string_view kHelpIndent = "      ";

// Prefixes indent to every line of lines, keeping each line's own '\n'. Example: "ab\ncd\n" with "
// " appends "  ab\n  cd\n". An empty line would get the indent alone and end in blanks, so the
// help texts have none.
void appendIndented(std::string& text, std::string_view lines, std::string_view indent) {
    // Each pass consumes one line through its '\n', so the loop stops only once the text is used
    // up.
    while (!lines.empty()) {
        // end counts the newline itself. If lines held no '\n', find would give npos, npos + 1
        // wraps to 0, and nothing would be consumed. That is why every help text must end in '\n'.
        const std::size_t end = lines.find('\n') + 1;
        // The indent goes before each line rather than once, so help of several lines stays
        // aligned under the command.
        text += indent;
        // Copies the line together with its newline, so text always ends a line before the next
        // indent is added.
        text += lines.substr(0, end);
        // Drops the line just written; on "ab\ncd\n" the first pass leaves "cd\n".
        lines.remove_prefix(end);
    }
}

// Writes the command's usage line without indent: the name, then its synopsis, then '\n'. Callers
// add the indent or the "usage:" prefix in front.
void appendSynopsis(std::string& text, const Subcommand& command) {
    text += command.name;
    // today and zodiac have an empty synopsis; skipping the blank keeps their lines from ending in
    // one, so "zodiac\n" rather than "zodiac \n".
    if (!command.synopsis.empty()) {
        text += ' ';
        text += command.synopsis;
    }
    // A line end is always written, so the help that follows begins on its own line.
    text += '\n';
}

}  // namespace

// The span views the static table, so it stays valid for the whole run and reflects its order.
std::span<const Subcommand> Subcommands() {
    return kSubcommands;
}

// Built anew on each call from the table, so a command added to kSubcommands appears in --help
// with no other change.
std::string UsageText() {
    // The head comes first and ends with "Commands:", under which the entries follow.
    std::string text(kUsageHead);
    // Each entry gives a two-space line such as "  animal YEAR", then its help six spaces in, for
    // example "      The animal of a Shamsi year.".
    for (const Subcommand& command : kSubcommands) {
        text += kCommandIndent;
        appendSynopsis(text, command);
        appendIndented(text, command.help, kHelpIndent);
    }
    // The global options and shared rules come after every command, so the text ends with them.
    text += kUsageTail;
    return text;
}

// The text for COMMAND --help: a usage line with the command's synopsis, a blank line, the help at
// two spaces, a blank line, and a pointer to --help. For animal it begins "usage: tarvex-cli
// [GLOBAL OPTIONS] animal YEAR", then a blank line, then "  The animal of a Shamsi year.".
std::string CommandUsageText(const Subcommand& command) {
    // The global options stand as one placeholder before the command, since those options go
    // before it.
    std::string text = "usage: tarvex-cli [GLOBAL OPTIONS] ";
    appendSynopsis(text, command);
    // appendSynopsis already ended the usage line; this second '\n' leaves the blank line before
    // the help.
    text += '\n';
    // The help is indented only two spaces here, since no command list surrounds it.
    appendIndented(text, command.help, kCommandIndent);
    // The leading '\n' leaves a blank line after the help, whose last line already ended in '\n'.
    text +=
        "\ntarvex-cli --help tells the global options (the moment and the calendar rules), how\n"
        "dates may be typed, --save FILE, --json, --digits, --format and the exit statuses.\n";
    // The text ends in '\n'; the caller writes it as it stands.
    return text;
}

}  // namespace tarvex::cli
