// tarvex-cli convert: the six main-window conversions over dates from the command line or
// from standard input, one result line per date.
#include <array>
#include <charconv>
#include <string>
#include <vector>

#include "cli/cli.h"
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

class Converter {
  public:
    Converter(Command command, Language language, const Streams& io)
        : command_(command), language_(language), io_(io), reporter_(io.err) {
        out_.reserve(kFlushSize + 256);
    }
    ~Converter() { flush(); }

    void convert(std::string_view line) {
        const ConversionOutcome outcome =
            RunConversion(command_, Utf8ToUtf16(line), language_, reporter_);
        if (outcome.failure) {
            anyRefused_ = true;
            out_ += "error\t";
            out_ += outcome.failure->message;
        } else {
            const ConversionTexts& t = outcome.texts;
            if (t.result.empty())
                anyRefused_ = true;
            for (const std::string* field :
                 {&t.result, &t.weekday, &t.inputLeapMark, &t.resultLeapMark, &t.balloon}) {
                if (field != &t.result)
                    out_ += '\t';
                out_ += *field;
            }
        }
        out_ += '\n';
        if (out_.size() >= kFlushSize)
            flush();
    }

    void flush() {
        if (out_.empty())
            return;
        std::fwrite(out_.data(), 1, out_.size(), io_.out);
        out_.clear();
    }

    bool anyRefused() const { return anyRefused_; }

  private:
    static constexpr std::size_t kFlushSize = 1 << 16;
    Command command_;
    Language language_;
    const Streams& io_;
    StreamReporter reporter_;
    std::string out_;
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

void convertStandardInput(Converter& converter, std::FILE* in) {
    std::vector<char> chunk(1 << 16);
    std::string pending;
    std::size_t got = 0;
    while ((got = std::fread(chunk.data(), 1, chunk.size(), in)) > 0) {
        std::string_view data(chunk.data(), got);
        std::size_t newline;
        while ((newline = data.find('\n')) != std::string_view::npos) {
            std::string_view line = data.substr(0, newline);
            if (!pending.empty()) {
                pending += line;
                line = pending;
            }
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            converter.convert(line);
            pending.clear();
            data.remove_prefix(newline + 1);
        }
        pending += data;
    }
    if (!pending.empty()) {
        std::string_view line = pending;
        if (line.back() == '\r')
            line.remove_suffix(1);
        converter.convert(line);
    }
}

}  // namespace

int RunConvert(Args args, const Streams& io) {
    if (args.empty())
        return UsageError(io, "convert needs a DIRECTION");
    const Direction* direction = nullptr;
    for (const Direction& d : kDirections) {
        if (d.name == args.front())
            direction = &d;
    }
    if (!direction) {
        return UsageError(io, "unknown direction '" + std::string(args.front()) + "'");
    }
    Language language;
    std::vector<std::string_view> dates;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--lang") {
            if (i + 1 >= args.size() || !parseLanguage(args[i + 1], language)) {
                return UsageError(io, "--lang needs a whole number");
            }
            ++i;
        } else {
            dates.push_back(args[i]);
        }
    }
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
