// Building the leap lists from the engine's leap rules.
#include "lists/leap_lists.h"

#include "calendar/animal.h"
#include "calendar/range.h"
#include "calendar/shamsi.h"
#include "commands/command_texts.h"
#include "lists/list_texts.h"

namespace tarvex {

namespace {

// The Miladi year in which a Shamsi year starts is this many years later.
constexpr int kShamsiToMiladiYears = cal::kDefaultRange.firstMiladiYear - cal::kFirstShamsiYear;
constexpr int kFiveYearStep = 5;
constexpr std::string_view kTwoBlanks = "  ";

template <typename IsLeap>
std::vector<std::string> leapYears(int first, int last, IsLeap isLeap) {
    std::vector<std::string> lines;
    for (int year = first; year <= last; ++year) {
        if (isLeap(year))
            lines.push_back(std::to_string(year));
    }
    return lines;
}

// Leading blanks, then digits up to the first other character; no digits read as 0.
int readYear(std::string_view text) {
    std::size_t i = text.find_first_not_of(' ');
    int year = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (year < 100'000'000)
            year = year * 10 + (text[i] - '0');
    }
    return year;
}

}  // namespace

std::vector<std::string> ShamsiLeapLines() {
    std::vector<std::string> lines;
    int previous = 0;
    for (int year = cal::kFirstShamsiYear; year <= cal::kShamsiLeapListLast; ++year) {
        if (!CShamsi::IsShamsiLeap(year))
            continue;
        std::string line = std::to_string(year);
        if (previous != 0 && year - previous == kFiveYearStep)
            line += list_texts::kFiveYearMark;
        lines.push_back(std::move(line));
        previous = year;
    }
    return lines;
}

std::vector<std::string> QamariLeapLines() {
    return leapYears(cal::range().firstQamariYear, cal::range().lastQamariYear,
                     [](int y) { return CShamsi::IsQamariLeap(y); });
}

std::vector<std::string> MiladiLeapLines() {
    return leapYears(1, cal::range().lastMiladiYear,
                     [](int y) { return CShamsi::IsMiladiLeap(y) != 0; });
}

YearDetail YearDetailOf(std::string_view line) {
    std::string digits;
    for (char c : line) {
        if (c != '*')
            digits += c;
    }
    const int year = readYear(digits);
    const int first = year + kShamsiToMiladiYears;
    YearDetail detail;
    detail.lower = std::string(command_texts::kYearWord) + std::string(kTwoBlanks) +
                   CAnimal().GetAnimalName(year);
    detail.upper = std::to_string(first);
    if (CShamsi::IsMiladiLeap(first)) {
        detail.upper += std::string(kTwoBlanks) + std::string(list_texts::kDetailMiladiWord) +
                        std::string(list_texts::kDetailLeapWord);
    } else {
        detail.upper += "-" + std::to_string(first + 1) + std::string(kTwoBlanks) +
                        std::string(list_texts::kDetailMiladiWord);
    }
    return detail;
}

}  // namespace tarvex
