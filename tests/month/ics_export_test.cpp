// The iCalendar export: text escapes, folds that never split a character, the day a year lacks
// moved to the month's end, the rules in force placing each year, the end of the range, stable
// identifiers and a year's holidays as the month pages mark them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/day_count.h"
#include "calendar/miladi_rule.h"
#include "calendar/range.h"
#include "calendar/rules.h"
#include "commands/language.h"
#include "month/day_export.h"
#include "month/events_file.h"
#include "month/ics_export.h"
#include "month/month_model.h"
#include "month/month_page.h"
#include "month/program_events.h"

namespace tarvex::month {
namespace {

constexpr cal::Rules kCycle = cal::kDefaultRules;
constexpr cal::Rules kOfficial = {&cal::kShamsiOfficialRule, &cal::kQamariCycleRule, 0};
constexpr cal::Rules kUmmAlQura = {&cal::kShamsiCycleRule, &cal::kUmmAlQuraRule, 0};
constexpr cal::Rules kIran = {&cal::kShamsiOfficialRule, &cal::kQamariIranRule, 0};
constexpr LocalDateTime kStamp = {2025, 1, 2, 3, 4, 5, 0};

const EventIndex& Shipped() {
    static const EventIndex index(ReadEventsFile(ShippedEventsText()).events);
    return index;
}

YearlyDate Shamsi(std::int64_t year, int month, int day, int years, std::string title = "t") {
    return {EventCalendar::Shamsi, month, day, year, years, std::move(title)};
}
YearlyDate Qamari(std::int64_t year, int month, int day, int years, std::string title = "t") {
    return {EventCalendar::Qamari, month, day, year, years, std::move(title)};
}

std::vector<std::string> Lines(std::string_view file) {
    std::vector<std::string> lines;
    while (!file.empty()) {
        const std::size_t end = file.find("\r\n");
        lines.emplace_back(file.substr(0, end));
        file.remove_prefix(end == std::string_view::npos ? file.size() : end + 2);
    }
    return lines;
}

// A folded text read back as RFC 5545 unfolds it: a line end followed by a blank is removed.
std::string Unfolded(std::string_view folded) {
    std::string text(folded);
    for (std::size_t at; (at = text.find("\r\n ")) != std::string::npos;) text.erase(at, 3);
    return text;
}

TEST(IcsText, EscapesWhatTextMustEscapeAndDropsOtherControls) {
    const struct {
        std::string_view title;
        std::string_view escaped;
    } cases[] = {
        {"a\\b", "a\\\\b"},
        {"a,b;c", "a\\,b\\;c"},
        {"one\ntwo", "one\\ntwo"},
        {"one\r\ntwo", "one\\ntwo"},
        {"one\rtwo", "one\\ntwo"},
        {"tab\tkept", "tab\tkept"},
        {std::string_view("bell\a,nul\0!", 11), "bell\\,nul!"},
        {"\\,", "\\\\\\,"},
        {"نوروز، عيد: \"سال\"", "نوروز، عيد: \"سال\""},
    };
    for (const auto& c : cases) EXPECT_EQ(EscapeIcsText(c.title), c.escaped) << c.title;
}

TEST(IcsText, FoldsAt75OctetsWithoutSplittingACharacter) {
    const std::string ascii75(75, 'a');
    EXPECT_EQ(FoldIcsLine(ascii75), ascii75 + "\r\n");
    EXPECT_EQ(FoldIcsLine(ascii75 + "b"), ascii75 + "\r\n b\r\n");

    // A character of 2, 3 or 4 octets that would straddle octet 75 goes whole to the next piece;
    // one that ends on octet 75 stays.
    const std::string persian = "\xD9\x86";        // ن
    const std::string zwnj = "\xE2\x80\x8C";       // U+200C
    const std::string emoji = "\xF0\x9F\x8C\x99";  // U+1F319
    for (const std::string& character : {persian, zwnj, emoji}) {
        for (std::size_t lead = 70; lead <= 76; ++lead) {
            const std::string line = std::string(lead, 'x') + character + std::string(100, 'y') +
                                     character + character + character;
            const std::string folded = FoldIcsLine(line);
            EXPECT_EQ(Unfolded(folded), line + "\r\n");
            const std::vector<std::string> pieces = Lines(folded);
            ASSERT_GE(pieces.size(), 2u);
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                EXPECT_LE(pieces[i].size(), 75u) << lead << " piece " << i;
                if (i > 0) {
                    ASSERT_FALSE(pieces[i].empty());
                    EXPECT_EQ(pieces[i][0], ' ');
                    // The octet after the blank begins a character.
                    EXPECT_NE(static_cast<unsigned char>(pieces[i][1]) & 0xC0, 0x80) << lead;
                }
                // And every piece ends on a whole character.
                const std::string& p = pieces[i];
                std::size_t back = p.size();
                while (back > 0 && (static_cast<unsigned char>(p[back - 1]) & 0xC0) == 0x80) --back;
                if (back > 0 && static_cast<unsigned char>(p[back - 1]) >= 0xC0) {
                    const auto leadByte = static_cast<unsigned char>(p[back - 1]);
                    const std::size_t length = leadByte >= 0xF0 ? 4 : leadByte >= 0xE0 ? 3 : 2;
                    EXPECT_EQ(p.size() - (back - 1), length) << lead << " piece " << i;
                }
            }
            // The first piece is as long as it can be: short of 75 only by the split character.
            EXPECT_GT(pieces[0].size(), 75u - character.size()) << lead;
        }
    }
    // Bytes that are no UTF-8, continuation bytes without a start, are cut at 75 all the same.
    const std::string stray = "SUMMARY:" + std::string(200, '\xA2');
    const std::string folded = FoldIcsLine(stray);
    EXPECT_EQ(Unfolded(folded), stray + "\r\n");
    for (const std::string& piece : Lines(folded)) EXPECT_LE(piece.size(), 75u);
}

TEST(IcsFile, IsACalendarOfAllDayEventsWithCrLfLines) {
    const std::vector<IcsEvent> events = {
        {"a@tarvex", cal::daysFromMiladi(2024, 12, 31), "Year's end, old; new"},
        {"b@tarvex", cal::daysFromMiladi(2024, 2, 29), "Leap day"},
    };
    const std::string file = IcsFile(events, kStamp);
    ASSERT_TRUE(file.ends_with("END:VCALENDAR\r\n"));
    EXPECT_EQ(file.find('\n'), file.find("\r\n") + 1);
    for (std::size_t at = file.find('\n'); at != std::string::npos; at = file.find('\n', at + 1))
        EXPECT_EQ(file[at - 1], '\r') << at;
    const std::vector<std::string> expected = {
        "BEGIN:VCALENDAR",
        "VERSION:2.0",
        "PRODID:-//Tarvex//Tarvex date converter//FA",
        "CALSCALE:GREGORIAN",
        "METHOD:PUBLISH",
        "BEGIN:VEVENT",
        "UID:a@tarvex",
        "DTSTAMP:20250102T030405Z",
        "DTSTART;VALUE=DATE:20241231",
        "DTEND;VALUE=DATE:20250101",
        "SUMMARY:Year's end\\, old\\; new",
        "TRANSP:TRANSPARENT",
        "END:VEVENT",
        "BEGIN:VEVENT",
        "UID:b@tarvex",
        "DTSTAMP:20250102T030405Z",
        "DTSTART;VALUE=DATE:20240229",
        "DTEND;VALUE=DATE:20240301",
        "SUMMARY:Leap day",
        "TRANSP:TRANSPARENT",
        "END:VEVENT",
        "END:VCALENDAR",
    };
    EXPECT_EQ(Lines(file), expected);
}

TEST(IcsYearly, ThirtiethOfEsfandFallsOnTheLastDayOfEachEsfand) {
    // 1403 has its 30 Esfand by the equinox (20 March 2025, the day before Nowruz 1404) but not
    // in the 2820-year cycle's leap list, which gives it to 1404.
    const struct {
        const cal::Rules* rules;
        cal::Ymd first;
        bool moved;
    } cases[] = {
        {&kOfficial, {2025, 3, 20}, false},
        {&kCycle, {2025, 3, 19}, true},
    };
    for (const auto& c : cases) {
        const YearlyDate date = Shamsi(1403, 12, 30, 50);
        ASSERT_FALSE(YearlyDateProblem(*c.rules, date));
        const YearlyOccurrences got = OccurrencesOf(*c.rules, date);
        ASSERT_EQ(got.occurrences.size(), 50u);
        EXPECT_EQ(got.leftOut, 0);
        EXPECT_EQ(got.occurrences[0].miladi, c.first);
        EXPECT_EQ(got.occurrences[0].moved, c.moved);
        int moved = 0;
        for (int k = 0; k < 50; ++k) {
            const Occurrence& o = got.occurrences[k];
            EXPECT_EQ(o.year, 1403 + k);
            // Always the eve of Nowruz, the 30th where the year has it, else the 29th.
            EXPECT_EQ(o.absolute + 1, cal::daysFromShamsi(*c.rules, o.year + 1, 1, 1)) << o.year;
            EXPECT_EQ(o.date, (cal::Ymd{o.year, 12, o.moved ? 29 : 30})) << o.year;
            EXPECT_EQ(o.miladi, cal::miladiFromDays(o.absolute));
            moved += o.moved;
        }
        // About one year in four is leap.
        EXPECT_GE(50 - moved, 11);
        EXPECT_LE(50 - moved, 13);
    }
    // A day every year has never moves.
    for (const Occurrence& o : OccurrencesOf(kCycle, Shamsi(1403, 12, 29, 50)).occurrences) {
        EXPECT_FALSE(o.moved);
        EXPECT_EQ(o.absolute, cal::daysFromShamsi(kCycle, o.year, 12, 29));
    }
}

TEST(IcsYearly, QamariDaysFollowTheQamariRuleAndOffset) {
    // 1 Ramadan 1446: 28 February 2025 in the tabular calendar, 1 March under Umm al-Qura
    // (docs/umm-al-qura.md), 2 March as Iran announced it.
    const struct {
        cal::Rules rules;
        cal::Ymd first;
    } cases[] = {
        {kCycle, {2025, 2, 28}},
        {kUmmAlQura, {2025, 3, 1}},
        {kIran, {2025, 3, 2}},
        {{&cal::kShamsiCycleRule, &cal::kQamariCycleRule, 1}, {2025, 2, 27}},
        {{&cal::kShamsiCycleRule, &cal::kUmmAlQuraRule, -2}, {2025, 3, 3}},
    };
    for (const auto& c : cases) {
        const YearlyOccurrences got = OccurrencesOf(c.rules, Qamari(1446, 9, 1, 40));
        ASSERT_EQ(got.occurrences.size(), 40u);
        EXPECT_EQ(got.occurrences[0].miladi, c.first);
        for (const Occurrence& o : got.occurrences)
            EXPECT_EQ(cal::qamariFromDays(c.rules, o.absolute), (cal::Ymd{o.year, 9, 1}));
    }
    // The two rules part somewhere in forty years, and the offset moves every year alike.
    const auto tabular = OccurrencesOf(kCycle, Qamari(1446, 9, 1, 40)).occurrences;
    const auto ummAlQura = OccurrencesOf(kUmmAlQura, Qamari(1446, 9, 1, 40)).occurrences;
    const auto shifted =
        OccurrencesOf({&cal::kShamsiCycleRule, &cal::kQamariCycleRule, 1}, Qamari(1446, 9, 1, 40))
            .occurrences;
    int differ = 0;
    for (std::size_t k = 0; k < tabular.size(); ++k) {
        differ += tabular[k].absolute != ummAlQura[k].absolute;
        EXPECT_EQ(shifted[k].absolute, tabular[k].absolute - 1);
    }
    EXPECT_GT(differ, 0);
}

TEST(IcsYearly, ThirtiethOfAShortQamariMonthFallsOnItsTwentyNinth) {
    for (const cal::Rules& rules : {kCycle, kUmmAlQura, kIran}) {
        int moved = 0;
        for (const Occurrence& o : OccurrencesOf(rules, Qamari(1400, 12, 30, 100)).occurrences) {
            const std::int64_t nextMonth = cal::daysFromQamari(rules, o.year + 1, 1, 1);
            // The month's last day, whichever length the rule gives it.
            EXPECT_EQ(o.absolute + 1, nextMonth) << o.year;
            EXPECT_EQ(cal::qamariFromDays(rules, o.absolute), o.date) << o.year;
            EXPECT_EQ(o.date.day, o.moved ? 29 : 30);
            moved += o.moved;
        }
        EXPECT_GT(moved, 0);
        EXPECT_LT(moved, 100);
    }
    // The tabular Safar has 29 days every year.
    for (const Occurrence& o : OccurrencesOf(kCycle, Qamari(1446, 2, 30, 5)).occurrences)
        EXPECT_TRUE(o.moved);
}

TEST(IcsYearly, YearsPastTheRangeAreLeftOutAndCounted) {
    const cal::Range range = cal::rangeOf(kCycle);
    const struct {
        YearlyDate date;
        std::size_t written;
        int leftOut;
        std::int64_t lastYear;
    } cases[] = {
        {Shamsi(3990, 1, 1, 50), 11, 39, 4000},
        {Shamsi(4000, 12, 29, 5), 1, 4, 4000},
        {Shamsi(3951, 1, 1, 50), 50, 0, 4000},
        // The last day of the range is 3 Jumada al-Thani 4123.
        {Qamari(4100, 6, 3, 50), 24, 26, 4123},
        {Qamari(4100, 6, 4, 50), 23, 27, 4122},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(YearlyDateProblem(kCycle, c.date));
        const YearlyOccurrences got = OccurrencesOf(kCycle, c.date);
        ASSERT_EQ(got.occurrences.size(), c.written) << c.date.firstYear;
        EXPECT_EQ(got.leftOut, c.leftOut);
        EXPECT_EQ(got.occurrences.back().year, c.lastYear);
        EXPECT_LE(got.occurrences.back().absolute, range.lastDay);
    }
}

TEST(IcsYearly, ProblemsAreNamedInOrder) {
    const struct {
        YearlyDate date;
        std::optional<YearlyProblem> problem;
    } cases[] = {
        {{EventCalendar::Miladi, 1, 1, 2000, 5, "t"}, YearlyProblem::NotShamsiOrQamari},
        {Shamsi(1403, 13, 1, 5), YearlyProblem::MonthOutOfRange},
        {Shamsi(1403, 0, 1, 5), YearlyProblem::MonthOutOfRange},
        {Shamsi(1403, 6, 32, 5), YearlyProblem::DayOutOfRange},
        {Shamsi(1403, 7, 31, 5), YearlyProblem::DayOutOfRange},
        {Shamsi(1403, 1, 0, 5), YearlyProblem::DayOutOfRange},
        {Qamari(1446, 1, 31, 5), YearlyProblem::DayOutOfRange},
        {Shamsi(1403, 6, 31, 5), std::nullopt},
        {Shamsi(0, 1, 1, 5), YearlyProblem::FirstYearOutOfRange},
        {Shamsi(4001, 1, 1, 5), YearlyProblem::FirstYearOutOfRange},
        {Qamari(4124, 1, 1, 5), YearlyProblem::FirstYearOutOfRange},
        {Shamsi(1403, 1, 1, 0), YearlyProblem::YearsOutOfRange},
        {Shamsi(1403, 1, 1, kMostIcsYears + 1), YearlyProblem::YearsOutOfRange},
        {Shamsi(1403, 1, 1, kMostIcsYears), std::nullopt},
        {Shamsi(1403, 1, 1, 5, ""), YearlyProblem::EmptyTitle},
        {Shamsi(1403, 1, 1, 5, "\xD9"), YearlyProblem::TitleNotUtf8},
        {Shamsi(1403, 1, 1, 5, "\xC0\xAF"), YearlyProblem::TitleNotUtf8},
        {Shamsi(1403, 1, 1, 5, "\xED\xA0\x80"), YearlyProblem::TitleNotUtf8},
        {Qamari(4123, 6, 4, 5), YearlyProblem::NothingInRange},
        {Qamari(4123, 6, 3, 5), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(YearlyDateProblem(kCycle, c.date), c.problem)
            << c.date.firstYear << "/" << c.date.month << "/" << c.date.day;
    }
    for (const auto problem : {YearlyProblem::NotShamsiOrQamari, YearlyProblem::NothingInRange})
        EXPECT_FALSE(YearlyProblemText(problem).empty());
}

TEST(IcsYearly, IdentifiersAreStableAndDistinct) {
    const YearlyDate date = Qamari(1446, 2, 30, 50, "تولد، سالگرد");
    const auto under = [&](const cal::Rules& rules) {
        return YearlyEvents(date, OccurrencesOf(rules, date));
    };
    const std::vector<IcsEvent> first = under(kCycle);
    const std::vector<IcsEvent> again = under(kCycle);
    const std::vector<IcsEvent> ummAlQura = under(kUmmAlQura);
    const std::vector<IcsEvent> retitled =
        YearlyEvents(Qamari(1446, 2, 30, 50, "x"), OccurrencesOf(kCycle, date));
    std::set<std::string> uids;
    for (std::size_t k = 0; k < first.size(); ++k) {
        EXPECT_EQ(first[k].uid, again[k].uid);
        // A year keeps its identifier when the rules move its day, so a new import replaces it.
        EXPECT_EQ(first[k].uid, ummAlQura[k].uid);
        EXPECT_NE(first[k].uid, retitled[k].uid);
        EXPECT_TRUE(first[k].uid.ends_with("@tarvex"));
        EXPECT_EQ(first[k].title, date.title);
        uids.insert(first[k].uid);
    }
    EXPECT_EQ(uids.size(), first.size());
    EXPECT_EQ(first[0].uid.substr(0, 17), "qamari-1446-2-30-");
    // Shamsi and Qamari dates of the same numbers are different events.
    EXPECT_NE(YearlyEvents(Shamsi(1446, 2, 30, 1), OccurrencesOf(kCycle, Shamsi(1446, 2, 30, 1)))
                  .front()
                  .uid,
              YearlyEvents(Qamari(1446, 2, 30, 1), OccurrencesOf(kCycle, Qamari(1446, 2, 30, 1)))
                  .front()
                  .uid);
}

TEST(IcsHolidays, AreTheHolidaysTheMonthPagesMark) {
    for (const cal::Rules& rules : {kCycle, kIran}) {
        for (const std::int64_t year : {1403, 1404, 1405}) {
            // Every holiday title of every day of the year, from the pages.
            std::vector<std::pair<std::int64_t, std::string>> marked;
            const PageSource source = SourceFor(rules, &Shipped());
            MonthPage page;
            for (int month = 1; month <= 12; ++month) {
                BuildMonthPage(source, {year, month}, 0, page);
                for (const PageCell& cell : page.cells) {
                    if (!cell.inMonth)
                        continue;
                    for (int e = 0; e < cell.eventCount; ++e) {
                        const Event& event = Shipped().events()[page.events[cell.firstEvent + e]];
                        if (event.holiday)
                            marked.emplace_back(cell.dates.absolute, event.englishTitle);
                    }
                }
            }
            const std::vector<IcsEvent> holidays = HolidayEvents(rules, Shipped(), year, true);
            ASSERT_EQ(holidays.size(), marked.size()) << year;
            std::set<std::string> uids;
            for (std::size_t k = 0; k < holidays.size(); ++k) {
                EXPECT_EQ(holidays[k].day, marked[k].first);
                EXPECT_EQ(holidays[k].title, marked[k].second);
                uids.insert(holidays[k].uid);
            }
            EXPECT_EQ(uids.size(), holidays.size());
            // Nowruz is the year's first day.
            EXPECT_EQ(holidays.front().day, cal::daysFromShamsi(rules, year, 1, 1));
        }
    }
    // The Persian titles as the list writes them.
    const std::vector<IcsEvent> persian = HolidayEvents(kCycle, Shipped(), 1404, false);
    EXPECT_EQ(persian.front().title, Shipped().events().front().persianTitle);
}

TEST(IcsHolidays, ALunarHolidayTwiceInOneShamsiYearHasTwoIdentifiers) {
    // The Qamari year is 11 days shorter: every 33 years or so a lunar holiday comes twice
    // within one Shamsi year.
    int twice = 0;
    for (std::int64_t year = 1380; year <= 1420; ++year) {
        const std::vector<IcsEvent> holidays = HolidayEvents(kCycle, Shipped(), year, true);
        std::set<std::string> uids;
        std::map<std::string, std::int64_t> firstDay;
        for (const IcsEvent& holiday : holidays) {
            uids.insert(holiday.uid);
            const auto [at, first] = firstDay.emplace(holiday.title, holiday.day);
            twice += !first && holiday.day - at->second > 300;
        }
        EXPECT_EQ(uids.size(), holidays.size()) << year;
    }
    EXPECT_GT(twice, 0);
}

}  // namespace
}  // namespace tarvex::month

namespace tarvex::month {
namespace {

// The save dialog answers from a script and keeps what it was asked; the writer keeps the bytes.
class ScriptedChooser final : public SaveFileChooser {
  public:
    std::optional<std::string> chooseFile(const SaveRequest& request) override {
        offered.emplace_back(request.fileName);
        return answer;
    }
    std::optional<std::string> answer = "/somewhere/file.ics";
    std::vector<std::string> offered;
};
class KeptFiles final : public FileWriter {
  public:
    std::optional<std::string> write(const std::string& path, std::string_view bytes) override {
        written.emplace_back(path, bytes);
        return failure;
    }
    std::optional<std::string> failure;
    std::vector<std::pair<std::string, std::string>> written;
};
class Messages final : public Reporter {
  public:
    void report(std::string_view message) override { shown.emplace_back(message); }
    std::vector<std::string> shown;
};

struct DayExportTest : ::testing::Test {
    SaveServices services() { return {chooser, files, messages}; }
    ScriptedChooser chooser;
    KeptFiles files;
    Messages messages;
};

TEST_F(DayExportTest, TheChosenDaySavesItsYearsByEitherCalendar) {
    // 1404/01/01 is Nowruz, and 20 Ramadan 1446 under Iran's months.
    MonthModel model(kIran, Language(), Shipped(), cal::daysFromMiladi(2025, 3, 21));
    const DayExportOffer offer = OfferForChosenDay(model);
    EXPECT_EQ(offer.title, model.view().chosen.events.front().title);
    EXPECT_TRUE(offer.hasQamari);
    EXPECT_EQ(offer.years, kDefaultIcsYears);

    ASSERT_EQ(SaveChosenDay(model, false, "Nowruz", 3, kStamp, services()), CalendarSave::Saved);
    ASSERT_EQ(SaveChosenDay(model, true, "Eid", 2, kStamp, services()), CalendarSave::Saved);
    EXPECT_EQ(chooser.offered,
              (std::vector<std::string>{"tarvex-1404-01-01.ics", "tarvex-1446-09-20.ics"}));
    ASSERT_EQ(files.written.size(), 2u);
    EXPECT_EQ(files.written[0].first, "/somewhere/file.ics");
    const auto shamsi = OccurrencesOf(kIran, Shamsi(1404, 1, 1, 3));
    const auto qamari = OccurrencesOf(kIran, Qamari(1446, 9, 20, 2));
    EXPECT_EQ(files.written[0].second,
              IcsFile(YearlyEvents(Shamsi(1404, 1, 1, 3, "Nowruz"), shamsi), kStamp));
    EXPECT_EQ(files.written[1].second,
              IcsFile(YearlyEvents(Qamari(1446, 9, 20, 2, "Eid"), qamari), kStamp));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DayExportTest, RefusalsCancelsFailuresAndYearsLeftOutAreTold) {
    MonthModel model(kCycle, Language(), Shipped(), cal::daysFromShamsi(kCycle, 3990, 1, 1));
    EXPECT_EQ(SaveChosenDay(model, false, "", 3, kStamp, services()), CalendarSave::Refused);
    EXPECT_TRUE(chooser.offered.empty());
    EXPECT_EQ(messages.shown, std::vector<std::string>{"لطفا عنوان را وارد كنيد"});

    chooser.answer.reset();
    EXPECT_EQ(SaveChosenDay(model, false, "x", 3, kStamp, services()), CalendarSave::NoFileChosen);
    EXPECT_TRUE(files.written.empty());

    chooser.answer = "/a.ics";
    files.failure = "Permission denied";
    EXPECT_EQ(SavePageYearHolidays(model, kStamp, services()), CalendarSave::Failed);
    EXPECT_EQ(messages.shown.back(), "فایل ذخیره نشد.\n/a.ics\nPermission denied");
    EXPECT_EQ(chooser.offered.back(), "tarvex-holidays-3990.ics");

    files.failure.reset();
    EXPECT_EQ(SaveChosenDay(model, false, "x", 50, kStamp, services()), CalendarSave::Saved);
    EXPECT_EQ(messages.shown.back(), "سال\u200cهاي پس از پايان سال ۴۰۰۰ شمسي نوشته نشد: 39");
}

TEST_F(DayExportTest, TheYearsHolidaysInTheWindowsLanguage) {
    MonthModel model(kCycle, Language::fromSetting(1), Shipped(),
                     cal::daysFromShamsi(kCycle, 1404, 5, 5));
    ASSERT_EQ(SavePageYearHolidays(model, kStamp, services()), CalendarSave::Saved);
    EXPECT_EQ(files.written.at(0).second,
              IcsFile(HolidayEvents(kCycle, Shipped(), 1404, true), kStamp));
}

}  // namespace
}  // namespace tarvex::month
