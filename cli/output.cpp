// Standard output's lines: fields joined by tabs or made into a JSON object, digits and dates
// written as the command line asks.
#include "cli/output.h"

#include <cstdio>

namespace tarvex::cli {

namespace {

// The lines go out in blocks of about this many bytes.
constexpr std::size_t kOutputBlock = std::size_t{1} << 16;

// UTF-8: the Persian digits U+06F0..U+06F9 are DB B0..B9, the Arabic-Indic U+0660..U+0669
// D9 A0..A9.
constexpr unsigned char kPersianDigitLead = 0xDB;
constexpr unsigned char kPersianDigitZero = 0xB0;
constexpr unsigned char kArabicDigitLead = 0xD9;
constexpr unsigned char kArabicDigitZero = 0xA0;
constexpr std::string_view kReplacement = "\\ufffd";
// The first code unit JSON lets stand unescaped.
constexpr unsigned char kFirstPlain = 0x20;

std::optional<Digits> readDigits(std::string_view word) {
    if (word == "latin")
        return Digits::Latin;
    if (word == "persian")
        return Digits::Persian;
    return std::nullopt;
}

// The length of the well-formed UTF-8 character at text[i] (RFC 3629: no overlong forms, no
// surrogates, nothing past U+10FFFF), or 0.
std::size_t characterLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    }
    return length;
}

void appendEscaped(std::string& out, unsigned char c) {
    switch (c) {
        case '"':
            out += "\\\"";
            return;
        case '\\':
            out += "\\\\";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        case '\b':
            out += "\\b";
            return;
        case '\f':
            out += "\\f";
            return;
        default:
            break;
    }
    constexpr char kHex[] = "0123456789abcdef";
    out += "\\u00";
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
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

void AppendText(std::string& out, std::string_view text, Digits digits, bool json) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c >= '0' && c <= '9' && digits == Digits::Persian) {
                out += static_cast<char>(kPersianDigitLead);
                out += static_cast<char>(kPersianDigitZero + (c - '0'));
            } else if (json && (c < kFirstPlain || c == '"' || c == '\\')) {
                appendEscaped(out, c);
            } else {
                out += static_cast<char>(c);
            }
            ++i;
            continue;
        }
        const std::size_t length = characterLength(text, i);
        if (length == 0) {
            // Not UTF-8: a JSON text must be, so such a byte stands as U+FFFD there.
            if (json)
                out += kReplacement;
            else
                out += static_cast<char>(c);
            ++i;
            continue;
        }
        if (length == 2 && digits == Digits::Latin) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if ((c == kPersianDigitLead && next >= kPersianDigitZero &&
                 next < kPersianDigitZero + 10) ||
                (c == kArabicDigitLead && next >= kArabicDigitZero &&
                 next < kArabicDigitZero + 10)) {
                out += static_cast<char>(
                    '0' + (next - (c == kPersianDigitLead ? kPersianDigitZero : kArabicDigitZero)));
                i += 2;
                continue;
            }
        }
        out.append(text.substr(i, length));
        i += length;
    }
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
    if (json_)
        out += '{';
    bool first = true;
    for (const Field& field : fields) {
        if (!first)
            out += json_ ? ',' : '\t';
        first = false;
        std::string_view text = field.text;
        if (format_ && field.date) {
            formatted_.clear();
            if (format_->write(formatted_, text, *field.date, english_))
                text = formatted_;
        }
        if (json_) {
            out += '"';
            out += field.name;
            out += "\":\"";
        }
        AppendText(out, text, digits_, json_);
        if (json_)
            out += '"';
    }
    if (json_)
        out += '}';
    out += '\n';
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
