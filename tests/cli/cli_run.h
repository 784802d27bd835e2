// Runs tarvex-cli in the test's process on temporary files and keeps what it wrote.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"

namespace tarvex::test {

struct CliRun {
    int status;
    std::string out;
    std::string err;
    friend bool operator==(const CliRun&, const CliRun&) = default;
};

inline std::string readAll(std::FILE* file) {
    std::rewind(file);
    std::string text;
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    return text;
}

// outIsTerminal runs it as if standard output were a terminal.
inline CliRun runCli(std::vector<std::string_view> args, std::string_view input = {},
                     bool outIsTerminal = false) {
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    if (!input.empty())
        std::fwrite(input.data(), 1, input.size(), in);
    std::rewind(in);
    CliRun result;
    result.status = tarvex::cli::Run(args, {in, out, err, outIsTerminal});
    result.out = readAll(out);
    result.err = readAll(err);
    std::fclose(in);
    std::fclose(out);
    std::fclose(err);
    return result;
}

// A usage error: one line naming the program and pointing to the help.
inline bool isUsageErrorLine(std::string_view err) {
    return err.starts_with("tarvex-cli: ") && err.ends_with(" --help)\n") &&
           err.find('\n') == err.size() - 1;
}

}  // namespace tarvex::test
