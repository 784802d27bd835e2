// Building the all-dates table and its save lines.
#include "lists/all_dates.h"

#include "calendar/animal.h"
#include "calendar/date_text.h"
#include "calendar/day_count.h"
#include "calendar/names.h"
#include "calendar/range.h"
#include "calendar/shamsi.h"
#include "commands/command_texts.h"
#include "commands/cross_texts.h"
#include "commands/date_entry.h"
#include "lists/list_texts.h"
#include "lists/year_field.h"

namespace tarvex {

namespace {

constexpr std::string_view kFourBlanks = "    ";
constexpr std::string_view kFiveBlanks = "     ";

// 1 Farvardin to 25 Tir of year 1 come before the first Qamari day.
bool beforeQamariStart(int year, int month, int day) {
    return cal::Ymd{year, month, day} < cal::range().firstQamariShamsiDate;
}

std::string saveHeader() {
    using namespace list_texts;
    return std::string(kSaveHeaderWeekday) + std::string(kSaveHeaderShamsi) +
           std::string(kFiveBlanks) + std::string(kSaveHeaderMiladi) + std::string(kFiveBlanks) +
           std::string(kSaveHeaderQamari);
}

}  // namespace

const AllDatesRow& AllDatesHeaders() {
    static const AllDatesRow headers = {
        std::string(command_texts::kWeekdayWord), std::string(list_texts::kShamsiHeader),
        std::string(command_texts::kMiladiName), std::string(list_texts::kQamariHeader)};
    return headers;
}

const std::array<std::string_view, 7>& AllDatesFilterItems() {
    return names::kShamsiWeekdaysPersian;
}

AllDatesOutcome BuildAllDates(std::u16string_view yearText,
                              std::optional<std::string_view> weekdayFilter) {
    const int year = ReadYearField(yearText);
    AllDatesOutcome outcome;
    // Enter shows the headers at once; a filter choice only once the year is accepted.
    outcome.headers = !weekdayFilter;
    outcome.animalClip = CAnimal().GetAnimalClip(year);
    if (year < cal::kFirstShamsiYear || year > cal::kLastShamsiYear) {
        outcome.message = command_texts::kDateWrong;
        return outcome;
    }
    outcome.headers = true;
    const bool leap = CShamsi::IsShamsiLeap(year) != 0;
    outcome.leapYear = leap;
    outcome.leapLabel = leap ? std::string(list_texts::kLeapWord) : std::string();
    outcome.animalName = CAnimal().GetAnimalName(year);

    const std::string typed = Utf16ToUtf8(yearText);
    SilentReporter quiet;
    CShamsi engine(quiet);
    std::vector<std::string> saveLines;
    saveLines.reserve(367);
    saveLines.push_back(saveHeader());
    outcome.rows.reserve(366);
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= cal::shamsiMonthLength(year, month); ++day) {
            const std::string_view weekday =
                engine.ShamsiWeekday(year, month, day, true, true).text;
            if (weekdayFilter && weekday != *weekdayFilter)
                continue;
            AllDatesRow row;
            row[0] = weekday;
            row[1] = typed + cal::formatMonthDay(month, day);
            row[2] = engine.ShamsiToMiladi(year, month, day);
            row[3] = beforeQamariStart(year, month, day)
                         ? std::string(cross_texts::kQamariPlaceholder)
                         : engine.ShamsiToQamari(year, month, day);
            std::string line = row[0];
            line += kFourBlanks;
            line += row[1];
            line += kFiveBlanks;
            line += row[2];
            line += kFiveBlanks;
            line += row[3];
            saveLines.push_back(std::move(line));
            outcome.rows.push_back(std::move(row));
        }
    }
    outcome.saveLines = std::move(saveLines);
    return outcome;
}

}  // namespace tarvex
