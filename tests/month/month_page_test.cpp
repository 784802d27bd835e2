// The month page and its window model: every month of the range laid out week by week under
// every rule, Iran's holidays on their days, lunar holidays moving with the Qamari rule, the
// ends of the range, the moves of the keys and the date change at midnight.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "calendar/day_count.h"
#include "calendar/miladi_rule.h"
#include "calendar/range.h"
#include "calendar/rules.h"
#include "commands/language.h"
#include "month/event_days.h"
#include "month/month_model.h"
#include "month/month_page.h"
#include "month/program_events.h"

namespace tarvex::month {
namespace {

constexpr cal::Rules kCycle = cal::kDefaultRules;
constexpr cal::Rules kOfficial = {&cal::kShamsiOfficialRule, &cal::kQamariCycleRule, 0};
constexpr cal::Rules kOfficialUmmAlQura = {&cal::kShamsiOfficialRule, &cal::kUmmAlQuraRule, 0};

const EventIndex& Shipped() {
    static const EventIndex index(ReadEventsFile(ShippedEventsText()).events);
    return index;
}

std::int64_t Miladi(std::int64_t year, int month, int day) {
    return cal::daysFromMiladi(year, month, day);
}

const PageCell& CellOn(const MonthPage& page, std::int64_t day) {
    const int at = CellOfDay(page, day);
    EXPECT_GE(at, 0);
    return page.cells[at < 0 ? 0 : at];
}

std::vector<std::string> TitlesOn(const MonthPage& page, const EventIndex& index,
                                  std::int64_t day) {
    const PageCell& cell = CellOn(page, day);
    std::vector<std::string> titles;
    for (int e = 0; e < cell.eventCount; ++e)
        titles.push_back(index.events()[page.events[cell.firstEvent + e]].englishTitle);
    return titles;
}

// The titles of a day on the page of its own Shamsi month.
std::vector<std::string> TitlesOnDay(const cal::Rules& rules, std::int64_t day) {
    const cal::Ymd at = cal::shamsiFromDays(rules, day);
    MonthPage page;
    BuildMonthPage(SourceFor(rules, &Shipped()), {at.year, at.month}, 0, page);
    return TitlesOn(page, Shipped(), day);
}

// Every month of Shamsi years 1 to 4000 under each rule: the grid starts on a Saturday and its
// cells are consecutive days; the month's days stand in order from day 1 in the column of their
// weekday, as many as there are to the next month's first day, Esfand has its 30th in a year of
// 366 days (796 of the leap list has none: its days give 797 the 30 Esfand), and a day outside
// the range is an empty cell.
TEST(MonthPage, EveryMonthOfTheRangeUnderEveryRule) {
    const cal::Rules rules[] = {
        kCycle, kOfficial, kOfficialUmmAlQura, {&cal::kShamsiCycleRule, &cal::kUmmAlQuraRule, 2}};
    for (const cal::Rules& rule : rules) {
        const PageSource source = SourceFor(rule, nullptr);
        MonthPage page;
        int lengths[32] = {};
        int firstColumns[7] = {};
        for (std::int64_t year = cal::kFirstShamsiYear; year <= cal::kLastShamsiYear; ++year) {
            for (int month = 1; month <= 12; ++month) {
                BuildMonthPage(source, {year, month}, 0, page);
                const std::int64_t first = cal::daysFromShamsi(rule, year, month, 1);
                const std::int64_t next = cal::daysFromShamsi(rule, year, month + 1, 1);
                ASSERT_EQ(page.length, next - first) << year << '/' << month;
                ASSERT_EQ(cal::miladiWeekdayIndex(page.cells[0].dates.absolute), 6);
                int inMonth = 0;
                for (int i = 0; i < kCellsOnPage; ++i) {
                    const PageCell& cell = page.cells[i];
                    ASSERT_EQ(cell.dates.absolute, page.cells[0].dates.absolute + i);
                    ASSERT_EQ(cell.inRange, cell.dates.absolute >= source.range.firstDay &&
                                                cell.dates.absolute <= source.range.lastDay);
                    if (!cell.inMonth)
                        continue;
                    ++inMonth;
                    ASSERT_EQ(cell.dates.shamsi, (cal::Ymd{year, month, inMonth}));
                    ASSERT_EQ(cell.dates.miladi, cal::miladiFromDays(cell.dates.absolute));
                }
                ASSERT_EQ(inMonth, page.length) << year << '/' << month;
                ++lengths[page.length];
                ++firstColumns[CellOfDay(page, first)];
                if (month == 12) {
                    const std::int64_t yearLength =
                        cal::shamsiYearStart(rule, year + 1) - cal::shamsiYearStart(rule, year);
                    ASSERT_EQ(page.length == 30, yearLength == 366) << year;
                }
            }
        }
        EXPECT_GT(lengths[29], 0);
        EXPECT_GT(lengths[30], 0);
        EXPECT_GT(lengths[31], 0);
        EXPECT_EQ(lengths[29] + lengths[30] + lengths[31], 12 * cal::kLastShamsiYear);
        for (const int count : firstColumns) EXPECT_GT(count, 0);
    }
}

// Facts of the calendar: 1 Farvardin 1404 was Friday 21 March 2025 (the official calendar), and
// 1403 was a leap year whose 30 Esfand was 20 March 2025.
TEST(MonthPage, FarvardinAndEsfandOfRealYears) {
    const PageSource source = SourceFor(kOfficial, &Shipped());
    MonthPage page;
    const std::int64_t nowruz = Miladi(2025, 3, 21);
    BuildMonthPage(source, {1404, 1}, nowruz, page);
    const int at = CellOfDay(page, nowruz);
    EXPECT_EQ(at, 6);  // the Friday column of the first week
    EXPECT_TRUE(page.cells[at].today && page.cells[at].friday && page.cells[at].holiday);
    EXPECT_EQ(TitlesOn(page, Shipped(), nowruz), std::vector<std::string>{"Nowruz"});
    EXPECT_FALSE(page.cells[at - 1].inMonth);
    EXPECT_EQ(page.cells[at - 1].dates.shamsi, (cal::Ymd{1403, 12, 30}));

    BuildMonthPage(source, {1403, 12}, nowruz, page);
    EXPECT_EQ(page.length, 30);
    EXPECT_EQ(CellOn(page, Miladi(2025, 3, 20)).dates.shamsi, (cal::Ymd{1403, 12, 30}));
    EXPECT_TRUE(CellOn(page, Miladi(2025, 3, 20)).holiday);
}

// The first and last months of the range keep the days beyond it empty.
TEST(MonthPage, TheEndsOfTheRange) {
    for (const cal::Rules& rules : {kCycle, kOfficial}) {
        const PageSource source = SourceFor(rules, &Shipped());
        MonthPage page;
        BuildMonthPage(source, {1, 1}, 0, page);
        const int first = CellOfDay(page, source.range.firstDay);
        for (int i = 0; i < kCellsOnPage; ++i) EXPECT_EQ(page.cells[i].inRange, i >= first);
        EXPECT_FALSE(page.cells[first].dates.hasQamari());  // 1 Muharram 1 comes in Tir
        const std::int64_t muharram = source.range.firstQamariDay;
        const cal::Ymd tir = cal::shamsiFromDays(rules, muharram);
        BuildMonthPage(source, {tir.year, tir.month}, 0, page);
        EXPECT_EQ(CellOn(page, muharram).dates.qamari, (cal::Ymd{1, 1, 1}));
        EXPECT_FALSE(CellOn(page, muharram - 1).dates.hasQamari());

        BuildMonthPage(source, {4000, 12}, 0, page);
        const int last = CellOfDay(page, source.range.lastDay);
        for (int i = 0; i < kCellsOnPage; ++i) EXPECT_EQ(page.cells[i].inRange, i <= last);
        EXPECT_EQ(ClampedMonth(4000, 13), (ShamsiMonth{4000, 12}));
        EXPECT_EQ(ClampedMonth(1, 0), (ShamsiMonth{1, 1}));
    }
}

// A lunar holiday falls on its Qamari date under the Qamari rule and offset in force: Ashura
// (10 Muharram) moves a day earlier with every step of the offset, and the martyrdom of Imam
// Reza keeps to the last day of Safar, its 29th or 30th.
TEST(MonthPage, LunarHolidaysMoveWithTheQamariRule) {
    for (const cal::QamariRule* qamari : {&cal::kQamariCycleRule, &cal::kUmmAlQuraRule}) {
        std::int64_t ashuraBefore = 0;
        for (int offset = -2; offset <= 2; ++offset) {
            const cal::Rules rules = {&cal::kShamsiOfficialRule, qamari, offset};
            const std::int64_t ashura = cal::daysFromQamari(rules, 1447, 1, 10);
            EXPECT_EQ(TitlesOnDay(rules, ashura), std::vector<std::string>{"Ashura"});
            if (offset > -2) {
                EXPECT_EQ(ashura, ashuraBefore - 1);
            }
            ashuraBefore = ashura;

            const int safar = QamariMonthLength(rules, 1447, 2);
            const std::int64_t lastOfSafar = cal::daysFromQamari(rules, 1447, 2, safar);
            EXPECT_EQ(TitlesOnDay(rules, lastOfSafar),
                      std::vector<std::string>{"Martyrdom of Imam Reza"});
            // The day before is the 28th, a holiday of its own, only when Safar has 29 days.
            EXPECT_EQ(TitlesOnDay(rules, lastOfSafar - 1).empty(), safar == 30);
        }
    }
}

// Under Iran's announced months the lunar holidays fall on the days Iran kept them, as the
// official calendars and the month announcements give them (docs/iran-hijri-months.md); the
// tabular rule puts most of them a day or two early.
TEST(MonthPage, LunarHolidaysOnTheDaysIranKeptThem) {
    constexpr cal::Rules kIran = {&cal::kShamsiOfficialRule, &cal::kQamariIranRule, 0};
    struct Fact {
        int year, month, day;
        const char* title;
    };
    const Fact facts[] = {
        {2024, 4, 10, "Eid al-Fitr"},                     // 1 Shawwal 1445, 22 Farvardin 1403
        {2024, 7, 15, "Tasua"},                           // 9 Muharram 1446
        {2024, 7, 16, "Ashura"},                          // 10 Muharram 1446
        {2025, 3, 22, "Martyrdom of Imam Ali"},           // 21 Ramadan 1446, on 2 Farvardin 1404
        {2025, 3, 31, "Eid al-Fitr"},                     // 1 Shawwal 1446
        {2025, 6, 6, "Eid al-Adha"},                      // 10 Dhu al-Hijja 1446
        {2025, 6, 14, "Eid al-Ghadir"},                   // 18 Dhu al-Hijja 1446
        {2025, 7, 5, "Tasua"},                            // 9 Muharram 1447
        {2025, 7, 6, "Ashura"},                           // 10 Muharram 1447
        {2025, 8, 14, "Arbaeen"},                         // 20 Safar 1447
        {2025, 8, 24, "Martyrdom of Imam Reza"},          // 30 Safar 1447, the month's last day
        {2026, 1, 17, "Mabath (the Prophet's mission)"},  // 27 Rajab 1447
        {2026, 2, 4, "Birth of the Mahdi (mid-Shaban)"},  // 15 Sha'ban 1447
    };
    for (const Fact& fact : facts) {
        const std::vector<std::string> titles =
            TitlesOnDay(kIran, Miladi(fact.year, fact.month, fact.day));
        EXPECT_NE(std::find(titles.begin(), titles.end(), fact.title), titles.end())
            << fact.title << " on " << fact.year << '/' << fact.month << '/' << fact.day;
    }
}

// The user's file adds its events after Iran's; each bad line is reported once with its number
// and skipped, and the rest of the file still counts.
TEST(ProgramEvents, TheUsersFileAndItsBadLines) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("tarvex-events-" + std::to_string(::getpid()));
    std::ofstream(file) << "# mine\n"
                           "shamsi\t1\t1\t0\tتولد مريم\tMaryam's birthday\n"
                           "shamsi\t13\t1\t0\tبد\tBad\n"
                           "miladi\t2\t29\t0\tکبيسه\tLeap day\n"
                           "qamari\t1\t10\n";
    const ProgramEvents events = LoadProgramEvents(file.string());
    std::filesystem::remove(file);
    EXPECT_EQ(events.malformed, (std::vector<MalformedLine>{{3, LineProblem::MonthOutOfRange},
                                                            {5, LineProblem::MissingField}}));
    const std::vector<std::string> report = EventsFileReport(events);
    ASSERT_EQ(report.size(), 2u);
    EXPECT_EQ(report[0], file.string() + ", line 3 skipped: month is not a number from 1 to 12");
    // The Persian window's report starts with Persian words, so that it reads right to left.
    EXPECT_EQ(EventsFileReport(events, true)[1],
              "سطر ۵ پرونده \u200e" + file.string() +
                  " ناديده گرفته شد: ستوني کم است (شش ستون لازم است)");

    MonthPage page;
    BuildMonthPage(SourceFor(kOfficial, &events.index), {1404, 1}, 0, page);
    EXPECT_EQ(TitlesOn(page, events.index, Miladi(2025, 3, 21)),
              (std::vector<std::string>{"Nowruz", "Maryam's birthday"}));
    BuildMonthPage(SourceFor(kOfficial, &events.index), {1402, 12}, 0, page);
    EXPECT_EQ(TitlesOn(page, events.index, Miladi(2024, 2, 29)),
              std::vector<std::string>{"Leap day"});

    // A missing file is no fault; a folder in its place is reported.
    EXPECT_TRUE(EventsFileReport(LoadProgramEvents(file.string())).empty());
    EXPECT_EQ(EventsFileReport(LoadProgramEvents("/")),
              std::vector<std::string>{"/ cannot be read as a file; its events are not shown"});
    EXPECT_EQ(
        EventsFileReport(LoadProgramEvents("/"), true),
        std::vector<std::string>{"پرونده \u200e/ خوانده نمي\u200cشود؛ مناسبت\u200cهاي آن نشان داده "
                                 "نمي\u200cشود"});
}

// The window's model: texts in Persian digits, the accessible name of a holiday, the moves of
// the keys within the range, and the change of date at midnight. Nowruz 1404 fell on 21 Ramadan
// (Umm al-Qura), the martyrdom of Imam Ali, so the day has two holidays.
TEST(MonthModel, TextsMovesAndMidnight) {
    const std::int64_t nowruz = Miladi(2025, 3, 21);
    MonthModel model(kOfficialUmmAlQura, Language(), Shipped(), nowruz);
    const MonthView& view = model.view();
    EXPECT_EQ(view.title, "فروردين ۱۴۰۴");
    EXPECT_EQ(view.miladiSpan, "مارس – آوريل ۲۰۲۵");
    EXPECT_EQ(view.qamariSpan, "رمضان – شوال ۱۴۴۶");
    EXPECT_EQ(view.cells[6].accessibleName,
              "جمعه ۱ فروردين ۱۴۰۴، تعطيل: آغاز نوروز، شهادت امام علی، ۲۱ مارس ۲۰۲۵، ۲۱ رمضان "
              "۱۴۴۶، امروز");
    EXPECT_EQ(view.chosen.weekday, "جمعه");
    EXPECT_EQ(view.chosen.animal, "سال مار");
    ASSERT_EQ(view.chosen.events.size(), 2u);
    EXPECT_EQ(view.chosen.events[1].title, "شهادت امام علی");
    EXPECT_TRUE(view.chosen.events[1].holiday);

    model.moveDays(-1);
    EXPECT_EQ(model.view().title, "اسفند ۱۴۰۳");
    model.moveMonths(12);  // 30 Esfand 1403 to Esfand 1404, which has 29 days
    EXPECT_EQ(model.view().chosen.shamsi, "۲۹ اسفند ۱۴۰۴");
    model.goToday();
    EXPECT_EQ(model.chosenDay(), nowruz);

    model.setLanguage(Language::fromSetting(1));
    EXPECT_EQ(model.view().title, "Farvardin 1404");
    EXPECT_EQ(model.view().cells[6].accessibleName,
              "Friday 1 Farvardin 1404, holiday: Nowruz; Martyrdom of Imam Ali, 21 March 2025, "
              "21 Ramadan 1446, today");

    // Midnight: today's frame moves and the chosen day with it; a day chosen by hand stays.
    model.setToday(nowruz + 1);
    EXPECT_EQ(model.chosenDay(), nowruz + 1);
    EXPECT_TRUE(model.view().cells[7].today && !model.view().cells[6].today);
    model.moveDays(3);
    model.setToday(nowruz + 2);
    EXPECT_EQ(model.chosenDay(), nowruz + 4);

    // The ends of the range hold.
    model.moveYears(-5000);
    EXPECT_EQ(model.view().title, "Farvardin 1");
    model.moveDays(-10);
    EXPECT_EQ(model.view().chosen.shamsi, "1 Farvardin 1");
    model.moveYears(5000);
    EXPECT_EQ(model.view().title, "Esfand 4000");
    model.chooseCell(kCellsOnPage - 1);  // past the last day: nothing is chosen there
    EXPECT_LE(model.chosenDay(), cal::rangeOf(kOfficialUmmAlQura).lastDay);
}

}  // namespace
}  // namespace tarvex::month
