// The settings file's text: how a value is found in what a person may have typed, and that a
// write changes the one value and leaves every other byte where it was.
#include "platform/ini_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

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

}  // namespace
}  // namespace tarvex::ini
