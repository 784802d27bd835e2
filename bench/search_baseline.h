// The older search method of inverting the Shamsi-to-Miladi conversion, kept here only as the
// baseline the engine's direct Miladi-to-Shamsi conversion is measured against.
#pragma once

#include <string>

namespace tarvex::bench {

// Tries every Shamsi date of years 1 to 475 in order, writes its Miladi date with snprintf and
// compares the text with the given date's; the first match, written "%d/%.2d/%.2d", or the
// empty text when none matches.
std::string SearchMiladiToShamsi(int year, int month, int day);

}  // namespace tarvex::bench
