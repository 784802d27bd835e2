// The six check lists, each in its own order with its own texts.
#include "commands/checks.h"

#include "calendar/day_count.h"
#include "calendar/first_qamari_day_texts.h"
#include "calendar/range.h"
#include "commands/command_texts.h"

namespace tarvex {

namespace {

namespace text = command_texts;

bool monthOrDayTooLarge(const DateTriple& d) {
    return d.month > 12 || d.day > 31;
}
bool isMissingEsfand30(const DateTriple& d) {
    return cal::isMissingEsfand30(d.year, d.month, d.day);
}
bool isMissingFebruary29(const DateTriple& d) {
    return cal::isMissingFebruary29(d.year, d.month, d.day);
}
// After 19 March 4622, the last day of Shamsi year 4000.
bool isMiladiAfterShamsi4000(const DateTriple& d) {
    return WholeDate(d) > cal::range().lastMiladiDate;
}
// After 3 Jumada al-Thani 4123, the same last day.
bool isQamariAfterShamsi4000(const DateTriple& d) {
    return WholeDate(d) > cal::range().lastQamariDate;
}

// The refusals before the first Qamari day name that day as the Qamari day offset places it.
using BeforeQamariStartText =
    cal::DayNamedText<text::kBeforeQamariStart, text::kBeforeQamariStartShownDay>;
std::string_view beforeQamariStart() {
    return BeforeQamariStartText::naming(cal::range().firstQamariShamsiDate.day);
}

std::optional<CheckFailure> fail(std::string_view message, unsigned emptied = kResultFields) {
    return CheckFailure{message, emptied};
}

std::optional<CheckFailure> checkShamsiToMiladi(std::u16string_view s, const DateTriple& d,
                                                Language language) {
    if (s.empty())
        return fail(text::kEnterDateWithStop);
    if (d.year < cal::kFirstShamsiYear)
        return fail(text::kInputWrong);
    if (!HasDateSlashes(s))
        return fail(text::kBadFormat);
    if (isMissingEsfand30(d))
        return fail(messages::kShamsiNotLeap);
    if (monthOrDayTooLarge(d))
        return fail(text::kDateWrong);
    if (d.year > cal::kLastShamsiYear) {
        return fail(language.englishCommands() ? std::string_view() : text::kAfterShamsi4000);
    }
    return std::nullopt;
}

std::optional<CheckFailure> checkMiladiToShamsi(std::u16string_view s, const DateTriple& d) {
    if (s.empty())
        return fail(text::kEnterDate, 0);
    if (!HasDateSlashes(s))
        return fail(text::kBadFormat);
    if (isMissingFebruary29(d))
        return fail(messages::kMiladiNotLeap);
    if (d.year < cal::range().firstMiladiYear)
        return fail(text::kBeforeMiladi622);
    if (WholeDate(d) < cal::range().firstMiladiDate)
        return fail(text::kBeforeShamsi1);
    if (monthOrDayTooLarge(d))
        return fail(text::kDateWrong);
    if (isMiladiAfterShamsi4000(d))
        return fail(text::kAfterShamsi4000Short);
    return std::nullopt;
}

std::optional<CheckFailure> checkShamsiToQamari(std::u16string_view s, const DateTriple& d,
                                                Language language) {
    if (s.empty())
        return fail(text::kEnterDate, 0);
    if (!HasDateSlashes(s))
        return fail(text::kBadFormat);
    if (monthOrDayTooLarge(d))
        return fail(text::kDateWrong);
    if (isMissingEsfand30(d))
        return fail(messages::kShamsiNotLeap);
    if (WholeDate(d) < cal::range().firstQamariShamsiDate)
        return fail(beforeQamariStart());
    if (d.year > cal::kLastShamsiYear) {
        return fail(
            language.englishCommands() ? text::kIncorrectDateEnglish : text::kAfterShamsi4000,
            kInputField | kResultFields);
    }
    return std::nullopt;
}

std::optional<CheckFailure> checkMiladiToQamari(std::u16string_view s, const DateTriple& d) {
    if (s.empty())
        return fail(text::kEnterDate, 0);
    if (!HasDateSlashes(s))
        return fail(text::kBadFormat);
    if (monthOrDayTooLarge(d))
        return fail(text::kDateWrong);
    if (isMiladiAfterShamsi4000(d))
        return fail(text::kAfterShamsi4000Short);
    if (isMissingFebruary29(d))
        return fail(messages::kMiladiNotLeap);
    if (d.year < cal::range().firstMiladiYear)
        return fail(text::kInputBeforeMiladi622);
    if (WholeDate(d) < cal::range().firstQamariMiladiDate)
        return fail(cal::beforeQamariEpoch());
    return std::nullopt;
}

std::optional<CheckFailure> checkQamari(std::u16string_view s, const DateTriple& d) {
    if (s.empty())
        return fail(text::kEnterDate, 0);
    if (!HasDateSlashes(s))
        return fail(text::kBadFormat);
    if (d.year < cal::range().firstQamariYear)
        return fail(text::kDateWrong);
    if (monthOrDayTooLarge(d))
        return fail(text::kDateWrong);
    if (isQamariAfterShamsi4000(d))
        return fail(text::kAfterShamsi4000Short);
    return std::nullopt;
}

}  // namespace

DateCheck CheckDateText(std::u16string_view text, Command command, Language language) {
    DateCheck check;
    check.date = ReadDateText(text);
    switch (command) {
        case Command::ShamsiToMiladi:
            check.failure = checkShamsiToMiladi(text, check.date, language);
            break;
        case Command::MiladiToShamsi:
            check.failure = checkMiladiToShamsi(text, check.date);
            break;
        case Command::ShamsiToQamari:
            check.failure = checkShamsiToQamari(text, check.date, language);
            break;
        case Command::MiladiToQamari:
            check.failure = checkMiladiToQamari(text, check.date);
            break;
        case Command::QamariToShamsi:
        case Command::QamariToMiladi:
            check.failure = checkQamari(text, check.date);
            break;
    }
    return check;
}

}  // namespace tarvex
