// Cross conversion: one date typed into the field of its calendar, converted into the other two
// at once, with the weekday and a leap mark read from each row's own field.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calendar/reporter.h"

namespace tarvex {

// The calendar whose field holds the typed date; the values are the radio buttons' order.
enum class CrossMode { Shamsi = 0, Qamari = 1, Miladi = 2 };

struct CrossTexts {
    // The two fields that were not typed into get their dates; the typed field keeps its text.
    std::string shamsi;
    std::string qamari;
    std::string miladi;
    std::string weekday;
    std::string shamsiMark;
    std::string qamariMark;
    std::string miladiMark;
};

struct CrossOutcome {
    // Set when a check failed: the message is shown, then the marks, the two other fields and
    // the weekday are emptied (texts is then all empty but for the typed field).
    std::optional<std::string_view> failure;
    CrossTexts texts;
};

CrossOutcome RunCrossConversion(CrossMode mode, std::u16string_view typed, Reporter& reporter);

}  // namespace tarvex
