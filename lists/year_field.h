// The year field of the list windows: the text is copied into the lines as typed, and read as a
// year from its leading digits (blanks skipped; Persian and Arabic-Indic digits count).
#pragma once

#include <string_view>

namespace tarvex {

// 0 when the text starts with no digit; a very long number reads as the largest int.
int ReadYearField(std::u16string_view text);

}  // namespace tarvex
