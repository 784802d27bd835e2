// The lenient reading of a date word, and the choice between it and the reading by position.
#include "cli/date_input.h"

#include "commands/date_entry.h"

namespace tarvex::cli {

namespace {

// The zero of the kind of digit a unit is: ASCII, Persian or Arabic-Indic.
char16_t zeroOf(char16_t digit) {
    return static_cast<char16_t>(digit - DigitValue(digit));
}

// The run of digits from start: its end.
std::size_t digitsEnd(std::u16string_view word, std::size_t start) {
    while (start < word.size() && DigitValue(word[start]) >= 0) ++start;
    return start;
}

bool isSeparator(char16_t unit) {
    return unit == u'/' || unit == u'-';
}

// A month or day field of one or two digits, written as two.
bool appendTwoDigits(std::u16string& out, std::u16string_view field) {
    if (field.empty() || field.size() > 2)
        return false;
    if (field.size() == 1)
        out += zeroOf(field.front());
    out += field;
    return true;
}

}  // namespace

std::optional<std::u16string> LenientDateText(std::u16string_view word) {
    const std::size_t yearEnd = digitsEnd(word, 0);
    if (yearEnd == 0 || yearEnd == word.size() || !isSeparator(word[yearEnd]))
        return std::nullopt;
    const char16_t separator = word[yearEnd];
    const std::size_t monthEnd = digitsEnd(word, yearEnd + 1);
    if (monthEnd == word.size() || word[monthEnd] != separator)
        return std::nullopt;
    const std::size_t dayEnd = digitsEnd(word, monthEnd + 1);
    if (dayEnd != word.size())
        return std::nullopt;
    std::u16string text(word.substr(0, yearEnd));
    text += u'/';
    if (!appendTwoDigits(text, word.substr(yearEnd + 1, monthEnd - yearEnd - 1)))
        return std::nullopt;
    text += u'/';
    if (!appendTwoDigits(text, word.substr(monthEnd + 1)))
        return std::nullopt;
    return text;
}

std::u16string DateInput(std::string_view word, bool strict) {
    std::u16string typed = Utf8ToUtf16(word);
    if (!strict) {
        if (auto lenient = LenientDateText(typed))
            return *std::move(lenient);
    }
    return typed;
}

}  // namespace tarvex::cli
