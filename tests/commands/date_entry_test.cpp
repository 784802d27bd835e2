// The reading rule of typed dates: pieces by position, C-style leading integers, Persian and
// Arabic-Indic digits, saturation, and the slash test.
#include <gtest/gtest.h>

#include "commands/date_entry.h"

namespace {

using tarvex::DateTriple;
using tarvex::HasDateSlashes;
using tarvex::ReadDateText;

TEST(DateEntry, ReadsYearMonthAndDayByPosition) {
    const std::pair<const char16_t*, DateTriple> cases[] = {
        {u"1403/01/01", {1403, 1, 1}},
        {u"1/01/01", {1, 1, 1}},
        {u"01389/01/05", {1389, 1, 5}},
        {u"+1389/12/30", {1389, 12, 30}},
        {u" 1389/1/05", {138, 0, 5}},  // year piece " 138", month piece "/1" has no digits
        {u"1389/00/00", {1389, 0, 0}},
        {u"/01/01", {0, 1, 1}},  // six units: the year piece is empty
        {u"abc", {0, 0, 0}},     // the month piece "ab", the day piece "bc"
        {u"7", {0, 7, 7}},       // one unit: month and day read that unit
        {u"1234", {0, 12, 34}},
        {u"", {0, 0, 0}},
        {u"13x9/ 7/-9", {13, 7, -9}},  // leading integers stop at other characters
        {u"12000/01/01", {12000, 1, 1}},
        {u"99999999999999999999/01/01", {2147483647, 1, 1}},
        {u"-99999999999999999999/01/01", {-2147483647 - 1, 1, 1}},
        {u"\u06F1\u06F4\u06F0\u06F3/\u06F0\u06F1/\u06F0\u06F1", {1403, 1, 1}},   // Persian digits
        {u"\u0661\u0664\u0664\u0665/\u0660\u0669/\u0661\u0661", {1445, 9, 11}},  // Arabic-Indic
        {u"\u06F1\u06F4\u06F0\u06F3\u066B/01/01", {1403, 1, 1}},  // a digit run ends at a sign
    };
    for (const auto& [text, expected] : cases) {
        const std::u16string_view view(text);
        EXPECT_EQ(ReadDateText(view), expected)
            << std::string(view.begin(), view.end()) << " (units of the text, narrowed)";
    }
}

TEST(DateEntry, SlashTestLooksAtTheThirdAndSixthUnitFromTheEnd) {
    const std::pair<const char16_t*, bool> cases[] = {
        {u"1403/01/01", true},  {u"/01/01", true},  {u"1389/1/05", false},
        {u"1389-01-05", false}, {u"abc", false},    {u"", false},
        {u"01389/01/05", true}, {u"x/ab/cd", true}, {u"1403/01/1", false},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(HasDateSlashes(text), expected);
}

TEST(DateEntry, Utf8IsReadAsUnitsWithReplacementsForBrokenBytes) {
    EXPECT_EQ(tarvex::Utf8ToUtf16("1403/01/01"), u"1403/01/01");
    EXPECT_EQ(tarvex::Utf8ToUtf16("\xDB\xB1\xDB\xB4"), u"\u06F1\u06F4");
    EXPECT_EQ(tarvex::Utf8ToUtf16("\xF0\x9F\x98\x80"), u"\U0001F600");
    EXPECT_EQ(tarvex::Utf8ToUtf16("a\xFF"
                                  "b"),
              u"a\uFFFDb");
    EXPECT_EQ(tarvex::Utf8ToUtf16("a\xE2\x82"), u"a\uFFFD");
    EXPECT_EQ(tarvex::Utf8ToUtf16("\xC0\xAF"), u"\uFFFD");  // an overlong slash stays no slash
}

// Typed texts come in as UTF-16 units: a pair is one character of two units, a lone half of a
// pair is no character (it reads as no digit and is copied out as U+FFFD), and a byte order mark
// is a unit like any other.
TEST(DateEntry, Utf16UnitsAndTheirCopyIntoUtf8) {
    struct Case {
        std::u16string text;
        DateTriple read;
        std::string utf8;
    };
    const Case cases[] = {
        {u"1403/01/01", {1403, 1, 1}, "1403/01/01"},
        {u"\U0001F600/01/01", {0, 1, 1}, "\xF0\x9F\x98\x80/01/01"},  // a pair: two units
        {u"1\U0001F6003/01/01",
         {1, 1, 1},
         "1\xF0\x9F\x98\x80"
         "3/01/01"},
        {std::u16string(u"14") + char16_t{0xD83D} + u"03/01/01",
         {14, 1, 1},
         "14\xEF\xBF\xBD"
         "03/01/01"},  // a lone high half before a digit
        // A half at the end moves the pieces by one unit: month "1/", day "1" and the half.
        {std::u16string(u"1403/01/01") + char16_t{0xD83D}, {1403, 1, 1}, "1403/01/01\xEF\xBF\xBD"},
        {std::u16string(u"14") + char16_t{0xDE00} + u"03/01/01",
         {14, 1, 1},
         "14\xEF\xBF\xBD"
         "03/01/01"},  // a lone low half
        {std::u16string{char16_t{0xDE00}, char16_t{0xD83D}} + u"/01/01",
         {0, 1, 1},
         "\xEF\xBF\xBD\xEF\xBF\xBD/01/01"},  // the halves of a pair in the wrong order
        {u"\uFEFF1403/01/01",
         {0, 1, 1},
         "\xEF\xBB\xBF"
         "1403/01/01"},  // a byte order mark
        {u"1403/01/\uFEFF1",
         {1403, 1, 0},
         "1403/01/\xEF\xBB\xBF"
         "1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadDateText(c.text), c.read) << c.utf8;
        EXPECT_EQ(tarvex::Utf16ToUtf8(c.text), c.utf8) << c.utf8;
        // Back into units, every character comes out as it went in, and each lone half as one
        // U+FFFD.
        const std::u16string back = tarvex::Utf8ToUtf16(c.utf8);
        EXPECT_EQ(tarvex::Utf16ToUtf8(back), c.utf8);
    }
}

}  // namespace
