// Command dispatch and the usage text of tarvex-cli.
#include "cli/cli.h"

#include <string>

namespace tarvex::cli {

namespace {

constexpr std::string_view kUsage =
    "usage: tarvex-cli COMMAND [ARGUMENTS]\n"
    "\n"
    "Commands:\n"
    "  convert DIRECTION [--lang N] [DATE...]\n"
    "      Converts each DATE (year/month/day, for example 1403/01/01), or each line of\n"
    "      standard input when no DATE is given. DIRECTION is one of shamsi-miladi,\n"
    "      miladi-shamsi, shamsi-qamari, miladi-qamari, qamari-shamsi, qamari-miladi.\n"
    "      --lang N is the language setting: 0 Persian (default), any other value English.\n"
    "      Each date gives one line, fields separated by a tab: result, weekday, leap mark\n"
    "      of the input, leap mark of the result, and the balloon text; a date refused by\n"
    "      its checks gives 'error', a tab and the message. Exit status 0 when every date\n"
    "      converted, 1 when any was refused, 2 for a mistaken command line.\n"
    "\n"
    "  --help\n"
    "      Shows this text.\n";

void write(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

}  // namespace

int UsageError(const Streams& io, std::string_view problem) {
    write(io.err, "tarvex-cli: ");
    write(io.err, problem);
    write(io.err, "\n\n");
    write(io.err, kUsage);
    return kExitUsage;
}

int Run(std::span<const std::string_view> args, const Streams& io) {
    if (args.empty())
        return UsageError(io, "a command is missing");
    const std::string_view command = args.front();
    const auto rest = args.subspan(1);
    if (command == "--help" || command == "-h" || command == "help") {
        write(io.out, kUsage);
        return kExitOk;
    }
    if (command == "convert")
        return RunConvert(rest, io);
    return UsageError(io, "unknown command '" + std::string(command) + "'");
}

}  // namespace tarvex::cli
