// The month window's moves and texts: the chosen day walks the day count, the page follows it,
// and every text is made from the page in the language of the labels.
#include "month/month_model.h"

#include <algorithm>

#include "calendar/animal.h"
#include "calendar/day_count.h"
#include "calendar/names.h"
#include "commands/digits.h"

namespace tarvex::month {

namespace {

constexpr int kMonthsInYear = 12;
constexpr int kSaturdayIndex = 6;  // Miladi weekday index, Sunday 0

}  // namespace

MonthModel::MonthModel(const cal::Rules& rules, Language language, const EventIndex& events,
                       std::int64_t today)
    : source_(SourceFor(rules, &events)),
      events_(events),
      language_(language),
      today_(today),
      chosen_(today) {
    choose(today);
}

void MonthModel::moveDays(std::int64_t days) {
    choose(chosen_ + days);
}

void MonthModel::moveMonths(std::int64_t months) {
    const cal::Ymd at = cal::shamsiFromDays(source_.rules, chosen_);
    // Past either end of the range the page stops at the first or last month.
    const cal::YearMonth counted = cal::normalizeMonth(at.year, at.month + months);
    const ShamsiMonth target = ClampedMonth(counted.year, counted.month);
    const int day = std::min(at.day, ShamsiMonthLength(source_.rules, target.year, target.month));
    choose(cal::daysFromShamsi(source_.rules, target.year, target.month, day));
}

void MonthModel::moveYears(std::int64_t years) {
    moveMonths(years * kMonthsInYear);
}

void MonthModel::goToday() {
    choose(today_);
}

void MonthModel::chooseCell(int cell) {
    if (cell < 0 || cell >= kCellsOnPage || !page_.cells[cell].inRange)
        return;
    choose(page_.cells[cell].dates.absolute);
}

void MonthModel::setToday(std::int64_t today) {
    const bool followToday = chosen_ == today_;
    today_ = today;
    if (followToday)
        choose(today);
    else
        rebuild();
}

void MonthModel::setRules(const cal::Rules& rules) {
    source_ = SourceFor(rules, &events_);
    choose(chosen_);
}

void MonthModel::setLanguage(Language language) {
    language_ = language;
    rebuild();
}

void MonthModel::choose(std::int64_t day) {
    chosen_ = std::clamp(day, source_.range.firstDay, source_.range.lastDay);
    rebuild();
}

void MonthModel::rebuild() {
    const cal::Ymd chosenDate = cal::shamsiFromDays(source_.rules, chosen_);
    BuildMonthPage(source_, {chosenDate.year, chosenDate.month}, today_, page_);

    view_.title = std::string(shamsiMonthName(page_.month.month)) + " " + number(page_.month.year);
    view_.miladiSpan =
        span(page_.firstDay.miladi, page_.lastDay.miladi, &MonthModel::miladiMonthName);
    view_.qamariSpan.clear();
    if (page_.lastDay.hasQamari()) {
        const cal::Ymd& first =
            page_.firstDay.hasQamari() ? page_.firstDay.qamari : page_.lastDay.qamari;
        view_.qamariSpan = span(first, page_.lastDay.qamari, &MonthModel::qamariMonthName);
    }
    view_.lunarRuleNote.clear();
    if (source_.rules.qamari == &cal::kQamariCycleRule)
        view_.lunarRuleNote = text(month_texts::kLunarByTabular);
    else if (source_.rules.qamari == &cal::kUmmAlQuraRule)
        view_.lunarRuleNote = text(month_texts::kLunarByUmmAlQura);
    for (int column = 0; column < kDaysInWeek; ++column)
        view_.weekdayHeads[column] = english() ? month_texts::kWeekdayShortEnglish[column]
                                               : month_texts::kWeekdayInitials[column];

    const std::string_view separator = text(month_texts::kNameSeparator);
    view_.chosenCell = CellOfDay(page_, chosen_);
    for (int i = 0; i < kCellsOnPage; ++i) {
        const PageCell& cell = page_.cells[i];
        CellView& shown = view_.cells[i];
        shown = CellView{};
        if (!cell.inRange)
            continue;
        shown.inRange = true;
        shown.inMonth = cell.inMonth;
        shown.today = cell.today;
        shown.red = cell.friday || cell.holiday;
        shown.chosen = i == view_.chosenCell;
        shown.shamsiDay = number(cell.dates.shamsi.day);
        shown.miladiDay = number(cell.dates.miladi.day);
        if (cell.dates.hasQamari())
            shown.qamariDay = number(cell.dates.qamari.day);

        std::string& name = shown.accessibleName;
        name = std::string(weekdayName(cell.dates.absolute)) + " " + shamsiDate(cell.dates.shamsi);
        if (cell.eventCount > 0) {
            name += separator;
            name += text(cell.holiday ? month_texts::kHoliday : month_texts::kEventsOfDay);
            name += ": ";
            for (int e = 0; e < cell.eventCount; ++e) {
                if (e > 0)
                    name += text(month_texts::kEventSeparator);
                name += eventTitle(page_.events[cell.firstEvent + e]);
            }
        }
        name += separator;
        name += miladiDate(cell.dates.miladi);
        if (cell.dates.hasQamari()) {
            name += separator;
            name += qamariDate(cell.dates.qamari);
        }
        if (cell.today) {
            name += separator;
            name += text(month_texts::kTodayMark);
        }
    }

    const PageCell& chosen = page_.cells[view_.chosenCell];
    ChosenDayView& detail = view_.chosen;
    detail.shamsi = shamsiDate(chosen.dates.shamsi);
    detail.miladi = miladiDate(chosen.dates.miladi);
    detail.qamari = chosen.dates.hasQamari() ? qamariDate(chosen.dates.qamari) : std::string();
    detail.weekday = weekdayName(chosen_);
    const int animal = CAnimal::AnimalIndex(static_cast<int>(chosen.dates.shamsi.year));
    detail.animal.clear();
    if (animal >= 0)
        detail.animal = std::string(text(month_texts::kAnimalYear)) +
                        std::string(english() ? month_texts::kAnimalsEnglish[animal]
                                              : names::kAnimals[animal].name);
    detail.events.clear();
    for (int e = 0; e < chosen.eventCount; ++e) {
        const std::uint16_t index = page_.events[chosen.firstEvent + e];
        detail.events.push_back({eventTitle(index), events_.events()[index].holiday});
    }
}

std::vector<std::string> MonthModel::widestDates() const {
    // Two-digit days and four-digit years with every month's name of each calendar.
    constexpr cal::Ymd kWidest = {4000, 1, 28};
    std::vector<std::string> dates;
    for (int month = 1; month <= kMonthsInYear; ++month) {
        const cal::Ymd date = {kWidest.year, month, kWidest.day};
        dates.push_back(shamsiDate(date));
        dates.push_back(miladiDate(date));
        dates.push_back(qamariDate(date));
    }
    return dates;
}

std::string MonthModel::number(std::int64_t value) const {
    const std::string digits = std::to_string(value);
    return english() ? digits : WithPersianDigits(digits);
}

std::string MonthModel::shamsiDate(const cal::Ymd& date) const {
    return number(date.day) + " " + std::string(shamsiMonthName(date.month)) + " " +
           number(date.year);
}

std::string MonthModel::miladiDate(const cal::Ymd& date) const {
    return number(date.day) + " " + std::string(miladiMonthName(date.month)) + " " +
           number(date.year);
}

std::string MonthModel::qamariDate(const cal::Ymd& date) const {
    return number(date.day) + " " + std::string(qamariMonthName(date.month)) + " " +
           number(date.year);
}

// "March 2025", "March – April 2025" or "December 2024 – January 2025".
std::string MonthModel::span(const cal::Ymd& first, const cal::Ymd& last,
                             std::string_view (MonthModel::*monthName)(int) const) const {
    const std::string firstMonth((this->*monthName)(first.month));
    const std::string lastMonth((this->*monthName)(last.month));
    const std::string dash(month_texts::kSpanDash);
    if (first.year != last.year)
        return firstMonth + " " + number(first.year) + dash + lastMonth + " " + number(last.year);
    if (first.month != last.month)
        return firstMonth + dash + lastMonth + " " + number(last.year);
    return lastMonth + " " + number(last.year);
}

std::string_view MonthModel::shamsiMonthName(int month) const {
    return english() ? month_texts::kShamsiMonthsEnglish[month - 1]
                     : names::kShamsiMonths[month - 1];
}

std::string_view MonthModel::miladiMonthName(int month) const {
    return english() ? month_texts::kMiladiMonthsEnglish[month - 1]
                     : names::kMiladiMonths[month - 1];
}

std::string_view MonthModel::qamariMonthName(int month) const {
    return english() ? month_texts::kQamariMonthsEnglish[month - 1]
                     : names::kQamariMonths[month - 1];
}

std::string_view MonthModel::weekdayName(std::int64_t absolute) const {
    // Columns and names count from Saturday.
    const auto column = static_cast<std::size_t>(
        cal::floorMod(cal::miladiWeekdayIndex(absolute) - kSaturdayIndex, kDaysInWeek));
    return english() ? month_texts::kWeekdaysEnglish[column]
                     : names::kShamsiWeekdaysPersian[column];
}

std::string MonthModel::eventTitle(std::uint16_t index) const {
    const Event& event = events_.events()[index];
    return english() ? event.englishTitle : event.persianTitle;
}

}  // namespace tarvex::month
