// Arbitrary bytes as an event's title in an iCalendar file: each folded line is at most 75
// octets and ends in CR LF, unfolding gives back the line, a fold of UTF-8 text never begins a
// piece inside a character, and unescaping the value gives the title with its line ends made LF
// and the other control characters but the tab left out.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "month/ics_export.h"

namespace {

void check(bool holds, const char* property) {
    if (holds)
        return;
    std::fprintf(stderr, "broken: %s\n", property);
    std::abort();
}

bool isUtf8(std::string_view text) {
    tarvex::month::YearlyDate date;
    date.title = std::string(text);
    return !text.empty() && tarvex::month::YearlyDateProblem(tarvex::cal::kDefaultRules, date) !=
                                tarvex::month::YearlyProblem::TitleNotUtf8;
}

// The title as the escaped value must read back: CR LF and CR as LF, controls but the tab gone.
std::string expectedTitle(std::string_view title) {
    std::string out;
    for (std::size_t i = 0; i < title.size(); ++i) {
        const auto c = static_cast<unsigned char>(title[i]);
        if (c == '\r') {
            if (i + 1 < title.size() && title[i + 1] == '\n')
                ++i;
            out += '\n';
        } else if (c == '\n' || c == '\t' || (c >= 0x20 && c != 0x7F)) {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string unescaped(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            out += value[i];
            continue;
        }
        check(i + 1 < value.size(), "a lone backslash ends the value");
        const char next = value[++i];
        check(next == '\\' || next == ';' || next == ',' || next == 'n', "an unknown escape");
        out += next == 'n' ? '\n' : next;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view title(reinterpret_cast<const char*>(data), size);
    const std::string value = tarvex::month::EscapeIcsText(title);
    check(value.find_first_of("\r\n") == std::string::npos, "a line end left in the value");
    check(unescaped(value) == expectedTitle(title), "the value reads back as the title");

    const std::string line = "SUMMARY:" + value;
    const std::string folded = tarvex::month::FoldIcsLine(line);
    std::string unfolded;
    std::size_t start = 0;
    while (start < folded.size()) {
        const std::size_t end = folded.find("\r\n", start);
        check(end != std::string::npos, "every piece ends in CR LF");
        const std::string_view piece(folded.data() + start, end - start);
        check(piece.size() <= 75, "a piece is at most 75 octets");
        if (start > 0) {
            check(!piece.empty() && piece.front() == ' ', "a folded piece begins with a blank");
            check(piece.size() > 1, "a folded piece carries something");
            if (isUtf8(title))
                check((static_cast<unsigned char>(piece[1]) & 0xC0) != 0x80,
                      "a fold splits a character");
            unfolded += piece.substr(1);
        } else {
            unfolded += piece;
        }
        start = end + 2;
    }
    check(unfolded == line, "unfolding gives back the line");
    return 0;
}
