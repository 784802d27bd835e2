// Standard output's lines: fields joined by tabs or made into a JSON object, digits and dates
// written as the command line asks.
#include "cli/output.h"
#include "commands/date_entry.h"
#include "commands/utf8.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace tarvex::cli {

namespace {

// The lines go out in blocks of about this many bytes.
constexpr std::size_t kOutputBlock = std::size_t{1} << 16;

// UTF-8: the Persian digits U+06F0..U+06F9 are DB B0..B9.
constexpr unsigned char kPersianDigitLead = 0xDB;
constexpr unsigned char kPersianDigitZero = 0xB0;
constexpr std::string_view kReplacement = "\\ufffd";
// The most bytes one byte of a text becomes: "\ufffd" or "\u00XX".
constexpr std::size_t kMostBytesPerByte = 6;
// The bytes a JSON member adds to its name: the quotes, the colon and its text's quotes.
constexpr std::size_t kMemberBytes = 5;
// The first code unit JSON lets stand unescaped.
constexpr unsigned char kFirstPlain = 0x20;

std::optional<Digits> readDigits(std::string_view word) {
    if (word == "latin")
        return Digits::Latin;
    if (word == "persian")
        return Digits::Persian;
    return std::nullopt;
}

// Writes the JSON escape of an ASCII byte at out and returns its end.
char* writeEscaped(char* out, unsigned char c) {
    char short_ = 0;
    switch (c) {
        case '"':
        case '\\':
            short_ = static_cast<char>(c);
            break;
        case '\n':
            short_ = 'n';
            break;
        case '\r':
            short_ = 'r';
            break;
        case '\t':
            short_ = 't';
            break;
        case '\b':
            short_ = 'b';
            break;
        case '\f':
            short_ = 'f';
            break;
        default:
            break;
    }
    *out++ = '\\';
    if (short_ != 0) {
        *out++ = short_;
        return out;
    }
    constexpr char kHex[] = "0123456789abcdef";
    std::memcpy(out, "u00", 3);
    out[3] = kHex[c >> 4];
    out[4] = kHex[c & 0xF];
    return out + 5;
}

}  // namespace

std::optional<std::string> OutputOptionsProblem(const CommandLine& line) {
    if (line.digits && !readDigits(*line.digits))
        return "--digits needs persian or latin";
    if (line.format) {
        std::string problem;
        if (!DateFormat::Read(*line.format, problem))
            return problem;
    }
    return std::nullopt;
}

namespace {

// Writes text at to as AppendText appends it and returns the end; to has room for
// kMostBytesPerByte bytes a byte of text.
char* writeText(char* to, std::string_view text, Digits digits, bool json) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c >= '0' && c <= '9' && digits == Digits::Persian) {
                to[0] = static_cast<char>(kPersianDigitLead);
                to[1] = static_cast<char>(kPersianDigitZero + (c - '0'));
                to += 2;
            } else if (json && (c < kFirstPlain || c == '"' || c == '\\')) {
                to = writeEscaped(to, c);
            } else {
                *to++ = static_cast<char>(c);
            }
            ++i;
            continue;
        }
        const std::size_t length = Utf8CharacterLength(text, i);
        if (length == 0) {
            // Not UTF-8: a JSON text must be, so such a byte stands as U+FFFD there.
            if (json) {
                std::memcpy(to, kReplacement.data(), kReplacement.size());
                to += kReplacement.size();
            } else {
                *to++ = static_cast<char>(c);
            }
            ++i;
            continue;
        }
        if (length == 2 && digits == Digits::Latin) {
            // A two-byte character is one UTF-16 unit: a digit the readers take (Persian or
            // Arabic-Indic) is written 0..9.
            const auto unit = static_cast<char16_t>(
                ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu));
            if (const int value = DigitValue(unit); value >= 0) {
                *to++ = static_cast<char>('0' + value);
                i += 2;
                continue;
            }
        }
        std::memcpy(to, text.data() + i, length);
        to += length;
        i += length;
    }
    return to;
}

char* put(char* to, std::string_view text) {
    std::memcpy(to, text.data(), text.size());
    return to + text.size();
}

}  // namespace

void AppendText(std::string& out, std::string_view text, Digits digits, bool json) {
    // Written in place: no byte takes more than six ("\u00XX", or "\ufffd" for a byte that is
    // not UTF-8), a digit two.
    const std::size_t start = out.size();
    out.resize(start + text.size() * kMostBytesPerByte);
    char* const end = writeText(out.data() + start, text, digits, json);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

std::vector<std::string_view> PaddedFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        if (i == line.size())
            break;
        // A field runs to two blanks in a row, or to the end; one blank is part of it.
        std::size_t end = line.find("  ", i);
        if (end == std::string_view::npos)
            end = line.size();
        std::string_view field = line.substr(i, end - i);
        while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
        fields.push_back(field);
        i = end;
    }
    return fields;
}

Output::Output(const CommandLine& line, const Streams& io, bool english)
    : stream_(io.out), json_(line.json), english_(english) {
    if (line.digits)
        digits_ = readDigits(*line.digits).value_or(Digits::AsWritten);
    if (line.format) {
        std::string problem;
        format_ = DateFormat::Read(*line.format, problem);
    }
}

void Output::appendRecord(std::string& out, std::span<const Field> fields) {
    // The texts first, so that the room the line can take is known; then the line in place.
    std::array<std::string_view, kMostFields> texts;
    std::size_t room = 2 * fields.size() + 2;  // separators, braces, the line end
    for (std::size_t i = 0; i < fields.size() && i < kMostFields; ++i) {
        const Field& field = fields[i];
        texts[i] = field.text;
        if (format_ && field.date) {
            // Each field's formatted text stays until the line is written.
            std::string& formatted = formatted_[i];
            formatted.clear();
            if (format_->write(formatted, field.text, *field.date, english_))
                texts[i] = formatted;
        }
        room += field.name.size() + kMemberBytes + texts[i].size() * kMostBytesPerByte;
    }
    const std::size_t start = out.size();
    out.resize(start + room);
    char* to = out.data() + start;
    if (json_)
        *to++ = '{';
    for (std::size_t i = 0; i < fields.size() && i < kMostFields; ++i) {
        const Field& field = fields[i];
        if (i > 0)
            *to++ = json_ ? ',' : '\t';
        if (json_) {
            *to++ = '"';
            to = put(to, field.name);
            to = put(to, "\":\"");
        }
        to = writeText(to, texts[i], digits_, json_);
        if (json_)
            *to++ = '"';
    }
    if (json_)
        *to++ = '}';
    *to++ = '\n';
    out.resize(static_cast<std::size_t>(to - out.data()));
}

void Output::record(std::span<const Field> fields) {
    appendRecord(pending_, fields);
    if (pending_.size() >= kOutputBlock)
        flush();
}

void Output::line(std::string_view text) {
    record({{"line", text}});
}

void Output::raw(std::string_view line) {
    pending_ += line;
    if (pending_.size() >= kOutputBlock)
        flush();
}

std::string Output::text(std::string_view text) const {
    std::string out;
    AppendText(out, text, digits_, false);
    return out;
}

void Output::flush() {
    if (!pending_.empty())
        std::fwrite(pending_.data(), 1, pending_.size(), stream_);
    pending_.clear();
}

}  // namespace tarvex::cli
