// Reading events files: good lines become events, each malformed line is skipped with its line
// number and reason, and the shipped list of Iran's holidays reads whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "month/events_file.h"

namespace {

using tarvex::month::Event;
using tarvex::month::EventCalendar;
using tarvex::month::kLastDayOfMonth;
using tarvex::month::LineProblem;
using tarvex::month::MalformedLine;
using tarvex::month::ReadEventsFile;

TEST(EventsFile, ReadsEachFieldOfAGoodLine) {
    struct Case {
        const char* line;
        Event event;
    };
    const Case cases[] = {
        {"shamsi\t1\t1\t1\tنوروز\tNowruz", {EventCalendar::Shamsi, 1, 1, true, "نوروز", "Nowruz"}},
        // The longest day each calendar's month can have: Shahrivar 31, Esfand 30 of a leap
        // year, a Qamari month's 30th, 29 February.
        {"shamsi\t06\t31\t0\tا\tA", {EventCalendar::Shamsi, 6, 31, false, "ا", "A"}},
        {"shamsi\t12\t30\t0\tا\tA", {EventCalendar::Shamsi, 12, 30, false, "ا", "A"}},
        {"qamari\t12\t30\t0\tا\tA", {EventCalendar::Qamari, 12, 30, false, "ا", "A"}},
        {"miladi\t2\t29\t0\tا\tA", {EventCalendar::Miladi, 2, 29, false, "ا", "A"}},
        {"qamari\t2\tlast\t1\tشهادت امام رضا\tMartyrdom of Imam Reza",
         {EventCalendar::Qamari, 2, kLastDayOfMonth, true, "شهادت امام رضا",
          "Martyrdom of Imam Reza"}},
        // Titles keep their inner and outer blanks; a CR before the LF is no part of them.
        {"miladi\t12\t25\t0\t کریسمس \tChristmas Day\r",
         {EventCalendar::Miladi, 12, 25, false, " کریسمس ", "Christmas Day"}},
    };
    for (const Case& c : cases) {
        const auto file = ReadEventsFile(c.line);
        EXPECT_TRUE(file.malformed.empty()) << c.line;
        ASSERT_EQ(file.events.size(), 1u) << c.line;
        EXPECT_EQ(file.events[0], c.event) << c.line;
    }
}

TEST(EventsFile, NamesTheFirstFaultOfAMalformedLine) {
    struct Case {
        const char* line;
        LineProblem problem;
    };
    const Case cases[] = {
        {"shamsi\t1\t1\t1\tنوروز", LineProblem::MissingField},
        {"shamsi 1 1 1 نوروز Nowruz", LineProblem::MissingField},
        {"shamsi\t1\t1\t1\tنوروز\tNowruz\t", LineProblem::ExtraField},
        {"Shamsi\t1\t1\t1\tا\tA", LineProblem::BadCalendar},
        {"hijri\t1\t1\t1\tا\tA", LineProblem::BadCalendar},
        {"\t1\t1\t1\tا\tA", LineProblem::BadCalendar},
        {"shamsi\t0\t1\t1\tا\tA", LineProblem::MonthOutOfRange},
        {"shamsi\t13\t1\t1\tا\tA", LineProblem::MonthOutOfRange},
        {"shamsi\t-1\t1\t1\tا\tA", LineProblem::MonthOutOfRange},
        {"shamsi\t+1\t1\t1\tا\tA", LineProblem::MonthOutOfRange},
        {"shamsi\t 1\t1\t1\tا\tA", LineProblem::MonthOutOfRange},
        {"shamsi\t1x\t1\t1\tا\tA", LineProblem::MonthOutOfRange},
        {"shamsi\t\t1\t1\tا\tA", LineProblem::MonthOutOfRange},
        {"shamsi\t99999999999999999999\t1\t1\tا\tA", LineProblem::MonthOutOfRange},
        {"shamsi\t۱\t1\t1\tا\tA", LineProblem::MonthOutOfRange},
        // One day past the longest each month can be.
        {"shamsi\t6\t32\t1\tا\tA", LineProblem::DayOutOfRange},
        {"shamsi\t7\t31\t1\tا\tA", LineProblem::DayOutOfRange},
        {"shamsi\t12\t31\t1\tا\tA", LineProblem::DayOutOfRange},
        {"qamari\t1\t31\t1\tا\tA", LineProblem::DayOutOfRange},
        {"miladi\t2\t30\t1\tا\tA", LineProblem::DayOutOfRange},
        {"miladi\t4\t31\t1\tا\tA", LineProblem::DayOutOfRange},
        {"miladi\t12\t32\t1\tا\tA", LineProblem::DayOutOfRange},
        {"shamsi\t1\t0\t1\tا\tA", LineProblem::DayOutOfRange},
        {"shamsi\t1\tLast\t1\tا\tA", LineProblem::DayOutOfRange},
        {"shamsi\t1\t4294967297\t1\tا\tA", LineProblem::DayOutOfRange},
        {"shamsi\t1\t1\t2\tا\tA", LineProblem::BadHoliday},
        {"shamsi\t1\t1\tyes\tا\tA", LineProblem::BadHoliday},
        {"shamsi\t1\t1\t\tا\tA", LineProblem::BadHoliday},
        {"shamsi\t1\t1\t1\t\tA", LineProblem::EmptyTitle},
        {"shamsi\t1\t1\t1\tا\t", LineProblem::EmptyTitle},
        // A stray continuation byte, an overlong NUL, a surrogate, a cut-off sequence, a code
        // point past U+10FFFF.
        {"shamsi\t1\t1\t1\t\x80\tA", LineProblem::BadText},
        {"shamsi\t1\t1\t1\tا\t\xC0\x80", LineProblem::BadText},
        {"shamsi\t1\t1\t1\t\xED\xA0\x80\tA", LineProblem::BadText},
        {"shamsi\t1\t1\t1\t\xD8\tA", LineProblem::BadText},
        {"shamsi\t1\t1\t1\t\xF4\x90\x80\x80\tA", LineProblem::BadText},
        // A control character, such as a carriage return left inside the line.
        {"shamsi\t1\t1\t1\tا\tA\r\r", LineProblem::BadText},
        {"shamsi\t1\t1\t1\t\x01\tA", LineProblem::BadText},
    };
    for (const Case& c : cases) {
        const auto file = ReadEventsFile(c.line);
        EXPECT_TRUE(file.events.empty()) << c.line;
        const std::vector<MalformedLine> expected = {{1, c.problem}};
        EXPECT_EQ(file.malformed, expected) << c.line;
        EXPECT_FALSE(tarvex::month::LineProblemText(c.problem).empty());
    }
}

// Comments and empty lines are skipped but counted, so a malformed line is named by the line
// an editor shows; a malformed line stops nothing after it, and a last line needs no LF.
TEST(EventsFile, SkipsMalformedLinesAndCountsEveryLine) {
    const std::string text =
        "\xEF\xBB\xBF# calendar\tmonth\tday\tholiday\tPersian\tEnglish\r\n"
        "shamsi\t1\t1\t1\tنوروز\tNowruz\r\n"
        "\r\n"
        "shamsi\t1\t32\t1\tا\tA\n"
        "\n"
        "  # a comment mark after blanks is no comment\n"
        "qamari\t1\t10\t1\tعاشورا\tAshura\n"
        "miladi\t1";
    const auto file = ReadEventsFile(text);
    ASSERT_EQ(file.events.size(), 2u);
    EXPECT_EQ(file.events[0].englishTitle, "Nowruz");
    EXPECT_EQ(file.events[1].englishTitle, "Ashura");
    const std::vector<MalformedLine> expected = {
        {4, LineProblem::DayOutOfRange},
        {6, LineProblem::MissingField},
        {8, LineProblem::MissingField},
    };
    EXPECT_EQ(file.malformed, expected);
    EXPECT_TRUE(ReadEventsFile("").events.empty());
    EXPECT_TRUE(ReadEventsFile("\n\n#\n").malformed.empty());
}

bool HasEvent(const std::vector<Event>& events, EventCalendar calendar, int month, int day,
              bool holiday, const std::string& englishTitle) {
    return std::ranges::any_of(events, [&](const Event& e) {
        return e.calendar == calendar && e.month == month && e.day == day && e.holiday == holiday &&
               e.englishTitle == englishTitle;
    });
}

TEST(EventsFile, TheShippedListReadsWhole) {
    std::ifstream stream(TARVEX_SHIPPED_EVENTS, std::ios::binary);
    ASSERT_TRUE(stream) << TARVEX_SHIPPED_EVENTS;
    const std::string text{std::istreambuf_iterator<char>(stream), {}};
    const auto file = ReadEventsFile(text);
    for (const MalformedLine& bad : file.malformed)
        ADD_FAILURE() << "line " << bad.line << ": " << tarvex::month::LineProblemText(bad.problem);

    EXPECT_TRUE(HasEvent(file.events, EventCalendar::Shamsi, 1, 1, true, "Nowruz"));
    EXPECT_TRUE(HasEvent(file.events, EventCalendar::Shamsi, 11, 22, true,
                         "Victory of the Islamic Revolution"));
    EXPECT_TRUE(HasEvent(file.events, EventCalendar::Qamari, 1, 10, true, "Ashura"));
    EXPECT_TRUE(HasEvent(file.events, EventCalendar::Qamari, 2, kLastDayOfMonth, true,
                         "Martyrdom of Imam Reza"));
    EXPECT_TRUE(HasEvent(file.events, EventCalendar::Shamsi, 9, 30, false, "Yalda night"));

    // The users write Persian yeh and kaf; the Arabic letters would not match their searches.
    constexpr std::string_view kArabicYeh = "ي";
    constexpr std::string_view kArabicKaf = "ك";
    for (const Event& e : file.events) {
        EXPECT_EQ(e.persianTitle.find(kArabicYeh), std::string::npos) << e.englishTitle;
        EXPECT_EQ(e.persianTitle.find(kArabicKaf), std::string::npos) << e.englishTitle;
    }
}

}  // namespace
