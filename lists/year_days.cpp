// Building the year day lists.
#include "lists/year_days.h"

#include "calendar/animal.h"
#include "calendar/date_text.h"
#include "calendar/day_count.h"
#include "calendar/names.h"
#include "calendar/range.h"
#include "calendar/shamsi.h"
#include "commands/command_texts.h"
#include "commands/date_entry.h"
#include "lists/list_texts.h"
#include "lists/year_field.h"

namespace tarvex {

namespace {

// The Miladi year list starts at year 100.
constexpr int kFirstListedMiladiYear = 100;
constexpr std::string_view kFourBlanks = "    ";
constexpr std::string_view kFriday = names::kShamsiWeekdaysPersian[6];

// "%s    %s/%.2d/%.2d", or without the leading zeros.
std::string dayLine(std::string_view weekday, const std::string& yearText, int month, int day,
                    bool twoDigits) {
    std::string line(weekday);
    line += kFourBlanks;
    line += yearText;
    line += cal::formatMonthDay(month, day, twoDigits);
    return line;
}

}  // namespace

std::vector<std::string> LineTexts(const std::vector<ListLine>& lines) {
    std::vector<std::string> texts;
    texts.reserve(lines.size());
    for (const ListLine& line : lines) texts.push_back(line.text);
    return texts;
}

YearListOutcome BuildShamsiYearList(std::u16string_view yearText, Language language) {
    const int year = ReadYearField(yearText);
    YearListOutcome outcome;
    // The animal starts before the year is tested: years -5 to 4001 have one.
    outcome.animalClip = CAnimal().GetAnimalClip(year);
    const bool leap = CShamsi::IsShamsiLeap(year) != 0;
    const bool english = language.englishLabels();
    const bool inRange = year >= cal::kFirstShamsiYear && year <= cal::kLastShamsiYear;
    if (english) {
        outcome.leapYear = leap;
        outcome.leapLabel = leap ? std::string(list_texts::kLeapYearEnglish) : std::string();
        if (!inRange) {
            outcome.message = list_texts::kIncorrectYearEnglish;
            return outcome;
        }
    } else {
        if (!inRange) {
            outcome.message = command_texts::kDateWrong;
            return outcome;
        }
        outcome.leapYear = leap;
        outcome.leapLabel = leap ? std::string(list_texts::kLeapWord) : std::string();
        outcome.animalName = CAnimal().GetAnimalName(year);
    }
    const std::string typed = Utf16ToUtf8(yearText);
    const std::string_view friday = english ? list_texts::kFridayEnglish : kFriday;
    SilentReporter quiet;
    const CShamsi engine(quiet);
    std::vector<ListLine> lines;
    lines.reserve(366);
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= cal::shamsiMonthLength(year, month); ++day) {
            const std::string_view weekday =
                engine.ShamsiWeekday(year, month, day, true, !english).text;
            lines.push_back({dayLine(weekday, typed, month, day, !english),
                             weekday == friday ? kPaletteRed : kPaletteBlack, kPaletteWhite});
        }
    }
    outcome.lines = std::move(lines);
    return outcome;
}

YearListOutcome BuildMiladiYearList(std::u16string_view yearText) {
    const int year = ReadYearField(yearText);
    YearListOutcome outcome;
    if (year < kFirstListedMiladiYear || year > cal::range().lastMiladiYear) {
        outcome.message = command_texts::kDateWrong;
        return outcome;
    }
    const bool leap = CShamsi::IsMiladiLeap(year) != 0;
    outcome.leapYear = leap;
    outcome.leapLabel = leap ? std::string(list_texts::kLeapWord) : std::string();
    const std::string typed = Utf16ToUtf8(yearText);
    SilentReporter quiet;
    const CShamsi engine(quiet);
    std::vector<ListLine> lines;
    lines.reserve(366);
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= cal::miladiMonthLength(year, month); ++day) {
            lines.push_back({dayLine(engine.MiladiWeekdayName(year, month, day, true, true).text,
                                     typed, month, day, true),
                             kPaletteBlack, kPaletteWhite});
        }
    }
    outcome.lines = std::move(lines);
    return outcome;
}

}  // namespace tarvex
