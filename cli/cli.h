// tarvex-cli: the terminal's view on the program's models. Each command reads its arguments,
// writes UTF-8 lines to out and the program's refusals to err, and returns the exit status.
#pragma once

#include <cstdio>
#include <span>
#include <string_view>

#include "calendar/reporter.h"
#include "cli/moment.h"

namespace tarvex::cli {

struct Streams {
    std::FILE* in;
    std::FILE* out;
    std::FILE* err;
};

constexpr int kExitOk = 0;
constexpr int kExitRefused = 1;
constexpr int kExitUsage = 2;
constexpr int kExitOutputFailed = 3;
// A closed pipe: the status a shell shows for a filter that SIGPIPE ended (128 + 13).
constexpr int kExitBrokenPipe = 141;

using Args = std::span<const std::string_view>;

// args excludes the program name.
int Run(Args args, const Streams& io);

int RunConvert(Args args, const Streams& io);
int RunCross(Args args, const Streams& io);
int RunDayNumber(Args args, const Streams& io);
int RunDayOf(Args args, const Streams& io);
int RunIso(Args args, const Streams& io);
int RunNth(Args args, const Streams& io);
int RunWorldClock(Args args, const Streams& io, const Moment& now);
int RunToday(Args args, const Streams& io, const Moment& now);
int RunElapsed(Args args, const Streams& io, const Moment& now);
int RunFuture(Args args, const Streams& io, const Moment& now);
int RunLeap(Args args, const Streams& io);
int RunYear(Args args, const Streams& io);
int RunTable(Args args, const Streams& io);
int RunAnimal(Args args, const Streams& io);
int RunZodiac(Args args, const Streams& io);
int RunYearDetail(Args args, const Streams& io);
int RunRulesDiff(Args args, const Streams& io);

// Prints the usage text for a mistaken command line and returns kExitUsage.
int UsageError(const Streams& io, std::string_view problem);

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
