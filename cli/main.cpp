// Entry point of tarvex-cli.
#include <unistd.h>

#include <csignal>
#include <string_view>
#include <vector>

#include "cli/checked_output.h"
#include "cli/cli.h"

int main(int argc, char** argv) {
    // A file-size limit makes a save fail with a message instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string_view> args(argv + 1, argv + argc);
    std::FILE* out = tarvex::cli::OpenCheckedOutput(STDOUT_FILENO);
    const int status = tarvex::cli::Run(args, {stdin, out, stderr, ::isatty(STDOUT_FILENO) == 1});
    tarvex::cli::CloseCheckedOutput(out);
    return status;
}
