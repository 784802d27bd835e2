// The three check lists of cross conversion and the chain of engine operations of each mode.
#include "commands/cross_conversion.h"

#include "calendar/date_text.h"
#include "calendar/day_count.h"
#include "calendar/messages.h"
#include "calendar/range.h"
#include "calendar/shamsi.h"
#include "commands/command_texts.h"
#include "commands/cross_texts.h"
#include "commands/date_entry.h"

namespace tarvex {

namespace {

namespace text = cross_texts;
namespace common = command_texts;

std::optional<std::string_view> checkShamsi(std::u16string_view s, const DateTriple& d) {
    if (s.empty())
        return text::kEnterShamsi;
    if (!HasDateSlashes(s))
        return common::kBadFormat;
    if (d.year < cal::kFirstShamsiYear)
        return common::kInputWrong;
    if (d.year > cal::kLastShamsiYear)
        return text::kShamsiAfter4000;
    if (cal::isMissingEsfand30(d.year, d.month, d.day))
        return messages::kShamsiNotLeap;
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
    if (d.year < cal::range().firstQamariYear || d.year > cal::range().lastQamariYear)
        return text::kQamariAfter4123;
    if (WholeDate(d) > cal::range().lastQamariDate)
        return text::kQamariAfterShamsi4000;
    return std::nullopt;
}

std::optional<std::string_view> checkMiladi(std::u16string_view s, const DateTriple& d) {
    if (s.empty())
        return text::kEnterMiladi;
    if (!HasDateSlashes(s))
        return common::kBadFormat;
    if (d.month > 12 || d.day > 31)
        return text::kQamariFieldsWrong;
    if (WholeDate(d) > cal::range().lastMiladiDate)
        return text::kMiladiAfterShamsi4000;
    if (d.year < cal::range().firstMiladiYear)
        return text::kMiladiBefore622;
    if (WholeDate(d) < cal::range().firstMiladiDate)
        return text::kMiladiBeforeShamsi1;
    if (cal::isMissingFebruary29(d.year, d.month, d.day))
        return messages::kMiladiNotLeap;
    return std::nullopt;
}

// The Qamari row of a Miladi date: its date, or the placeholder before the first Qamari day
// (which shows year 0, as an empty row does).
struct QamariRow {
    std::string text;
    std::int64_t year = 0;
};
QamariRow qamariOf(CShamsi& engine, const cal::Ymd& miladi) {
    if (cal::daysFromMiladi(miladi.year, miladi.month, miladi.day) < cal::range().firstQamariDay)
        return {std::string(text::kQamariPlaceholder)};
    const auto qamari =
        engine.MiladiToQamariDate(static_cast<int>(miladi.year), miladi.month, miladi.day);
    return qamari ? QamariRow{cal::formatDate(*qamari), qamari->year} : QamariRow{};
}

// The Shamsi row of a Miladi date, and its weekday; both empty when the engine refused it.
void shamsiOf(CShamsi& engine, const cal::Ymd& miladi, CrossTexts& t, std::int64_t& year) {
    const auto shamsi =
        engine.MiladiToShamsiDate(static_cast<int>(miladi.year), miladi.month, miladi.day);
    if (!shamsi)
        return;
    t.shamsi = cal::formatDate(*shamsi);
    t.weekday = std::string(
        engine.ShamsiWeekday(static_cast<int>(shamsi->year), shamsi->month, shamsi->day).text);
    year = shamsi->year;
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
    // Each row's leap mark goes by the year its field shows; an empty field shows year 0.
    std::int64_t shamsiYear = 0, qamariYear = 0, miladiYear = 0;
    switch (mode) {
        case CrossMode::Shamsi: {
            const auto miladi = engine.ShamsiToMiladiDate(d.year, d.month, d.day);
            t.weekday = std::string(engine.ShamsiWeekday(d.year, d.month, d.day).text);
            shamsiYear = d.year;
            if (!miladi)
                break;
            t.miladi = cal::formatDate(*miladi);
            miladiYear = miladi->year;
            QamariRow qamari = qamariOf(engine, *miladi);
            t.qamari = std::move(qamari.text);
            qamariYear = qamari.year;
            break;
        }
        case CrossMode::Qamari: {
            const auto miladi = engine.QamariToMiladiDate(d.year, d.month, d.day);
            t.miladi = cal::formatDate(*miladi);
            miladiYear = miladi->year;
            qamariYear = d.year;
            shamsiOf(engine, *miladi, t, shamsiYear);
            break;
        }
        case CrossMode::Miladi: {
            const cal::Ymd miladi = WholeDate(d);
            miladiYear = d.year;
            shamsiOf(engine, miladi, t, shamsiYear);
            QamariRow qamari = qamariOf(engine, miladi);
            t.qamari = std::move(qamari.text);
            qamariYear = qamari.year;
            break;
        }
    }
    t.shamsiMark = mark(cal::isShamsiListLeap(shamsiYear));
    t.qamariMark = mark(cal::isQamariLeap(qamariYear));
    t.miladiMark = mark(cal::isGregorianLeap(miladiYear));
    return outcome;
}

}  // namespace tarvex
