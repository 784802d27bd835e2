// tarvex-cli convert: the six main-window conversions over dates from the command line or
// from standard input, one result line per date.
#include <array>
#include <charconv>
#include <cstring>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/quick_conversion.h"
#include "commands/conversions.h"
#include "commands/language.h"

namespace tarvex::cli {

namespace {

struct Direction {
    std::string_view name;
    Command command;
};

constexpr std::array<Direction, 6> kDirections = {{
    {"shamsi-miladi", Command::ShamsiToMiladi},
    {"miladi-shamsi", Command::MiladiToShamsi},
    {"shamsi-qamari", Command::ShamsiToQamari},
    {"miladi-qamari", Command::MiladiToQamari},
    {"qamari-shamsi", Command::QamariToShamsi},
    {"qamari-miladi", Command::QamariToMiladi},
}};

// Writes each line's result into one large buffer: the quick way where it takes the line, the
// model's conversion for every other line.
class Converter {
  public:
    Converter(Command command, Language language, const Streams& io)
        : command_(command),
          language_(language),
          io_(io),
          reporter_(io.err),
          quick_(command, language),
          out_(kOutputBytes) {}
    ~Converter() { flush(); }

    void convert(std::string_view line) {
        if (out_.size() - used_ < QuickConversion::kMaxLineBytes)
            flush();
        if (char* end = quick_.convert(line, out_.data() + used_)) {
            used_ = static_cast<std::size_t>(end - out_.data());
            return;
        }
        convertByModel(line);
    }

    void flush() {
        if (used_ == 0)
            return;
        std::fwrite(out_.data(), 1, used_, io_.out);
        used_ = 0;
    }

    bool anyRefused() const { return anyRefused_; }

  private:
    static constexpr std::size_t kOutputBytes = std::size_t{1} << 20;

    void convertByModel(std::string_view line) {
        const ConversionOutcome outcome =
            RunConversion(command_, Utf8ToUtf16(line), language_, reporter_);
        if (outcome.failure) {
            anyRefused_ = true;
            append("error\t");
            append(outcome.failure->message);
        } else {
            const ConversionTexts& t = outcome.texts;
            if (t.result.empty())
                anyRefused_ = true;
            for (const std::string* field :
                 {&t.result, &t.weekday, &t.inputLeapMark, &t.resultLeapMark, &t.balloon}) {
                if (field != &t.result)
                    append("\t");
                append(*field);
            }
        }
        append("\n");
    }

    void append(std::string_view text) {
        if (text.empty())
            return;  // an empty message may have no storage at all, and memcpy takes none
        if (out_.size() - used_ < text.size()) {
            flush();
            if (text.size() > out_.size()) {
                std::fwrite(text.data(), 1, text.size(), io_.out);
                return;
            }
        }
        std::memcpy(out_.data() + used_, text.data(), text.size());
        used_ += text.size();
    }

    Command command_;
    Language language_;
    const Streams& io_;
    StreamReporter reporter_;
    QuickConversion quick_;
    std::vector<char> out_;
    std::size_t used_ = 0;
    bool anyRefused_ = false;
};

bool parseLanguage(std::string_view text, Language& language) {
    const char* end = text.data() + text.size();
    int stored = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, stored);
    if (error != std::errc() || stop != end)
        return false;
    language = Language::fromSetting(stored);
    return true;
}

std::string_view withoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// Reads standard input in large blocks and converts each line where it lies in the block; only
// the unfinished line at a block's end moves, to the block's start.
void convertStandardInput(Converter& converter, std::FILE* in) {
    constexpr std::size_t kBlockBytes = std::size_t{1} << 20;
    std::vector<char> block(kBlockBytes);
    std::size_t kept = 0;
    std::size_t got = 0;
    while ((got = std::fread(block.data() + kept, 1, block.size() - kept, in)) > 0) {
        const char* const end = block.data() + kept + got;
        const char* line = block.data();
        while (const void* found = std::memchr(line, '\n', static_cast<std::size_t>(end - line))) {
            const char* const newline = static_cast<const char*>(found);
            converter.convert(
                withoutCarriageReturn({line, static_cast<std::size_t>(newline - line)}));
            line = newline + 1;
        }
        kept = static_cast<std::size_t>(end - line);
        std::memmove(block.data(), line, kept);
        // A line longer than the block: the block grows to hold it.
        if (kept == block.size())
            block.resize(block.size() * 2);
    }
    if (kept > 0)
        converter.convert(withoutCarriageReturn({block.data(), kept}));
}

}  // namespace

int RunConvert(const CommandLine& line, const Streams& io) {
    if (line.words.empty())
        return UsageError(io, "convert needs a DIRECTION", line.name);
    const Direction* direction = nullptr;
    for (const Direction& d : kDirections) {
        if (d.name == line.words.front())
            direction = &d;
    }
    if (!direction) {
        return UsageError(io, "unknown direction '" + std::string(line.words.front()) + "'",
                          line.name);
    }
    Language language;
    for (std::string_view value : line.langs) {
        if (!parseLanguage(value, language))
            return UsageError(io, "--lang needs a whole number", line.name);
    }
    const Args dates = line.words.subspan(1);
    Converter converter(direction->command, language, io);
    if (dates.empty()) {
        convertStandardInput(converter, io.in);
    } else {
        for (std::string_view date : dates) converter.convert(date);
    }
    converter.flush();
    std::fflush(io.out);
    return converter.anyRefused() ? kExitRefused : kExitOk;
}

}  // namespace tarvex::cli
