// The settings file's text: how a value is found in what a person may have typed, and that a
// write changes the one value and leaves every other byte where it was.
#include "platform/ini_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace tarvex::ini {
namespace {

using namespace std::string_literals;

// ASCII text as UTF-16 bytes behind their byte-order mark.
std::string utf16(std::string_view ascii, bool little = true) {
    std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
    for (char c : ascii) bytes += little ? std::string{c, '\0'} : std::string{'\0', c};
    return bytes;
}

TEST(IniTextTest, ValuesAreFoundAsTheProfileFunctionsFindThem) {
    struct Case {
        std::string file;
        std::optional<std::string> lang;
    };
    const Case cases[] = {
        {"[LANG]\nLANG=1\n", "1"},
        {"[lang]\nlang=1\n", "1"},
        {"  [ Lang ]  \r\n\t LANG  =  1 2 \r\n", "1 2"},
        {"[LANG]\nLANG=\n", ""},
        {"[LANG]\nLANG=1=2\n", "1=2"},
        {"[LANG]\nLANG=\"1\n", "\"1"},
        {"[LANG]\nLANG=C:\\dir\\\n[X]\n", "C:\\dir\\"},
        {"[LANG]\nLANG=1\0junk\n"s, "1\0junk"s},
        {"[LANG]\n; LANG=2\nLANG\n=3\nLANG=1", "1"},
        {"LANG=1\n", std::nullopt},                           // outside any section
        {"[LANG\nLANG=1\n", std::nullopt},                    // no section line
        {"[X]\n[LANG]junk]\nLANG=1\n", "1"},                  // the name ends at the first ]
        {"[LANG]\nLANG=1\nLANG=2\n[LANG]\nLANG=3\n", "1"},    // the first key counts
        {"[LANG]\nX=1\n[LANG]\nLANG=3\n", std::nullopt},      // only the first section counts
        {"[COLOR]\nCOLOR=\"255\n[LANG]\nLANG=1\n", "1"},      // nothing runs over a line
        {"[COLOR]\nCOLOR=C:\\dir\\\n[LANG]\nLANG=1\n", "1"},  // nor over a backslash
        {"\xEF\xBB\xBF[LANG]\nLANG=1\n", "1"},
        {utf16("[LANG]\r\nLANG=1\r\n"), "1"},
        {utf16("[LANG]\r\nLANG=1\r\n", false), "1"},
        {"[LANG]\r\nLANG=1\r\n", "1"},
        {"[LANG]\rLANG=1\r", std::nullopt},  // a lone CR ends no line
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadValue(c.file, "LANG", "LANG"), c.lang) << c.file;
    }
}

TEST(IniTextTest, UtfSixteenValuesComeBackAsUtf8) {
    // "[K]\nK=" then U+0641, a lone high surrogate and U+1F600 as a pair.
    const std::string file = utf16("[K]\nK=") + "\x41\x06"s + "\x00\xD8"s + "\x3D\xD8\x00\xDE"s;
    EXPECT_EQ(ReadValue(file, "K", "K"), "\xD9\x81\xEF\xBF\xBD\xF0\x9F\x98\x80");
}

TEST(IniTextTest, AWriteChangesOneValueAndKeepsEveryOtherByte) {
    struct Case {
        std::string before;
        std::string section;
        std::string value;
        std::string after;
    };
    const Case cases[] = {
        {"", "LANG", "1", "[LANG]\nLANG=1\n"},
        {"[LANG]\nLANG=1\n", "LANG", "0", "[LANG]\nLANG=0\n"},
        {"; kept\n [lang] \r\n lang =  1 ; x \r\nX=1\r\n", "LANG", "0",
         "; kept\n [lang] \r\n lang =  0 \r\nX=1\r\n"},
        {"[LANG]\nLANG=\n", "LANG", "1", "[LANG]\nLANG=1\n"},
        {"[LANG]\nLANG=1\0junk\n"s, "LANG", "0", "[LANG]\nLANG=0\n"},
        {"[LANG]\nLANG=1", "LANG", "0", "[LANG]\nLANG=0"},
        // The section is there, the key is not: it goes after the section's last line.
        {"[LANG]\nX=1\n\n[B]\n", "LANG", "0", "[LANG]\nX=1\nLANG=0\n\n[B]\n"},
        {"[LANG]\r\n", "LANG", "0", "[LANG]\r\nLANG=0\r\n"},
        {"[LANG]", "LANG", "0", "[LANG]\nLANG=0"},
        // A new section goes before the first one that sorts after it, or at the end.
        {"[COLOR]\nCOLOR=5\n", "BTRANS", "1", "[BTRANS]\nBTRANS=1\n\n[COLOR]\nCOLOR=5\n"},
        {"[COLOR]\r\nCOLOR=5", "DAYLIGHT", "0",
         "[COLOR]\r\nCOLOR=5\r\n\r\n[DAYLIGHT]\r\nDAYLIGHT=0\r\n"},
        {"; notes\n\n", "LANG", "1", "; notes\n\n[LANG]\nLANG=1\n"},
        {"\xEF\xBB\xBF", "LANG", "1", "\xEF\xBB\xBF[LANG]\nLANG=1\n"},
        {"[COLOR]\nCOLOR=\"255\n[LANG]\nLANG=1\n", "LANG", "0",
         "[COLOR]\nCOLOR=\"255\n[LANG]\nLANG=0\n"},
        {utf16("[LANG]\r\nLANG=1\r\n"), "LANG", "0", utf16("[LANG]\r\nLANG=0\r\n")},
        {utf16("[LANG]\nLANG=1\n", false), "COLOR", "9",
         utf16("[COLOR]\nCOLOR=9\n\n[LANG]\nLANG=1\n", false)},
    };
    for (const Case& c : cases) {
        const auto after = WriteValue(c.before, c.section, c.section, c.value);
        EXPECT_EQ(after, c.after) << c.before;
        if (after) {
            EXPECT_EQ(ReadValue(*after, c.section, c.section), c.value) << c.before;
            EXPECT_EQ(WriteValue(*after, c.section, c.section, c.value), after) << c.before;
        }
    }
}

TEST(IniTextTest, BlanksAtTheEndsOfAWrittenValueAreLeftOutAsReadingDropsThem) {
    const auto after = WriteValue("[LANG]\nLANG= 1 \n", "LANG", "LANG", "\t0 ");
    EXPECT_EQ(after, "[LANG]\nLANG= 0 \n");
    EXPECT_EQ(WriteValue(after.value(), "LANG", "LANG", "\t0 "), after);
}

TEST(IniTextTest, AFreshFileTakesTheSettingsInTheLayoutItAlwaysHad) {
    // The settings window's OK writes these four in this order; the sections come out sorted,
    // a blank line between them.
    const std::pair<const char*, const char*> writes[] = {
        {"COLOR", "16512754"}, {"BTRANS", "1"}, {"255", "200"}, {"DAYLIGHT", "0"}};
    std::string file;
    for (const auto& [key, value] : writes) {
        file = WriteValue(file, key, key, value).value();
    }
    EXPECT_EQ(file,
              "[255]\n255=200\n\n[BTRANS]\nBTRANS=1\n\n[COLOR]\nCOLOR=16512754\n\n"
              "[DAYLIGHT]\nDAYLIGHT=0\n");
}

TEST(IniTextTest, AWriteThatWouldHarmTheFileIsRefused) {
    struct Case {
        std::string file;
        std::string section;
        std::string key;
        std::string value;
    };
    const Case cases[] = {
        {utf16("[LANG]\nLANG=1\n") + "x", "LANG", "LANG", "0"},  // cut inside a unit
        {utf16("[LANG]\nLANG=1\n"), "LANG", "LANG", "\xFF"},     // not UTF-8
        {"", "LANG", "LANG", "1\n[X]"},
        {"", "LANG", "LANG", "1\r"},
        {"", "", "LANG", "1"},
        {"", " LANG", "LANG", "1"},
        {"", "LA]NG", "LANG", "1"},
        {"", "LANG", "LA=NG", "1"},
        {"", "LANG", "[LANG", "1"},
        {"", "LANG", "LANG\t", "1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WriteValue(c.file, c.section, c.key, c.value), std::nullopt)
            << c.section << "/" << c.key << "=" << c.value;
    }
}

// Each edit made with WriteValue on what the edits before it left, refused ones left out;
// nothing when the file comes out as it was.
std::optional<std::string> oneAfterAnother(std::string_view file, const std::vector<Edit>& edits) {
    std::string now(file);
    for (const Edit& edit : edits) {
        if (auto edited = WriteValue(now, edit.section, edit.key, edit.value))
            now = std::move(*edited);
    }
    if (now == file)
        return std::nullopt;
    return now;
}

// The values of the names, the file handed to the scan in pieces of the size given.
std::vector<std::optional<std::string>> scanned(std::string_view file,
                                                std::span<const KeyName> names, std::size_t piece) {
    ValueScan scan(names);
    for (std::size_t at = 0; at < file.size(); at += piece) scan.feed(file.substr(at, piece));
    return scan.values();
}

TEST(IniTextTest, SeveralWritesGiveTheBytesOfOneWriteAfterAnother) {
    struct Case {
        const char* what;
        std::string file;
        std::vector<Edit> edits;
    };
    const Case cases[] = {
        {"the settings window's OK on a fresh file",
         "",
         {{"COLOR", "COLOR", "16512754"},
          {"BTRANS", "BTRANS", "1"},
          {"255", "255", "200"},
          {"DAYLIGHT", "DAYLIGHT", "0"},
          {"SHAMSIRULE", "SHAMSIRULE", "1"},
          {"QAMARIRULE", "QAMARIRULE", "0"},
          {"QAMARIOFFSET", "QAMARIOFFSET", "-1"}}},
        {"values changed in place, keys and sections added, by hand-made lines",
         "; notes\r\n[lang]\r\nLANG = 1 ; x\r\n\r\n[COLOR]\r\nX=1\r\n  \r\n[ZZ]\r\nZ=1",
         {{"LANG", "LANG", "0"},
          {"COLOR", "COLOR", "255"},
          {"BTRANS", "BTRANS", "1"},
          {"ZZ", "Y", "2"},
          {"ZZZ", "ZZZ", "3"},
          {"A", "A", "4"}}},
        {"a key written twice, and a key added then changed",
         "[A]\nA=1\n",
         {{"A", "A", "2"}, {"A", "B", "3"}, {"a", "b", " 4 "}, {"A", "A", "5"}}},
        {"new sections placed among each other and before the file's",
         "[M]\nM=1\n[B]\nB=1\n",
         {{"K", "K", "1"},
          {"C", "C", "1"},
          {"L", "L", "1"},
          {"Z", "Z", "1"},
          {"N", "N", "1"},
          {"Y", "Y", "1"},
          {"Y", "Q", "2"},
          {"K", "R", "3"}}},
        {"keys added to the last section before and after sections added at the end",
         "[A]\nA=1",
         {{"A", "X", "1"}, {"B", "B", "1"}, {"A", "Y", "2"}, {"C", "C", "1"}, {"B", "Z", "3"}}},
        {"a file with no line feed ending in CR: the first line feed added makes a CRLF",
         "[A]\r\r",
         {{"A", "B", "1"}, {"C", "C", "1"}, {"A", "D", "1"}}},
        {"the same with a new section first", "X\r", {{"C", "C", "1"}, {"D", "D", "1"}}},
        {"an empty value at the end of the section's last line",
         "[A]\nK=\n[B]\n",
         {{"A", "Y", "1"}, {"A", "K", "2"}}},
        {"refused edits among good ones",
         "[A]\nA=1\n",
         {{"A", "A", "1\n[X]"},
          {"", "A", "1"},
          {"B", "B", "2"},
          {"A", "[A", "1"},
          {"A", "A", "3"}}},
        {"only refused edits", "[A]\nA=1\n", {{"A", "A", "1\r"}, {"A B ", "A", "1"}}},
        {"no edit", "[A]\nA=1\n", {}},
        {"values written as they were", "[A]\nA = 1 \n", {{"a", "A", "1"}, {"A", "a", " 1"}}},
        {"a value emptied then written again goes before the blanks",
         "[A]\nA= \t1\nX=1",
         {{"A", "A", ""}, {"A", "A", "2"}, {"A", "B", "3"}}},
        {"a value emptied up to a CR moves the end of its line",
         "[A]\nA=\r1",
         {{"A", "A", ""}, {"A", "B", "2"}}},
        {"UTF-16, little and big endian",
         utf16("[LANG]\r\nLANG=1\r\n"),
         {{"LANG", "LANG", "0"},
          {"COLOR", "COLOR", "9"},
          {"\xD9\x81", "\xD9\x81", "\xD9\x81"},
          {"LANG", "X", "\xFF"},
          {"Z", "Z", "1"}}},
        {"UTF-16 big endian", utf16("[B]\nB=1", false), {{"B", "C", "2"}, {"A", "A", "1"}}},
        {"UTF-16 cut in the middle of a unit", utf16("[A]\nA=1\n") + "x", {{"A", "A", "2"}}},
        {"a UTF-8 mark and nothing else", "\xEF\xBB\xBF", {{"B", "B", "1"}, {"A", "A", "1"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WriteValues(c.file, c.edits), oneAfterAnother(c.file, c.edits)) << c.what;
    }
}

// Files made of the pieces a hand-edited settings file is made of, in every encoding the reader
// takes, read in one pass (handed over whole and in small pieces, which cut lines, names and
// UTF-16 units anywhere) and written in one go, and line by line: the answers and the bytes agree.
TEST(IniTextTest, OnePassAgreesWithTheLineByLineRulesOnManyFiles) {
    // CRs where they change which line a unit ends, as they caught the most faults.
    constexpr std::string_view kPieces[] = {
        "[A]", "[a]",   "[B]",      "[ b ]", "[AB]", "[A",   "]",      "[]",  "A=1",   "a = 2 ",
        "B=",  "=",     "A",        "AB=3",  " ",    "\t",   "\n",     "\n",  "\r\n",  "\r",
        ";x",  "[A]x]", "\xD9\x81", "\r\r",  " \r",  "A=\r", "B= \r1", "A= ", "C=1\r",
    };
    constexpr std::string_view kNames[] = {"A", "a", "B", "AB", "", "\xD9\x81", "\xFF"};
    constexpr int kFiles = 10000;
    constexpr int kMostPieces = 20;
    constexpr int kMostEdits = 6;
    std::mt19937 random(20240320);  // the same files at every run
    const auto pick = [&](std::size_t count) { return static_cast<std::size_t>(random() % count); };
    for (int n = 0; n < kFiles; ++n) {
        std::string text;
        for (std::size_t i = pick(kMostPieces); i > 0; --i)
            text += kPieces[pick(std::size(kPieces))];
        std::string file;
        switch (n % 4) {
            case 0:
                file = text;
                break;
            case 1:
                file = "\xEF\xBB\xBF" + text;
                break;
            default:  // non-ASCII pieces come out as single bytes: a unit in the file all the same
                file = utf16(text, n % 4 == 2);
                break;
        }
        std::vector<KeyName> names;
        std::vector<std::optional<std::string>> expected;
        for (std::string_view section : kNames) {
            for (std::string_view key : kNames) {
                names.push_back({section, key});
                expected.push_back(ReadValue(file, section, key));
            }
        }
        for (std::size_t piece : {file.size() + 1, std::size_t{1}, std::size_t{3}, pick(8) + 1}) {
            EXPECT_EQ(scanned(file, names, piece), expected)
                << testing::PrintToString(file) << " in pieces of " << piece;
        }
        std::vector<Edit> edits;
        for (std::size_t i = pick(kMostEdits) + 1; i > 0; --i) {
            constexpr std::string_view kValues[] = {"1", " 2 ", "", "x=y", "\xD9\x81"};
            edits.push_back({kNames[pick(std::size(kNames))], kNames[pick(std::size(kNames))],
                             kValues[pick(std::size(kValues))]});
        }
        EXPECT_EQ(WriteValues(file, edits), oneAfterAnother(file, edits))
            << testing::PrintToString(file);
    }
}

}  // namespace
}  // namespace tarvex::ini
