// Arbitrary bytes as a typed date: read as UTF-8 and as raw UTF-16 units, through the reading
// rule, the slash test and all six conversions in both languages. A reading never holds more
// than its piece of the text can, and a date converted and converted back converts to the same
// result again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calendar/reporter.h"
#include "commands/conversions.h"
#include "commands/language.h"

namespace {

struct RoundTrip {
    tarvex::Command there;
    tarvex::Command back;
};

constexpr RoundTrip kRoundTrips[] = {
    {tarvex::Command::ShamsiToMiladi, tarvex::Command::MiladiToShamsi},
    {tarvex::Command::MiladiToShamsi, tarvex::Command::ShamsiToMiladi},
    {tarvex::Command::ShamsiToQamari, tarvex::Command::QamariToShamsi},
    {tarvex::Command::MiladiToQamari, tarvex::Command::QamariToMiladi},
    {tarvex::Command::QamariToShamsi, tarvex::Command::ShamsiToQamari},
    {tarvex::Command::QamariToMiladi, tarvex::Command::MiladiToQamari},
};

// The largest number a piece of that many units can spell (a sign takes a unit).
constexpr long long kPieceLimits[] = {0,     9,      99,      999,      9999,
                                      99999, 999999, 9999999, 99999999, 999999999};

void check(bool holds) {
    if (!holds)
        std::abort();
}

long long limitOf(std::size_t units) {
    return units < std::size(kPieceLimits) ? kPieceLimits[units] : -1;
}

bool fits(long long value, std::size_t units) {
    const long long limit = limitOf(units);
    return limit < 0 || (value <= limit && value >= -limit);
}

// Day from the last two units, month from the two at n-5 (or the first two of a shorter text),
// year from the first n-6: no field has more digits than its piece has units.
void checkReading(std::u16string_view text) {
    const tarvex::DateTriple date = tarvex::ReadDateText(text);
    const std::size_t n = text.size();
    const std::size_t pairUnits = std::min<std::size_t>(n, 2);
    const std::size_t yearUnits = n > 6 ? n - 6 : 0;
    check(fits(date.day, pairUnits) && fits(date.month, pairUnits) && fits(date.year, yearUnits));
}

void exercise(std::u16string_view text) {
    tarvex::SilentReporter reporter;
    checkReading(text);
    (void)tarvex::HasDateSlashes(text);
    for (const RoundTrip& trip : kRoundTrips) {
        for (int stored : {0, 1}) {
            const tarvex::Language language = tarvex::Language::fromSetting(stored);
            const auto outcome = tarvex::RunConversion(trip.there, text, language, reporter);
            if (outcome.failure || outcome.texts.result.empty() || stored != 0)
                continue;
            const tarvex::DateTriple result = tarvex::ReadDateText(outcome.texts.result);
            const auto back = tarvex::ConvertCheckedDate(trip.back, result, language, reporter);
            if (back.result.empty())
                continue;
            // A typed day past its month's end is carried into the next month, so the way back
            // may land on another spelling of the date; that one converts to the same result.
            // The engine may refuse it (in the early Shamsi years a year can start a day later
            // than its leap mark says, so 30 Esfand comes back for a year without one).
            const tarvex::DateTriple date = tarvex::ReadDateText(back.result);
            const std::string again =
                tarvex::ConvertCheckedDate(trip.there, date, language, reporter).result;
            check(again.empty() || again == outcome.texts.result);
        }
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    exercise(tarvex::Utf8ToUtf16(bytes));
    std::u16string units(size / 2, u'\0');
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        units[i / 2] = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    }
    exercise(units);
    return 0;
}
