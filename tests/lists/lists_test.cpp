// The list models: leap lists, year-detail texts, year day lists, the all-dates table, the
// zodiac choice, and saving a list byte for byte.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "calendar/rules.h"
#include "commands/date_entry.h"
#include "lists/all_dates.h"
#include "lists/leap_lists.h"
#include "lists/list_export.h"
#include "lists/list_texts.h"
#include "lists/year_days.h"
#include "lists/zodiac.h"
#include "platform/atomic_file_writer.h"
#include "tests/recording_reporter.h"

namespace {

using tarvex::ListLine;

std::vector<std::string> first(const std::vector<std::string>& lines, std::size_t n) {
    return {lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(n)};
}

bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(LeapLists, LinesOfTheThreeCalendars) {
    const auto shamsi = tarvex::ShamsiLeapLines();
    ASSERT_EQ(shamsi.size(), 969u);
    EXPECT_EQ(first(shamsi, 7),
              (std::vector<std::string>{"4", "8", "12", "16", "20", "25*", "29"}));
    EXPECT_EQ(shamsi.back(), "4001*");
    const auto marked = std::count_if(shamsi.begin(), shamsi.end(),
                                      [](const std::string& l) { return l.back() == '*'; });
    EXPECT_EQ(marked, 125);
    for (const char* line : {"58*", "91*", "120*", "1944", "1949*", "62", "796", "801*"}) {
        EXPECT_TRUE(contains(shamsi, line)) << line;
    }
    EXPECT_FALSE(contains(shamsi, "797"));

    const auto qamari = tarvex::QamariLeapLines();
    ASSERT_EQ(qamari.size(), 1512u);
    EXPECT_EQ(qamari.front(), "2");
    EXPECT_EQ(qamari.back(), "4123");
    EXPECT_TRUE(contains(qamari, "15"));
    EXPECT_FALSE(contains(qamari, "16"));

    const auto miladi = tarvex::MiladiLeapLines();
    ASSERT_EQ(miladi.size(), 1120u);
    EXPECT_EQ(miladi.front(), "4");
    EXPECT_EQ(miladi.back(), "4620");
    for (const char* year : {"400", "2000", "4400"}) EXPECT_TRUE(contains(miladi, year));
    for (const char* year : {"100", "1900", "4500"}) EXPECT_FALSE(contains(miladi, year));
}

// Leap days come at most once in four years under either Shamsi rule, to the list's last year:
// under the official rule its last years have the starts the equinox gives them.
TEST(LeapLists, NoTwoShamsiLeapYearsUnderFourYearsApartUnderEitherRule) {
    for (const tarvex::cal::ShamsiRule* rule :
         {&tarvex::cal::kShamsiCycleRule, &tarvex::cal::kShamsiOfficialRule}) {
        const tarvex::cal::ScopedRules rules({rule, &tarvex::cal::kQamariCycleRule, 0});
        const auto lines = tarvex::ShamsiLeapLines();
        ASSERT_FALSE(lines.empty());
        int previous = std::stoi(lines.front());
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const int year = std::stoi(lines[i]);
            EXPECT_GE(year - previous, 4) << previous << ", " << lines[i];
            previous = year;
        }
    }
    const tarvex::cal::ScopedRules official(
        {&tarvex::cal::kShamsiOfficialRule, &tarvex::cal::kQamariCycleRule, 0});
    const auto lines = tarvex::ShamsiLeapLines();
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{"3991*", "3995", "3999"}));
}

TEST(LeapLists, YearDetailOfALine) {
    auto detail = tarvex::YearDetailOf("1375*");
    EXPECT_EQ(detail.upper, "1996  ميلادي    کبيسه");
    EXPECT_EQ(detail.lower, "سال  موش");
    detail = tarvex::YearDetailOf("25*");
    EXPECT_EQ(detail.upper, "646-647  ميلادي");
    EXPECT_EQ(detail.lower, "سال  اسب");
}

TEST(YearDays, ShamsiYearInBothLanguages) {
    auto leap = tarvex::BuildShamsiYearList(u"1404", tarvex::Language::fromSetting(0));
    ASSERT_TRUE(leap.lines);
    ASSERT_EQ(leap.lines->size(), 366u);
    EXPECT_EQ(leap.lines->back().text, "جمعه    1404/12/30");
    EXPECT_EQ(*leap.leapYear, true);
    EXPECT_EQ(*leap.leapLabel, "کبیسه");
    EXPECT_EQ(*leap.animalName, "مار");
    EXPECT_EQ(leap.animalClip, 227);
    // Fridays are red on white, other days black on white.
    const ListLine& friday = leap.lines->front();  // 1 Farvardin 1404 is a Thursday
    EXPECT_EQ(friday.textColour, tarvex::kPaletteBlack);
    EXPECT_EQ((*leap.lines)[1].text, "جمعه    1404/01/02");
    EXPECT_EQ((*leap.lines)[1].textColour, tarvex::kPaletteRed);
    EXPECT_EQ((*leap.lines)[1].backColour, tarvex::kPaletteWhite);

    const auto common = tarvex::BuildShamsiYearList(u"1403", tarvex::Language::fromSetting(0));
    EXPECT_EQ(common.lines->size(), 365u);
    EXPECT_EQ(common.lines->back().text.substr(common.lines->back().text.size() - 10),
              "1403/12/29");
    EXPECT_EQ(*common.leapLabel, "");

    // The year is copied as typed and read from its leading digits.
    EXPECT_EQ(
        tarvex::BuildShamsiYearList(u"01390", tarvex::Language::fromSetting(0)).lines->front().text,
        "دوشنبه    01390/01/01");
    EXPECT_EQ(
        tarvex::BuildShamsiYearList(u"1390x", tarvex::Language::fromSetting(0)).lines->front().text,
        "دوشنبه    1390x/01/01");

    const auto english = tarvex::BuildShamsiYearList(u"1404", tarvex::Language::fromSetting(1));
    EXPECT_EQ(english.lines->front().text, "Tursday    1404/1/1");
    EXPECT_EQ((*english.lines)[1].textColour, tarvex::kPaletteRed);
    EXPECT_EQ(*english.leapLabel, "Leap Year");
    EXPECT_FALSE(english.animalName);
}

TEST(YearDays, RefusedYearsStillStartTheAnimal) {
    struct Case {
        const char16_t* year;
        int language;
        const char* message;
        int clip;
        bool leapShown;
    };
    const Case cases[] = {
        {u"0", 0, "تاریخ ورودی صحیح نمی باشد", 227, false},  // year 0 is a snake year
        {u"4001", 0, "تاریخ ورودی صحیح نمی باشد", 211, false},
        {u"4002", 0, "تاریخ ورودی صحیح نمی باشد", 0, false},
        {u"4001", 1, "Incorrect Year.", 211, true},
        {u"", 0, "تاریخ ورودی صحیح نمی باشد", 227, false},
    };
    for (const Case& c : cases) {
        const auto outcome =
            tarvex::BuildShamsiYearList(c.year, tarvex::Language::fromSetting(c.language));
        ASSERT_TRUE(outcome.message);
        EXPECT_EQ(*outcome.message, c.message);
        EXPECT_FALSE(outcome.lines);
        EXPECT_EQ(outcome.leapYear.has_value(), c.leapShown);
        EXPECT_EQ(outcome.animalClip, c.clip);
    }
    // English mode marks 4001 as leap before the range test refuses it.
    EXPECT_EQ(*tarvex::BuildShamsiYearList(u"4001", tarvex::Language::fromSetting(1)).leapLabel,
              "Leap Year");
}

TEST(YearDays, MiladiYear) {
    const auto y2000 = tarvex::BuildMiladiYearList(u"2000");
    ASSERT_EQ(y2000.lines->size(), 366u);
    EXPECT_EQ((*y2000.lines)[59].text, "سه شنبه    2000/02/29");
    EXPECT_EQ(y2000.lines->front().text, "شنبه    2000/01/01");
    const auto y1900 = tarvex::BuildMiladiYearList(u"1900");
    EXPECT_EQ(y1900.lines->size(), 365u);
    EXPECT_EQ(*y1900.leapLabel, "");
    const auto y1984 = tarvex::BuildMiladiYearList(u"1984");
    for (int day : {14, 21, 28}) EXPECT_EQ((*y1984.lines)[day - 1].text.substr(0, 8), "شنبه");
    EXPECT_TRUE(tarvex::BuildMiladiYearList(u"100").lines);
    EXPECT_TRUE(tarvex::BuildMiladiYearList(u"4622").lines);
    EXPECT_TRUE(tarvex::BuildMiladiYearList(u"99").message);
    EXPECT_TRUE(tarvex::BuildMiladiYearList(u"4623").message);
}

TEST(AllDates, WholeYearFilterAndPlaceholder) {
    const auto year1 = tarvex::BuildAllDates(u"1");
    ASSERT_EQ(year1.rows.size(), 365u);
    EXPECT_EQ(year1.rows[0], (tarvex::AllDatesRow{"جمعه", "1/01/01", "622/03/22", "0/00/00"}));
    EXPECT_EQ(year1.rows[117][3], "0/00/00");  // 25 Tir
    EXPECT_EQ(year1.rows[118], (tarvex::AllDatesRow{"پنجشنبه", "1/04/26", "622/07/18", "1/01/01"}));
    // The header line is 60 characters: the four headers with their blanks.
    EXPECT_EQ(tarvex::Utf8ToUtf16(year1.saveLines->front()).size(), 60u);
    EXPECT_EQ(year1.saveLines->front().rfind(" روز هفته    شمسي   ", 0), 0u);
    EXPECT_EQ((*year1.saveLines)[1], "جمعه    1/01/01     622/03/22     0/00/00");

    const auto leap = tarvex::BuildAllDates(u"1399");
    EXPECT_EQ(leap.rows.size(), 366u);
    EXPECT_EQ(*leap.leapLabel, "کبیسه");
    EXPECT_EQ(leap.rows.back()[3], "1442/08/07");  // months 7 to 12 carry their own Qamari dates

    const auto fridays = tarvex::BuildAllDates(u"1403", std::string_view("جمعه"));
    EXPECT_TRUE(fridays.rows.size() == 52u || fridays.rows.size() == 53u);
    for (const auto& row : fridays.rows) EXPECT_EQ(row[0], "جمعه");
    EXPECT_EQ(fridays.saveLines->size(), fridays.rows.size() + 1);

    // Enter with a refused year keeps the headers; a filter choice with one leaves none.
    const auto enter = tarvex::BuildAllDates(u"");
    EXPECT_TRUE(enter.message);
    EXPECT_TRUE(enter.headers);
    EXPECT_FALSE(enter.saveLines);
    const auto filtered = tarvex::BuildAllDates(u"", std::string_view("جمعه"));
    EXPECT_TRUE(filtered.message);
    EXPECT_FALSE(filtered.headers);
    EXPECT_EQ(tarvex::AllDatesFilterItems()[5], "پنجشنبه");
}

TEST(Zodiac, TheChoiceIsTakenOnceAndThePictureRestarts) {
    tarvex::ZodiacChoice choice;
    choice.choose(0);
    ASSERT_EQ(choice.take(), 0);
    EXPECT_EQ(choice.take(), std::nullopt);
    choice.choose(5);
    const tarvex::ZodiacPicture virgo(choice.take());
    EXPECT_EQ(virgo.clip(), 264);
    EXPECT_EQ(virgo.caption(), "صورت قلکي سنبله");
    EXPECT_EQ(tarvex::ZodiacPicture(6).clip(), tarvex::ZodiacPicture(7).clip());
    EXPECT_EQ(tarvex::ZodiacPicture(7).caption(),
              " " + std::string(tarvex::ZodiacPicture(6).caption()));
    tarvex::ZodiacPicture none(std::nullopt);
    EXPECT_EQ(none.clip(), 0);
    EXPECT_EQ(none.caption(), " تصوير صور فلکي");
    EXPECT_EQ(none.buttonText(), "توقف");
    EXPECT_FALSE(none.press());
    EXPECT_EQ(none.buttonText(), "پخش");
    EXPECT_TRUE(none.press());
}

TEST(ListExport, ByteTextAndCountedUnicodeLayouts) {
    const std::string leap =
        tarvex::EncodeListFile(tarvex::ShamsiLeapLines(), tarvex::SaveLayout::ByteText);
    EXPECT_EQ(leap.substr(0, 6), "4\r\n8\r\n");
    EXPECT_EQ(leap.substr(leap.size() - 7), "4001*\r\n");
    EXPECT_EQ(
        tarvex::EncodeListFile(tarvex::QamariLeapLines(), tarvex::SaveLayout::ByteText).size(),
        8667u);

    const auto counted = [](const std::vector<std::string>& lines) {
        return tarvex::EncodeListFile(lines, tarvex::SaveLayout::CountedUnicode);
    };
    EXPECT_EQ(counted({"ab"}), std::string("\xFF\xFE\xFF\x04"
                                           "a\0b\0\r\0\n\0",
                                           12));
    EXPECT_EQ(counted({"جمعه"}).substr(4, 2), "\x2C\x06");  // U+062C, little-endian
    const auto list1403 = tarvex::BuildShamsiYearList(u"1403", tarvex::Language::fromSetting(0));
    std::vector<std::string> days;
    for (const ListLine& line : *list1403.lines) days.push_back(line.text);
    const std::string year = counted(days);
    EXPECT_EQ(year.substr(0, 4), "\xFF\xFE\xFF\xFF");
    const std::size_t n =
        static_cast<unsigned char>(year[4]) | (static_cast<unsigned char>(year[5]) << 8);
    EXPECT_EQ(year.size(), 6 + 2 * n);
    // The count takes one byte up to 254 units, then 0xFF and two bytes up to 65533, then
    // 0xFF 0xFFFF and four bytes; each line "x" is three units with its line end.
    struct Border {
        std::size_t units;
        std::string header;
    };
    const Border borders[] = {
        {254, std::string("\xFF\xFE\xFF\xFE", 4)},
        {255, std::string("\xFF\xFE\xFF\xFF\xFF\x00", 6)},
        {65533, std::string("\xFF\xFE\xFF\xFF\xFD\xFF", 6)},
        {65534, std::string("\xFF\xFE\xFF\xFF\xFF\xFF\xFE\xFF\x00\x00", 10)},
    };
    for (const Border& border : borders) {
        // units / 3 lines of "x", topped up by one line of "xx" or "xxx" where needed.
        std::vector<std::string> lines(border.units / 3 - (border.units % 3 ? 1 : 0), "x");
        if (border.units % 3)
            lines.push_back(std::string(border.units % 3 + 1, 'x'));
        const std::string file = counted(lines);
        EXPECT_EQ(file.substr(0, border.header.size()), border.header) << border.units;
        EXPECT_EQ(file.size(), border.header.size() + 2 * border.units) << border.units;
    }
    const std::string big = counted(std::vector<std::string>(40000, "x"));
    EXPECT_EQ(big.substr(0, 6), "\xFF\xFE\xFF\xFF\xFF\xFF");
    EXPECT_EQ(big.size(), 10u + 2u * 120000u);
}

class SaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/tarvex-save-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    std::string dir_;
    tarvex::AtomicFileWriter files_;
};

class ScriptedChooser : public tarvex::SaveFileChooser {
  public:
    explicit ScriptedChooser(std::optional<std::string> answer) : answer_(std::move(answer)) {}
    std::optional<std::string> chooseFile(const tarvex::SaveRequest& request) override {
        asked.push_back(std::string(request.title));
        return answer_;
    }
    std::vector<std::string> asked;

  private:
    std::optional<std::string> answer_;
};

TEST_F(SaveTest, AWriteThatFailsPartWayLeavesTheOldFileWhole) {
    // A file-size limit stops the write part way, as a full disk would, even for root.
    const std::string path = dir_ + "/dates.txt";
    const std::string old = "the old list, kept whole";
    {
        std::ofstream out(path, std::ios::binary);
        out << old;
    }
    struct rlimit previous;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tight = previous;
    tight.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    tarvex::test::RecordingReporter reporter;
    ScriptedChooser chooser(path);
    const bool saved =
        tarvex::SaveListToFile(std::vector<std::string>(100, "1403/01/01"),
                               tarvex::list_files::kShamsiDates, chooser, files_, reporter);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousSignal);
    EXPECT_FALSE(saved);
    EXPECT_EQ(read(path), old);
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].rfind("فایل ذخیره نشد.", 0), 0u);
    EXPECT_EQ(std::system(("test $(ls -A '" + dir_ + "' | wc -l) -eq 1").c_str()), 0);
}

TEST_F(SaveTest, SavesReplacesCancelsAndReportsFailures) {
    const std::string path = dir_ + "/leap.txt";
    {
        std::ofstream old(path);
        old << "an old file much longer than the new content will be";
    }
    tarvex::test::RecordingReporter reporter;
    ScriptedChooser chooser(path);
    EXPECT_TRUE(tarvex::SaveListToFile({"4", "8"}, tarvex::list_files::kShamsiLeapYears, chooser,
                                       files_, reporter));
    EXPECT_EQ(read(path), "4\r\n8\r\n");
    EXPECT_EQ(chooser.asked, std::vector<std::string>{"Tarvex-Save Persian Leap Years"});

    ScriptedChooser cancel(std::nullopt);
    EXPECT_FALSE(tarvex::SaveListToFile({"12"}, tarvex::list_files::kShamsiLeapYears, cancel,
                                        files_, reporter));
    EXPECT_EQ(read(path), "4\r\n8\r\n");

    // A write that fails at the last step (a folder stands where the file should go): the
    // user is told and nothing is left behind.
    const std::string folder = dir_ + "/folder.txt";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    ScriptedChooser blocked(folder);
    EXPECT_FALSE(tarvex::SaveListToFile({"12"}, tarvex::list_files::kShamsiLeapYears, blocked,
                                        files_, reporter));
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].rfind("فایل ذخیره نشد.", 0), 0u);
    ScriptedChooser missing(dir_ + "/no/such/folder/list.txt");
    EXPECT_FALSE(
        tarvex::SaveListToFile({"12"}, tarvex::list_files::kAllDates, missing, files_, reporter));
    EXPECT_FALSE(reporter.messages.empty());
    // Nothing is left behind beside the file.
    EXPECT_EQ(std::system(("test $(ls -A '" + dir_ + "' | wc -l) -eq 2").c_str()), 0);
}

TEST_F(SaveTest, AFifoIsRefusedWithThePathAndTheReason) {
    const std::string path = dir_ + "/fifo";
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    tarvex::test::RecordingReporter reporter;
    ScriptedChooser chooser(path);
    EXPECT_FALSE(tarvex::SaveListToFile({"4"}, tarvex::list_files::kShamsiLeapYears, chooser,
                                        files_, reporter));
    EXPECT_EQ(reporter.messages,
              std::vector<std::string>{std::string(tarvex::list_texts::kSaveFailed) + "\n" + path +
                                       "\nNot a regular file (a FIFO); nothing was written"});
    struct stat status;
    ASSERT_EQ(::lstat(path.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

// A window's list keeps the lines it was last given and saves exactly those in its layout; the
// save tells a cancelled choice from a refused write, which a window marks as a chosen file.
TEST_F(SaveTest, AWindowsListSavesItsLastLinesAndTellsWhatBecameOfTheSave) {
    tarvex::SavableList list(tarvex::list_files::kShamsiDates, {"old"});
    list.replace({"1403/01/01", "یک"});
    tarvex::test::RecordingReporter reporter;
    const std::string path = dir_ + "/days.txt";
    ScriptedChooser chooser(path);
    EXPECT_EQ(list.save(chooser, files_, reporter), tarvex::SaveOutcome::Written);
    EXPECT_EQ(read(path),
              tarvex::EncodeListFile({"1403/01/01", "یک"}, tarvex::SaveLayout::CountedUnicode));
    EXPECT_EQ(chooser.asked, std::vector<std::string>{"Tarvex-Save Persian Dates List"});

    ScriptedChooser cancel(std::nullopt);
    EXPECT_EQ(list.save(cancel, files_, reporter), tarvex::SaveOutcome::NoFileChosen);
    ScriptedChooser missing(dir_ + "/no/such/folder/days.txt");
    EXPECT_EQ(list.save(missing, files_, reporter), tarvex::SaveOutcome::Refused);
    EXPECT_EQ(reporter.messages.size(), 1u);
}

}  // namespace
