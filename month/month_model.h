// The month window's model: which month it shows and which day is chosen, moved by the user's
// keys and buttons, and every text the window shows for them (numbers in the reader's digits,
// an accessible name for each day).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/rules.h"
#include "commands/language.h"
#include "month/month_page.h"
#include "month/month_texts.h"

namespace tarvex::month {

struct CellView {
    std::string shamsiDay;  // large
    std::string miladiDay;  // small
    std::string qamariDay;  // small; empty before 1 Muharram 1
    std::string accessibleName;
    bool inRange = false;
    bool inMonth = false;
    bool today = false;
    bool red = false;  // a Friday or a holiday
    bool chosen = false;
};

struct EventLine {
    std::string title;
    bool holiday = false;
};

struct ChosenDayView {
    std::string shamsi;
    std::string miladi;
    std::string qamari;
    std::string weekday;
    std::string animal;
    std::vector<EventLine> events;
};

struct MonthView {
    std::string title;       // the Shamsi month and year
    std::string miladiSpan;  // the Miladi months the page's month spans
    std::string qamariSpan;  // the Qamari months it spans
    std::array<std::string, kDaysInWeek> weekdayHeads;
    std::array<CellView, kCellsOnPage> cells;
    int chosenCell = 0;
    ChosenDayView chosen;
    // Which rule the lunar days follow, when it is not Iran's announced months; empty under it.
    std::string lunarRuleNote;
};

class MonthModel {
  public:
    // The window opens on today's month with today chosen; events may outlive the model only.
    MonthModel(const cal::Rules& rules, Language language, const EventIndex& events,
               std::int64_t today);

    const MonthView& view() const { return view_; }
    const MonthPage& page() const { return page_; }
    std::int64_t today() const { return today_; }
    std::int64_t chosenDay() const { return chosen_; }
    bool english() const { return language_.englishLabels(); }
    const cal::Rules& rules() const { return source_.rules; }
    const EventIndex& events() const { return events_; }
    std::string_view text(const month_texts::Pair& pair) const {
        return english() ? pair.english : pair.persian;
    }

    // The longest dates of each calendar in the language of the labels, by letters: what the
    // window keeps room for.
    std::vector<std::string> widestDates() const;

    // The user's moves; each keeps the chosen day within Shamsi years 1 to 4000. A move by months
    // or years keeps the day of the month where the month has it, else takes the month's last.
    void moveDays(std::int64_t days);
    void moveMonths(std::int64_t months);
    void moveYears(std::int64_t years);
    void goToday();
    // A click on a cell; cells outside the range are not chosen.
    void chooseCell(int cell);

    // The date changed: today's frame moves, and so does the chosen day if it was today.
    void setToday(std::int64_t today);
    void setRules(const cal::Rules& rules);
    void setLanguage(Language language);

  private:
    void choose(std::int64_t day);
    void rebuild();
    std::string number(std::int64_t value) const;
    std::string shamsiDate(const cal::Ymd& date) const;
    std::string miladiDate(const cal::Ymd& date) const;
    std::string qamariDate(const cal::Ymd& date) const;
    std::string span(const cal::Ymd& first, const cal::Ymd& last,
                     std::string_view (MonthModel::*monthName)(int) const) const;
    std::string_view shamsiMonthName(int month) const;
    std::string_view miladiMonthName(int month) const;
    std::string_view qamariMonthName(int month) const;
    std::string_view weekdayName(std::int64_t absolute) const;
    std::string eventTitle(std::uint16_t index) const;

    PageSource source_;
    const EventIndex& events_;
    Language language_;
    std::int64_t today_;
    std::int64_t chosen_;
    MonthPage page_;
    MonthView view_;
};

}  // namespace tarvex::month
