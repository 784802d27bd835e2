// The convert line path inside one process: tarvex-cli's convert (its command line, block reads,
// the quick line way, the output buffer) and the tight filter over the same files of dates, one
// direction at a time, the output thrown away; tarvex-cli also over the same dates written in
// Persian and in Arabic-Indic digits, and with each way of writing its lines (--json, --format,
// --digits persian). bench/line-path writes the files and runs it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "bench/tight_filter.h"
#include "cli/cli.h"

namespace {

// convert's ways of writing a line, each measured on the same files as the plain lines.
struct OutputVariant {
    std::string_view name;
    std::vector<std::string_view> options;
};
const std::vector<OutputVariant> kVariants = {
    {"tarvex-cli-json", {"--json"}},
    {"tarvex-cli-format", {"--format", "%Y-%m-%d"}},
    {"tarvex-cli-format-names", {"--format", "%A %-d %B %Y"}},
    {"tarvex-cli-persian-digits", {"--digits", "persian"}},
};

constexpr std::string_view kDirections[] = {
    "shamsi-miladi", "miladi-shamsi", "shamsi-qamari",
    "miladi-qamari", "qamari-shamsi", "qamari-miladi",
};

// The digits a file of dates is written in, as the end of its name and of its benchmark's
// first part: ASCII, Persian, Arabic-Indic.
constexpr std::string_view kDigitSuffixes[] = {"", "-persian", "-arabic-indic"};

// The file of dates of a direction's input calendar: shamsi.txt, miladi.txt or qamari.txt, or
// the same dates in other digits (shamsi-persian.txt).
std::string inputFile(const char* folder, std::string_view direction, std::string_view suffix) {
    return std::string(folder) + "/" + std::string(direction.substr(0, direction.find('-'))) +
           std::string(suffix) + ".txt";
}

std::int64_t countLines(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (!file)
        return -1;
    std::int64_t lines = 0;
    char block[1 << 16];
    std::size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) {
        for (std::size_t i = 0; i < got; ++i) lines += block[i] == '\n';
    }
    std::fclose(file);
    return lines;
}

// One iteration: the whole file through one converter into /dev/null.
template <typename Convert>
void overFile(benchmark::State& state, const std::string& path, std::int64_t lines,
              Convert convert) {
    std::FILE* sink = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        std::FILE* in = std::fopen(path.c_str(), "r");
        if (!convert(in, sink))
            state.SkipWithError("a line was refused or not written");
        std::fclose(in);
    }
    std::fclose(sink);
    state.SetItemsProcessed(state.iterations() * lines);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const char* folder = std::getenv("TARVEX_LINES_DIR");
    if (!folder) {
        std::fprintf(stderr,
                     "tarvex_line_bench: TARVEX_LINES_DIR names the folder of shamsi.txt, "
                     "miladi.txt and qamari.txt (bench/line-path writes them)\n");
        return 2;
    }
    for (std::string_view direction : kDirections) {
        const std::string name(direction);
        for (std::string_view digits : kDigitSuffixes) {
            const std::string path = inputFile(folder, direction, digits);
            const std::int64_t lines = countLines(path);
            if (lines < 0) {
                std::fprintf(stderr, "tarvex_line_bench: cannot read %s\n", path.c_str());
                return 2;
            }
            benchmark::RegisterBenchmark(
                ("lines/tarvex-cli" + std::string(digits) + "/" + name).c_str(),
                [=](benchmark::State& state) {
                    overFile(state, path, lines, [&](std::FILE* in, std::FILE* out) {
                        const std::string_view args[] = {"convert", direction};
                        return tarvex::cli::Run(args, {in, out, stderr}) == tarvex::cli::kExitOk;
                    });
                })
                ->Unit(benchmark::kMillisecond);
        }
        const std::string path = inputFile(folder, direction, "");
        const std::int64_t lines = countLines(path);
        for (const OutputVariant& variant : kVariants) {
            benchmark::RegisterBenchmark(
                ("lines/" + std::string(variant.name) + "/" + name).c_str(),
                [=](benchmark::State& state) {
                    overFile(state, path, lines, [&](std::FILE* in, std::FILE* out) {
                        std::vector<std::string_view> args = {"convert", direction};
                        args.insert(args.end(), variant.options.begin(), variant.options.end());
                        return tarvex::cli::Run(args, {in, out, stderr}) == tarvex::cli::kExitOk;
                    });
                })
                ->Unit(benchmark::kMillisecond);
        }
        const int filterDirection = tight_filter_direction(name.c_str());
        benchmark::RegisterBenchmark(("lines/tight-filter/" + name).c_str(), [=](benchmark::State&
                                                                                     state) {
            overFile(state, path, lines, [&](std::FILE* in, std::FILE* out) {
                return tight_filter_run(in, out, filterDirection) == 0;
            });
        })->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
