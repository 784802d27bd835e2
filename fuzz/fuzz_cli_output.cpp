// Arbitrary bytes as a text tarvex-cli writes on standard output and as a --format FMT: a text
// made a JSON string holds no raw control character and reads back to the plain line's text
// (when the bytes are UTF-8), with the digits --digits asks for; a format that reads writes
// each calendar's date within the room it claims, the same from the date's text as from its
// fields.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calendar/rules.h"
#include "cli/date_format.h"
#include "cli/output.h"
#include "month/ics_export.h"

namespace {

using tarvex::Calendar;
using tarvex::cli::AppendText;
using tarvex::cli::DateFormat;
using tarvex::cli::Digits;

void check(bool holds, const char* property) {
    if (holds)
        return;
    std::fprintf(stderr, "broken: %s\n", property);
    std::abort();
}

// UTF-8 as the iCalendar writer checks a title (RFC 3629).
bool isUtf8(std::string_view text) {
    tarvex::month::YearlyDate date;
    date.title = std::string(text);
    return !text.empty() && tarvex::month::YearlyDateProblem(tarvex::cal::kDefaultRules, date) !=
                                tarvex::month::YearlyProblem::TitleNotUtf8;
}

void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The text a JSON string's inside stands for (RFC 8259, section 7).
std::string jsonDecoded(std::string_view inside) {
    std::string out;
    for (std::size_t i = 0; i < inside.size(); ++i) {
        const auto c = static_cast<unsigned char>(inside[i]);
        check(c >= 0x20, "a raw control character in a JSON string");
        check(c != '"', "an unescaped quote in a JSON string");
        if (c != '\\') {
            out += static_cast<char>(c);
            continue;
        }
        check(i + 1 < inside.size(), "a lone backslash ends a JSON string");
        const char next = inside[++i];
        switch (next) {
            case '"':
            case '\\':
            case '/':
                out += next;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                check(i + 4 < inside.size(), "a cut \\u escape");
                const std::string hex(inside.substr(i + 1, 4));
                char* end = nullptr;
                const auto code = static_cast<char32_t>(std::strtoul(hex.c_str(), &end, 16));
                check(end == hex.c_str() + 4, "a \\u escape of four hex digits");
                check(code < 0xD800 || code > 0xDFFF, "no surrogate escapes");
                appendUtf8(out, code);
                i += 4;
                break;
            }
            default:
                check(false, "an unknown JSON escape");
        }
    }
    return out;
}

bool hasAsciiDigit(std::string_view text) {
    return text.find_first_of("0123456789") != std::string_view::npos;
}

bool hasPersianOrArabicDigit(std::string_view text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if ((lead == 0xDB && next >= 0xB0 && next <= 0xB9) ||
            (lead == 0xD9 && next >= 0xA0 && next <= 0xA9)) {
            return true;
        }
    }
    return false;
}

void checkText(std::string_view text, Digits digits) {
    std::string json;
    AppendText(json, text, digits, true);
    const std::string decoded = jsonDecoded(json);
    check(isUtf8(decoded) || decoded.empty(), "a JSON string reads back as UTF-8");
    if (isUtf8(text)) {
        std::string plain;
        AppendText(plain, text, digits, false);
        check(decoded == plain, "a UTF-8 text reads back from JSON as the plain line has it");
    }
    if (digits == Digits::Persian)
        check(!hasAsciiDigit(decoded), "Persian digits leave no ASCII digit");
    if (digits == Digits::Latin)
        check(!hasPersianOrArabicDigit(decoded), "Latin digits leave no Persian digit");
}

void checkFormat(std::string_view spec, std::uint32_t seed) {
    std::string problem;
    const auto format = DateFormat::Read(spec, problem);
    if (!format) {
        check(!problem.empty(), "a refused format says why");
        return;
    }
    // A date of years 1 to 4000, months 1 to 12, days 1 to 29 (a day every month has).
    const int year = 1 + static_cast<int>(seed % 4000);
    const int month = 1 + static_cast<int>((seed / 4000) % 12);
    const int day = 1 + static_cast<int>((seed / 48000) % 29);
    const std::string written = std::to_string(year) + (month < 10 ? "/0" : "/") +
                                std::to_string(month) + (day < 10 ? "/0" : "/") +
                                std::to_string(day);
    for (const Calendar calendar : {Calendar::Shamsi, Calendar::Miladi, Calendar::Qamari}) {
        for (const bool english : {false, true}) {
            std::string fromText;
            check(format->write(fromText, written, calendar, english), "a written date reads");
            check(fromText.size() <= format->mostBytes(), "a date fits the room claimed");
            std::string fromFields(format->mostBytes(), '\0');
            char* const end =
                format->writeDate(fromFields.data(), year, month, day, calendar, english);
            fromFields.resize(static_cast<std::size_t>(end - fromFields.data()));
            check(fromText == fromFields, "the text and the fields give one date");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4)
        return 0;
    const std::uint32_t seed = static_cast<std::uint32_t>(data[0]) << 16 |
                               static_cast<std::uint32_t>(data[1]) << 8 | data[2];
    const Digits digits = data[3] % 3 == 0   ? Digits::AsWritten
                          : data[3] % 3 == 1 ? Digits::Latin
                                             : Digits::Persian;
    const std::string_view rest(reinterpret_cast<const char*>(data + 4), size - 4);
    checkText(rest, digits);
    checkFormat(rest.substr(0, rest.find('\0')), seed);
    return 0;
}
