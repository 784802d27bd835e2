// The three check lists of cross conversion and the chain of engine operations of each mode.
#include "commands/cross_conversion.h"

#include "calendar/day_count.h"
#include "calendar/messages.h"
#include "calendar/shamsi.h"
#include "commands/command_texts.h"
#include "commands/cross_texts.h"
#include "commands/date_entry.h"

namespace tarvex {

namespace {

namespace text = cross_texts;
namespace common = command_texts;

constexpr int kLastShamsiYear = 4000;
constexpr int kLastQamariYear = 4123;

std::optional<std::string_view> checkShamsi(std::u16string_view s, const DateTriple& d) {
    if (s.empty())
        return text::kEnterShamsi;
    if (!HasDateSlashes(s))
        return common::kBadFormat;
    if (d.year < 1)
        return common::kInputWrong;
    if (d.year > kLastShamsiYear)
        return text::kShamsiAfter4000;
    if (d.month == 12 && d.day == 30 && !CShamsi::IsShamsiLeap(d.year)) {
        return messages::kShamsiNotLeap;
    }
    if (d.month > 12 || d.day > 31)
        return common::kDateWrong;
    return std::nullopt;
}

std::optional<std::string_view> checkQamari(std::u16string_view s, const DateTriple& d) {
    if (s.empty())
        return text::kEnterQamari;
    if (!HasDateSlashes(s))
        return common::kBadFormat;
    if (d.month > 12 || d.day > 31)
        return text::kQamariFieldsWrong;
    if (d.year < 1 || d.year > kLastQamariYear)
        return text::kQamariAfter4123;
    if (d.year == kLastQamariYear && ((d.month == 6 && d.day >= 4) || d.month >= 7)) {
        return text::kQamariAfterShamsi4000;
    }
    return std::nullopt;
}

std::optional<std::string_view> checkMiladi(std::u16string_view s, const DateTriple& d) {
    if (s.empty())
        return text::kEnterMiladi;
    if (!HasDateSlashes(s))
        return common::kBadFormat;
    if (d.month > 12 || d.day > 31)
        return text::kQamariFieldsWrong;
    if (d.year > 4622)
        return text::kMiladiAfterShamsi4000;
    if (d.year == 4622 && ((d.month == 3 && d.day >= 20) || d.month >= 4)) {
        return text::kMiladiAfterShamsi4000;
    }
    if (d.year < 622)
        return text::kMiladiBefore622;
    if (d.year == 622 && ((d.month == 3 && d.day <= 21) || d.month <= 2)) {
        return text::kMiladiBeforeShamsi1;
    }
    if (d.month == 2 && d.day == 29 && !CShamsi::IsMiladiLeap(d.year)) {
        return messages::kMiladiNotLeap;
    }
    return std::nullopt;
}

// The Qamari field of a Miladi date: the placeholder before the first Qamari day.
std::string qamariOf(CShamsi& engine, const DateTriple& miladi) {
    if (cal::daysFromMiladi(miladi.year, miladi.month, miladi.day) <= cal::kQamariDaysBeforeEpoch) {
        return std::string(text::kQamariPlaceholder);
    }
    return engine.MiladiToQamari(miladi.year, miladi.month, miladi.day);
}

std::string weekdayOf(const CShamsi& engine, const std::string& shamsi) {
    if (shamsi.empty())
        return {};
    const DateTriple d = ReadDateText(shamsi);
    return std::string(engine.ShamsiWeekday(d.year, d.month, d.day, true, true).text);
}

std::string mark(bool leap) {
    return leap ? std::string(common::kLeapMark) : std::string();
}

}  // namespace

CrossOutcome RunCrossConversion(CrossMode mode, std::u16string_view typed, Reporter& reporter) {
    const DateTriple d = ReadDateText(typed);
    CrossOutcome outcome;
    switch (mode) {
        case CrossMode::Shamsi:
            outcome.failure = checkShamsi(typed, d);
            break;
        case CrossMode::Qamari:
            outcome.failure = checkQamari(typed, d);
            break;
        case CrossMode::Miladi:
            outcome.failure = checkMiladi(typed, d);
            break;
    }
    if (outcome.failure)
        return outcome;

    CShamsi engine(reporter);
    CrossTexts& t = outcome.texts;
    // Each row's year is read from the row's own field: the typed text or the engine's text.
    int shamsiYear = 0, qamariYear = 0, miladiYear = 0;
    switch (mode) {
        case CrossMode::Shamsi:
            t.miladi = engine.ShamsiToMiladi(d.year, d.month, d.day);
            t.qamari = qamariOf(engine, ReadDateText(t.miladi));
            t.weekday = std::string(engine.ShamsiWeekday(d.year, d.month, d.day, true, true).text);
            shamsiYear = d.year;
            qamariYear = ReadDateText(t.qamari).year;
            miladiYear = ReadDateText(t.miladi).year;
            break;
        case CrossMode::Qamari: {
            t.miladi = engine.QamariToMiladi(d.year, d.month, d.day);
            const DateTriple miladi = ReadDateText(t.miladi);
            t.shamsi = engine.MiladiToShamsi(miladi.year, miladi.month, miladi.day);
            t.weekday = weekdayOf(engine, t.shamsi);
            shamsiYear = ReadDateText(t.shamsi).year;
            qamariYear = d.year;
            miladiYear = miladi.year;
            break;
        }
        case CrossMode::Miladi:
            t.shamsi = engine.MiladiToShamsi(d.year, d.month, d.day);
            t.qamari = qamariOf(engine, d);
            t.weekday = weekdayOf(engine, t.shamsi);
            shamsiYear = ReadDateText(t.shamsi).year;
            qamariYear = ReadDateText(t.qamari).year;
            miladiYear = d.year;
            break;
    }
    t.shamsiMark = mark(CShamsi::IsShamsiLeap(shamsiYear) != 0);
    t.qamariMark = mark(CShamsi::IsQamariLeap(qamariYear));
    t.miladiMark = mark(CShamsi::IsMiladiLeap(miladiYear) != 0);
    return outcome;
}

}  // namespace tarvex
