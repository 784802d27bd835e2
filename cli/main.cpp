// Entry point of tarvex-cli.
#include <string_view>
#include <vector>

#include "cli/cli.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    return tarvex::cli::Run(args, {stdin, stdout, stderr});
}
