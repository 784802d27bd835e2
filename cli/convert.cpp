// tarvex-cli convert: the six main-window conversions over dates from the command line or
// from standard input, one result line per date.
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "cli/calendar_words.h"
#include "cli/cli.h"
#include "cli/date_input.h"
#include "cli/output.h"
#include "cli/quick_conversion.h"
#include "commands/conversions.h"
#include "commands/language.h"

namespace tarvex::cli {

namespace {

constexpr Command kCommands[] = {
    Command::ShamsiToMiladi, Command::MiladiToShamsi, Command::ShamsiToQamari,
    Command::MiladiToQamari, Command::QamariToShamsi, Command::QamariToMiladi,
};

// DIRECTION: the word of the calendar a command reads, "-", the word of the one it answers in.
std::optional<Command> commandNamed(std::string_view direction) {
    const std::size_t dash = direction.find('-');
    if (dash == std::string_view::npos)
        return std::nullopt;
    const auto input = CalendarNamed(direction.substr(0, dash));
    const auto result = CalendarNamed(direction.substr(dash + 1));
    for (const Command command : kCommands) {
        if (CalendarsOf(command).input == input && CalendarsOf(command).result == result)
            return command;
    }
    return std::nullopt;
}

// The longest line standard input may have: far longer than any date, short enough to hold.
constexpr std::size_t kLongestLine = 4096;
constexpr std::string_view kTooLong = "line too long";
constexpr std::string_view kTooLongAnswer = "error\tline too long\n";

// Writes each line's result into one large buffer: the quick way where it takes the line, the
// model's conversion for every other line.
class Converter {
  public:
    Converter(Command command, Language language, const CommandLine& line, const Streams& io)
        : command_(command),
          language_(language),
          strict_(line.strict),
          io_(io),
          reporter_(io.err),
          output_(line, io, language.englishCommands()),
          quick_(command, language, quickStyleOf(output_, language)),
          styled_(line.json || line.digits || line.format),
          resultCalendar_(CalendarsOf(command).result),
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

    // A line too long to be a date: an error line in its place, and a word on standard error.
    void tooLong(std::uint64_t lineNumber) {
        anyRefused_ = true;
        if (styled_)
            writeError(kTooLong);
        else
            append(kTooLongAnswer);
        std::fprintf(io_.err, "tarvex-cli: line %llu of standard input is longer than %zu bytes\n",
                     static_cast<unsigned long long>(lineNumber), kLongestLine);
    }

    bool anyRefused() const { return anyRefused_; }

  private:
    static constexpr std::size_t kOutputBytes = std::size_t{1} << 20;

    static constexpr std::size_t kFields = 5;

    void convertByModel(std::string_view line) {
        const ConversionOutcome outcome =
            RunConversion(command_, DateInput(line, strict_), language_, reporter_);
        if (outcome.failure) {
            anyRefused_ = true;
            if (styled_) {
                writeError(outcome.failure->message);
                return;
            }
            append("error\t");
            append(outcome.failure->message);
        } else {
            const ConversionTexts& t = outcome.texts;
            if (t.result.empty())
                anyRefused_ = true;
            const std::array<std::string_view, kFields> texts = {
                t.result, t.weekday, t.inputLeapMark, t.resultLeapMark, t.balloon};
            if (styled_) {
                writeFields(texts);
                return;
            }
            for (std::size_t i = 0; i < kFields; ++i) {
                if (i > 0)
                    append("\t");
                append(texts[i]);
            }
        }
        append("\n");
    }

    // The quick line written as the output options ask: as JSON, with Persian digits (Latin is
    // how it writes them), its result by the format.
    static QuickStyle quickStyleOf(const Output& output, Language language) {
        return {output.json(), output.digits() == Digits::Persian,
                output.format() ? &*output.format() : nullptr, language.englishCommands()};
    }

    // A result line of the model as --json, --digits and --format ask.
    void writeFields(const std::array<std::string_view, kFields>& texts) {
        std::array<Field, kFields> fields;
        for (std::size_t i = 0; i < kFields; ++i) fields[i] = {kConvertFieldNames[i], texts[i]};
        fields[0].date = resultCalendar_;
        line_.clear();
        output_.appendRecord(line_, fields);
        append(line_);
    }

    // A refused line: 'error' and the message, or in JSON an object whose "error" is the message.
    void writeError(std::string_view message) {
        line_.clear();
        if (output_.json()) {
            const std::array<Field, 1> fields = {{{"error", message}}};
            output_.appendRecord(line_, fields);
        } else {
            const std::array<Field, 2> fields = {{{"error", "error"}, {"message", message}}};
            output_.appendRecord(line_, fields);
        }
        append(line_);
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
    bool strict_;
    const Streams& io_;
    StreamReporter reporter_;
    Output output_;
    QuickConversion quick_;
    // Any of --json, --digits or --format: each line of the model goes through output_.
    bool styled_;
    Calendar resultCalendar_;
    std::string line_;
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
// the unfinished line at a block's end moves, to the block's start. A line longer than any date
// is answered as too long and its bytes are dropped as they come, so that memory stays flat
// whatever the input. Gives 0, or the error that stopped the reading.
int convertStandardInput(Converter& converter, std::FILE* in) {
    constexpr std::size_t kBlockBytes = std::size_t{1} << 20;
    static_assert(kBlockBytes > kLongestLine);
    std::vector<char> block(kBlockBytes);
    std::size_t kept = 0;
    std::size_t got = 0;
    std::uint64_t lineNumber = 0;
    bool dropping = false;  // within a line too long, whose bytes so far are gone
    const auto lineEnds = [&](std::string_view line) {
        ++lineNumber;
        if (dropping || line.size() > kLongestLine)
            converter.tooLong(lineNumber);
        else
            converter.convert(withoutCarriageReturn(line));
        dropping = false;
    };
    while ((got = std::fread(block.data() + kept, 1, block.size() - kept, in)) > 0) {
        const char* const end = block.data() + kept + got;
        const char* line = block.data();
        while (const void* found = std::memchr(line, '\n', static_cast<std::size_t>(end - line))) {
            const char* const newline = static_cast<const char*>(found);
            lineEnds({line, static_cast<std::size_t>(newline - line)});
            line = newline + 1;
        }
        kept = static_cast<std::size_t>(end - line);
        if (dropping || kept > kLongestLine) {
            dropping = true;
            kept = 0;
        }
        std::memmove(block.data(), line, kept);
    }
    if (kept > 0 || dropping)
        lineEnds({block.data(), kept});
    return std::ferror(in) ? errno : 0;
}

}  // namespace

int RunConvert(const CommandLine& line, const Streams& io) {
    if (line.words.empty())
        return UsageError(io, "convert needs a DIRECTION", line.name);
    const std::optional<Command> command = commandNamed(line.words.front());
    if (!command) {
        return UsageError(io, "unknown direction '" + std::string(line.words.front()) + "'",
                          line.name);
    }
    Language language;
    for (std::string_view value : line.langs) {
        if (!parseLanguage(value, language))
            return UsageError(io, "--lang needs a whole number", line.name);
    }
    const Args dates = line.words.subspan(1);
    Converter converter(*command, language, line, io);
    int inputError = 0;
    if (dates.empty()) {
        inputError = convertStandardInput(converter, io.in);
    } else {
        for (std::string_view date : dates) converter.convert(date);
    }
    converter.flush();
    std::fflush(io.out);
    if (inputError) {
        std::fprintf(io.err, "tarvex-cli: cannot read standard input: %s\n",
                     std::strerror(inputError));
        return kExitInputFailed;
    }
    return converter.anyRefused() ? kExitRefused : kExitOk;
}

}  // namespace tarvex::cli
