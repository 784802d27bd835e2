// The quick way of a convert line: a date typed plainly in digits ("1403/01/01", in ASCII, Persian
// or Arabic-Indic digits, mixed as typed) is read by position, converted as a value by the plain
// conversion and written out as the five fields by hand, tab-separated or as a JSON object, with
// the result formatted and the digits Persian when asked; every other line is left to the model's
// conversion.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cli/date_format.h"
#include "commands/checks.h"
#include "commands/language.h"
#include "commands/plain_conversion.h"

namespace tarvex::cli {

// The names of a convert line's five fields, as its JSON members.
inline constexpr std::array<std::string_view, 5> kConvertFieldNames = {
    "result", "weekday", "input_leap", "result_leap", "balloon"};

// How the quick line is written, as --json, --digits persian and --format ask.
struct QuickStyle {
    bool json = false;
    bool persianDigits = false;
    const DateFormat* format = nullptr;  // the result's format, or none
    bool english = false;                // weekday names of the format in English
};

class QuickConversion {
  public:
    // The most one line's output takes, with the room its fixed-size copies write past the end
    // and the room its digits take when they are written Persian.
    static constexpr std::size_t kMaxLineBytes = 2048;
    // The most bytes of a format the quick line takes.
    static constexpr std::size_t kMaxFormattedBytes = 256;

    // A name or mark padded to a fixed size, so that it is copied in one fixed-size move; size
    // says how much of it counts.
    static constexpr std::size_t kPieceBytes = 32;
    struct Piece {
        std::array<char, kPieceBytes> bytes;
        std::size_t size;
        static Piece of(std::string_view text) {
            Piece piece{};
            text.copy(piece.bytes.data(), text.size());
            piece.size = text.size();
            return piece;
        }
    };

    // Reads the rules in force and their range: make it after they are set.
    QuickConversion(Command command, Language language, const QuickStyle& style = {});

    // Writes the line's five fields and its line end at out (room for kMaxLineBytes) and returns
    // the end of what it wrote, or nullptr for a line it leaves to the model (every line, under
    // a format too long for the line or with text of its own that JSON escapes).
    char* convert(std::string_view line, char* out) const;

  private:
    // The texts before the first field, between the fields and after the last, line end
    // included: tabs, or the JSON object's members.
    static constexpr std::size_t kJoints = 6;
    PlainConversion plain_;
    QuickStyle style_;
    Calendar resultCalendar_;
    std::array<Piece, kJoints> joints_;
    // The format, if any, is one the quick line writes.
    bool formatFits_;
    std::array<Piece, 7> weekdays_;
    std::array<Piece, 12> months_;
    Piece leapMark_;
};

}  // namespace tarvex::cli
