// The year day lists: every date of a Shamsi or a Miladi year, one coloured line a day, with
// the year's leap mark and, for a Shamsi year, its animal.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/language.h"

namespace tarvex {

struct ListLine {
    std::string text;
    int textColour;  // palette index
    int backColour;  // palette index
};

inline constexpr int kPaletteBlack = 0;
inline constexpr int kPaletteWhite = 1;
inline constexpr int kPaletteRed = 10;

// What one press of Enter changes; unset members leave the window as it was.
struct YearListOutcome {
    int animalClip = 0;                       // a clip to start, 0 to leave the animation
    std::optional<bool> leapYear;             // the field's leap colour (true) or white
    std::optional<std::string> leapLabel;     // the leap label's text
    std::optional<std::string> animalName;    // the animal button's text
    std::optional<std::string_view> message;  // a refused year; the list keeps its lines
    std::optional<std::vector<ListLine>> lines;
};

// The lines' texts, which the window's save writes.
std::vector<std::string> LineTexts(const std::vector<ListLine>& lines);

// The texts are English when the language's labels are.
YearListOutcome BuildShamsiYearList(std::u16string_view yearText, Language language);
YearListOutcome BuildMiladiYearList(std::u16string_view yearText);

}  // namespace tarvex
