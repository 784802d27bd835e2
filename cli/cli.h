// tarvex-cli: the terminal's view on the program's models. Each command reads its arguments,
// writes UTF-8 lines to out and the program's refusals to err, and returns the exit status.
#pragma once

#include <cstdio>
#include <span>
#include <string_view>

namespace tarvex::cli {

struct Streams {
    std::FILE* in;
    std::FILE* out;
    std::FILE* err;
};

constexpr int kExitOk = 0;
constexpr int kExitRefused = 1;
constexpr int kExitUsage = 2;

// args excludes the program name.
int Run(std::span<const std::string_view> args, const Streams& io);

int RunConvert(std::span<const std::string_view> args, const Streams& io);

// Prints the usage text for a mistaken command line and returns kExitUsage.
int UsageError(const Streams& io, std::string_view problem);

}  // namespace tarvex::cli
