// Arbitrary bytes as tarvex-cli's command line: a --now moment, a time of day and the words after
// them, run in-process. A moment read from a text is written back and read again to the same
// instant, a time of day is accepted exactly when it is two-digit fields in range, and a command
// line gives the same output with its moment spelt again at Greenwich.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"
#include "cli/moment.h"

namespace {

constexpr char kWordEnd = '\x01';
constexpr char kInputStart = '\x02';
constexpr int kLastIsoYear = 9999;
// A zone with a history: offsets of minutes, summer times that began and ended.
constexpr const char* kZone = "Asia/Tehran";
// The commands that print a whole list run for one command line in 16 (drawn by a hash of the
// bytes, so that a mutation anywhere draws again): a list costs a hundred times a date.
constexpr std::array<std::string_view, 5> kListCommands = {"leap", "year", "table", "rules-diff",
                                                           "events"};
constexpr std::uint32_t kListShare = 16;
constexpr std::uint32_t kHashStart = 2166136261u;
constexpr std::uint32_t kHashPrime = 16777619u;

std::uint32_t drawOf(std::string_view bytes) {
    std::uint32_t hash = kHashStart;
    for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * kHashPrime;
    return hash;
}

void check(bool holds) {
    if (!holds)
        std::abort();
}

std::string twoDigits(int value) {
    return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

// YYYY-MM-DDTHH:MM:SS, or nothing for a year ISO 8601 cannot spell in four digits.
std::string isoText(const tarvex::LocalDateTime& t) {
    if (t.year < 0 || t.year > kLastIsoYear)
        return {};
    std::string year = std::to_string(t.year);
    year.insert(0, 4 - year.size(), '0');
    return year + "-" + twoDigits(t.month) + "-" + twoDigits(t.day) + "T" + twoDigits(t.hour) +
           ":" + twoDigits(t.minute) + ":" + twoDigits(t.second);
}

// A moment read back from its Greenwich and local spellings is the same instant, or at least the
// same wall time where the local clock shows it twice.
void checkMoment(std::string_view text) {
    const auto seconds = tarvex::cli::ParseMoment(text);
    if (!seconds)
        return;
    const tarvex::cli::Moment moment = tarvex::cli::MomentAt(*seconds);
    const std::string utc = isoText(moment.utc);
    if (!utc.empty())
        check(tarvex::cli::ParseMoment(utc + "Z") == seconds);
    const std::string local = isoText(moment.local);
    if (local.empty())
        return;
    const auto again = tarvex::cli::ParseMoment(local);
    check(again.has_value() && tarvex::cli::MomentAt(*again).local == moment.local);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

void checkTimeOfDay(std::string_view text) {
    int hour = -1, minute = -1, second = -1;
    const bool read = tarvex::cli::ParseTimeOfDay(text, hour, minute, second);
    const bool shaped = text.size() == 8 && text[2] == ':' && text[5] == ':' && isDigit(text[0]) &&
                        isDigit(text[1]) && isDigit(text[3]) && isDigit(text[4]) &&
                        isDigit(text[6]) && isDigit(text[7]);
    const bool inRange = shaped && text.substr(0, 2) <= "23" && text.substr(3, 2) <= "59" &&
                         text.substr(6, 2) <= "59";
    check(read == inRange);
    if (read)
        check(twoDigits(hour) + ":" + twoDigits(minute) + ":" + twoDigits(second) == text);
}

struct RunResult {
    int status;
    std::string out;
    std::string err;
    friend bool operator==(const RunResult&, const RunResult&) = default;
};

std::string closed(std::FILE* stream, char*& buffer, std::size_t& size) {
    std::fclose(stream);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

RunResult run(const std::vector<std::string_view>& args, std::string_view input) {
    std::FILE* in = input.empty() ? std::fopen("/dev/null", "r")
                                  : fmemopen(const_cast<char*>(input.data()), input.size(), "r");
    char* outBuffer = nullptr;
    char* errBuffer = nullptr;
    std::size_t outSize = 0, errSize = 0;
    std::FILE* out = open_memstream(&outBuffer, &outSize);
    std::FILE* err = open_memstream(&errBuffer, &errSize);
    check(in && out && err);
    RunResult result;
    result.status = tarvex::cli::Run(args, {in, out, err});
    std::fclose(in);
    result.out = closed(out, outBuffer, outSize);
    result.err = closed(err, errBuffer, errSize);
    return result;
}

// The words of a command line after --now, cut at 0x01; after a 0x02 comes standard input. No
// word may ask for a save: a fuzzer writes no files.
void checkCommandLine(std::string_view bytes) {
    const bool listsDrawn = drawOf(bytes) % kListShare == 0;
    const std::size_t inputStart = bytes.find(kInputStart);
    const std::string_view input =
        inputStart == std::string_view::npos ? std::string_view() : bytes.substr(inputStart + 1);
    bytes = bytes.substr(0, inputStart);
    std::vector<std::string_view> args{"--now"};
    for (std::size_t start = 0;;) {
        const std::size_t end = bytes.find(kWordEnd, start);
        args.push_back(bytes.substr(start, end == std::string_view::npos ? end : end - start));
        if (args.back() == "--save" || args.back().starts_with("--save="))
            return;
        if (!listsDrawn && std::find(kListCommands.begin(), kListCommands.end(), args.back()) !=
                               kListCommands.end())
            return;
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    const RunResult result = run(args, input);
    check(result.status >= tarvex::cli::kExitOk && result.status <= tarvex::cli::kExitUsage);
    if (result.status == tarvex::cli::kExitUsage)
        check(std::string_view(result.err).starts_with("tarvex-cli: "));
    const auto seconds = tarvex::cli::ParseMoment(args[1]);
    if (!seconds) {
        check(result.status == tarvex::cli::kExitUsage);
        return;
    }
    const std::string utc = isoText(tarvex::cli::MomentAt(*seconds).utc);
    if (utc.empty())
        return;
    const std::string again = utc + "Z";
    args[1] = again;
    check(run(args, input) == result);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("TZ", kZone, 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string_view first = bytes.substr(0, bytes.find(kWordEnd));
    checkMoment(first);
    checkTimeOfDay(first);
    checkCommandLine(bytes);
    return 0;
}
