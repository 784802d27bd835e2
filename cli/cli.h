// tarvex-cli: the terminal's view on the program's models. Each command reads its arguments,
// writes UTF-8 lines to out and the program's refusals to err, and returns the exit status.
#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calendar/reporter.h"
#include "cli/moment.h"

namespace tarvex::cli {

struct Streams {
    std::FILE* in;
    std::FILE* out;
    std::FILE* err;
    // Standard output is a terminal: the month grid marks today there, never in a pipe or file.
    // Set by main, which sees the descriptor behind the checked output stream.
    bool outIsTerminal = false;
};

constexpr int kExitOk = 0;
constexpr int kExitRefused = 1;
constexpr int kExitUsage = 2;
constexpr int kExitOutputFailed = 3;
constexpr int kExitInputFailed = 4;
// A closed pipe: the status a shell shows for a filter that SIGPIPE ended (128 + 13).
constexpr int kExitBrokenPipe = 141;

using Args = std::span<const std::string_view>;

// A command as the parser read it: its name, the words after it in order, and the values of
// the options it takes. Every --lang value given is here in order: each must read as a language,
// and the last one holds. Of --save, --weekday, --years, --title and --holidays given more than
// once, the last one is here.
struct CommandLine {
    std::string_view name;
    Args words;
    Args langs;
    std::optional<std::string_view> save;
    std::optional<std::string_view> weekday;
    std::optional<std::string_view> years;
    std::optional<std::string_view> title;
    std::optional<std::string_view> holidays;
    bool daylight = false;
    // diff's --in CALENDAR, the last one given.
    std::optional<std::string_view> in;
    // --strict: date words read by position only, as the windows read them.
    bool strict = false;
    // --save-encoding, the last one given.
    std::optional<std::string_view> saveEncoding;
    // How standard output is written (cli/output.h): --json, --digits and --format, the last
    // one given of each.
    bool json = false;
    std::optional<std::string_view> digits;
    std::optional<std::string_view> format;
};

// args excludes the program name.
int Run(Args args, const Streams& io);

int RunConvert(const CommandLine& line, const Streams& io);
int RunCross(const CommandLine& line, const Streams& io);
int RunDayNumber(const CommandLine& line, const Streams& io);
int RunDayOf(const CommandLine& line, const Streams& io);
int RunIso(const CommandLine& line, const Streams& io);
int RunNth(const CommandLine& line, const Streams& io);
int RunWorldClock(const CommandLine& line, const Streams& io, const Moment& now);
int RunToday(const CommandLine& line, const Streams& io, const Moment& now);
int RunElapsed(const CommandLine& line, const Streams& io, const Moment& now);
int RunFuture(const CommandLine& line, const Streams& io, const Moment& now);
int RunLeap(const CommandLine& line, const Streams& io);
int RunYear(const CommandLine& line, const Streams& io);
int RunTable(const CommandLine& line, const Streams& io);
int RunAnimal(const CommandLine& line, const Streams& io);
int RunZodiac(const CommandLine& line, const Streams& io);
int RunYearDetail(const CommandLine& line, const Streams& io);
int RunRulesDiff(const CommandLine& line, const Streams& io);
int RunMonth(const CommandLine& line, const Streams& io, const Moment& now);
int RunEvents(const CommandLine& line, const Streams& io, const Moment& now);
int RunDiff(const CommandLine& line, const Streams& io);
int RunAdd(const CommandLine& line, const Streams& io);
int RunIcs(const CommandLine& line, const Streams& io, const Moment& now);

// A mistaken command line: one line on standard error saying what was wrong and where the help
// is (the command's own when a command is named); returns kExitUsage.
int UsageError(const Streams& io, std::string_view problem, std::string_view command = {});

// Writes text and a line end.
void WriteLine(std::FILE* stream, std::string_view text);
// Writes the program's refusal on standard error and returns kExitRefused.
int Refuse(const Streams& io, std::string_view message);

// The engine's refusals, one line each on a stream (standard error), flushed as they happen so
// that they stand in order with the lines written before them.
class StreamReporter final : public Reporter {
  public:
    explicit StreamReporter(std::FILE* stream) : stream_(stream) {}
    void report(std::string_view message) override;

  private:
    std::FILE* stream_;
};

}  // namespace tarvex::cli
