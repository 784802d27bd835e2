// The commands of tarvex-cli, each with its usage, its help text, the options it takes and its
// handler; the program's usage text and each command's are made from them.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cli/cli.h"

namespace tarvex::cli {

// The options a command takes after its name, as bits.
enum CommandOption : unsigned {
    kLang = 1u << 0,      // --lang N
    kSave = 1u << 1,      // --save FILE
    kWeekday = 1u << 2,   // --weekday NAME
    kDaylight = 1u << 3,  // --daylight
    kIn = 1u << 4,        // --in CALENDAR
    kYears = 1u << 5,     // --years N
    kTitle = 1u << 6,     // --title TEXT
    kHolidays = 1u << 7,  // --holidays YEAR
    kStrict = 1u << 8,    // --strict
    // --save-encoding ENCODING
    kSaveEncoding = 1u << 9,
    kJson = 1u << 10,    // --json
    kDigits = 1u << 11,  // --digits persian|latin
    kFormat = 1u << 12,  // --format FMT
};

// The options every command takes: how standard output is written.
constexpr unsigned kEveryCommand = kJson | kDigits;

struct Subcommand {
    std::string_view name;
    std::string_view synopsis;  // what follows the name on its usage line
    std::string_view help;      // whole lines, without their indent
    // One of the two is set: the commands that read the clock take the current moment.
    int (*run)(const CommandLine&, const Streams&);
    int (*runAt)(const CommandLine&, const Streams&, const Moment&);
    unsigned options;  // CommandOption bits
};

std::span<const Subcommand> Subcommands();

// What --help shows.
std::string UsageText();
// What COMMAND --help shows.
std::string CommandUsageText(const Subcommand& command);

}  // namespace tarvex::cli
