// How tarvex-cli reads a date word. By default leniently: a date written Y/M/D or Y-M-D, with one
// or two digits of month and day in ASCII, Persian or Arabic-Indic digits (mixed as typed), is
// first written out as Y/MM/DD, which the reading by position takes field by field. With --strict,
// and for every word not of that shape, the word goes as typed, to be read by position and checked
// as the windows read and check it: the same checks refuse what is not a date, or a field out of
// its range, with the same messages.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvex::cli {

// The word as Y/MM/DD, when it is a lenient date: year digits, a separator ("/" or "-"), one or
// two month digits, the same separator, one or two day digits, and nothing else. The digits are
// kept as typed; a field of one digit gets a zero of its digit's kind before it.
std::optional<std::u16string> LenientDateText(std::u16string_view word);

// The text a command hands its model for a date word (UTF-8 from the command line or a line).
std::u16string DateInput(std::string_view word, bool strict);

}  // namespace tarvex::cli
