// The quick way of a convert line: a date typed plainly in digits ("1403/01/01", in ASCII, Persian
// or Arabic-Indic digits, mixed as typed) is read by position, converted as a value by the plain
// conversion and written out as the five fields by hand; every other line is left to the model's
// conversion.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "commands/checks.h"
#include "commands/language.h"
#include "commands/plain_conversion.h"

namespace tarvex::cli {

class QuickConversion {
  public:
    // The most one line's output takes, with the room its fixed-size copies write past the end.
    static constexpr std::size_t kMaxLineBytes = 256;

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
    QuickConversion(Command command, Language language);

    // Writes the line's five fields and its line end at out (room for kMaxLineBytes) and returns
    // the end of what it wrote, or nullptr for a line it leaves to the model.
    char* convert(std::string_view line, char* out) const;

  private:
    PlainConversion plain_;
    std::array<Piece, 7> weekdays_;
    std::array<Piece, 12> months_;
    Piece leapMark_;
};

}  // namespace tarvex::cli
