// The refusals of a date before the first Qamari day name that day: 18 July 622, 26 Tir of
// Shamsi year 1. A Qamari day offset moves the first day a day or two within the same month, and
// the text then names the day it moved to; with no offset it is the text as written.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "calendar/messages.h"
#include "calendar/range.h"

namespace tarvex::cal {

// A text that names a day of a month in two digits (shownDay), and the same text naming any
// other two-digit day of that month. The texts are made at compile time and live as long as the
// program, so a refusal can hold one as a view.
template <const std::string_view& kText, const std::string_view& kShownDay>
class DayNamedText {
  public:
    static constexpr int kFirstTwoDigitDay = 10;
    static constexpr int kLastDayOfAMonth = 31;

    // The text naming day (10..31); any other day keeps the day the text was written with.
    static constexpr std::string_view naming(int day) {
        if (day < kFirstTwoDigitDay || day > kLastDayOfAMonth)
            return kText;
        return {kTexts[static_cast<std::size_t>(day)].data(), kText.size()};
    }

  private:
    static constexpr std::size_t kDayAt = kText.find(kShownDay);
    static_assert(kShownDay.size() == 2 && kDayAt != std::string_view::npos);

    static constexpr auto kTexts = [] {
        std::array<std::array<char, kText.size()>, kLastDayOfAMonth + 1> texts{};
        for (int day = kFirstTwoDigitDay; day <= kLastDayOfAMonth; ++day) {
            auto& text = texts[static_cast<std::size_t>(day)];
            for (std::size_t i = 0; i < kText.size(); ++i) text[i] = kText[i];
            text[kDayAt] = static_cast<char>('0' + day / 10);
            text[kDayAt + 1] = static_cast<char>('0' + day % 10);
        }
        return texts;
    }();
};

inline constexpr std::string_view kDefaultFirstQamariMiladiDay = "18";
using BeforeQamariEpochText =
    DayNamedText<messages::kBeforeQamariEpoch, kDefaultFirstQamariMiladiDay>;

// The refusal of a Miladi date before the first Qamari day of a range, naming that day.
constexpr std::string_view beforeQamariEpoch(const Range& range) {
    return BeforeQamariEpochText::naming(range.firstQamariMiladiDate.day);
}

// The same under the rules in force.
inline std::string_view beforeQamariEpoch() {
    return beforeQamariEpoch(range());
}

// Under every offset and either Shamsi rule the first Qamari day stays a two-digit day of July
// and of Tir, as the texts name it.
constexpr bool firstQamariDayStaysInItsMonths() {
    constexpr int kJuly = 7;
    constexpr int kTir = 4;
    constexpr int kFirstTwoDigitDay = BeforeQamariEpochText::kFirstTwoDigitDay;
    for (const ShamsiRule* shamsi : {&kShamsiCycleRule, &kShamsiOfficialRule}) {
        for (int offset = -kQamariDayOffsetLimit; offset <= kQamariDayOffsetLimit; ++offset) {
            const Range r = rangeOf({shamsi, &kQamariCycleRule, offset});
            const Ymd miladi = r.firstQamariMiladiDate;
            const Ymd shamsiDate = r.firstQamariShamsiDate;
            if (miladi.month != kJuly || miladi.day < kFirstTwoDigitDay ||
                shamsiDate.month != kTir || shamsiDate.day < kFirstTwoDigitDay) {
                return false;
            }
        }
    }
    return true;
}
// Checked while compiling where the compiler folds the rules' addresses into constants; GCC
// building for AddressSanitizer does not, and the checks' tests hold the same under every rule
// and offset at run time.
#if !defined(__SANITIZE_ADDRESS__)
static_assert(firstQamariDayStaysInItsMonths());
static_assert(beforeQamariEpoch(kDefaultRange) == messages::kBeforeQamariEpoch);
#endif

}  // namespace tarvex::cal
