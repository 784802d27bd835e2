// The quick way of a convert line: a date typed plainly in ASCII digits ("1403/01/01") that names
// a real day of the range goes from its fields to the day count and out as the five fields, with
// no text made and read back; every other line is left to the model's conversion.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "commands/checks.h"
#include "commands/language.h"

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
    enum class Calendar { Shamsi, Miladi, Qamari };

    // Days from which the Shamsi weekday of the leap list stands this many weekdays after the
    // day count's weekday (the list and the year starts part in a few years).
    struct WeekdayShift {
        std::int64_t from;
        int shift;
    };

    bool isLeap(Calendar calendar, std::int64_t year) const;
    int weekdayShiftAt(std::int64_t absolute) const;

    Calendar input_;
    Calendar result_;
    bool englishWeekday_;
    std::int64_t firstDay_;
    std::int64_t lastDay_;
    std::array<Piece, 7> weekdays_;
    std::array<Piece, 12> shamsiMonths_;
    std::array<Piece, 12> miladiMonths_;
    std::array<Piece, 12> qamariMonths_;
    Piece leapMark_;
    std::vector<bool> shamsiLeap_;  // by year, 0 to the last year of the range
    std::vector<WeekdayShift> weekdayShifts_;
    // The days whose Shamsi date is a 30 Esfand outside the leap list: the engine names no
    // weekday for them, so they go to the model.
    std::vector<std::int64_t> missingEsfand30_;
};

}  // namespace tarvex::cli
