// tarvex-cli --save-encoding: utf-8 saves what standard output shows as UTF-8 text with LF line
// ends, the window's layouts stay the default, and any other value is a usage error.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "cli/output.h"
#include "lists/list_export.h"
#include "tests/cli/cli_run.h"
#include "tests/cli/own_config_folder.h"

namespace {

using tarvex::test::CliRun;
using tarvex::test::runCli;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// What file(1) calls text (ASCII or UTF-8, with no line terminators named): well-formed UTF-8
// (no overlong forms, no surrogates, nothing past U+10FFFF), no byte-order mark, no control
// characters but tab and LF, and a last line that ends.
bool isUtf8TextWithLineFeeds(std::string_view bytes) {
    if (bytes.empty() || bytes.back() != '\n' || bytes.starts_with("\xEF\xBB\xBF"))
        return false;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            if ((lead < 0x20 && lead != '\t' && lead != '\n') || lead == 0x7F)
                return false;
            ++i;
            continue;
        }
        const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
        if (extra < 0 || lead > 0xF4)
            return false;
        char32_t code = lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= bytes.size())
                return false;
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (code < kLeast[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return lines;
}

class CliSaveEncoding : public tarvex::test::OwnConfigFolder {
  protected:
    void SetUp() override {
        OwnConfigFolder::SetUp();
        ASSERT_NE(::mkdtemp(saves_), nullptr);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(saves_, ignored);
        OwnConfigFolder::TearDown();
    }
    std::string path(std::string_view name) const {
        return std::string(saves_) + "/" + std::string(name);
    }

  private:
    char saves_[32] = "/tmp/tarvex-cli-XXXXXX";
};

TEST_F(CliSaveEncoding, Utf8SavesTheListsLinesWithLineFeeds) {
    using tarvex::SaveLayout;
    const struct {
        std::vector<std::string_view> args;
        // The window's layout, the default; nothing for ics, whose file (UTF-8 with the CR LF
        // line ends of its format) is saved as it is either way.
        std::optional<SaveLayout> layout;
    } cases[] = {
        {{"leap", "shamsi"}, SaveLayout::ByteText},
        {{"leap", "qamari"}, SaveLayout::ByteText},
        {{"year", "shamsi", "1403"}, SaveLayout::CountedUnicode},
        {{"year", "miladi", "2024", "--lang", "1"}, SaveLayout::CountedUnicode},
        {{"table", "1403", "--weekday", "جمعه"}, SaveLayout::CountedUnicode},
        {{"--now", "2024-03-20T12:00:00Z", "ics", "1403/01/01", "--years", "3"}, std::nullopt},
        {{"--now", "2024-03-20T12:00:00Z", "ics", "--holidays", "1403"}, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::string name(c.args[0] == "--now" ? c.args[2] : c.args[0]);
        const CliRun shown = runCli(c.args);
        ASSERT_EQ(shown.status, 0) << name;

        std::vector<std::string_view> utf8 = c.args;
        const std::string utf8Path = path("utf8");
        utf8.insert(utf8.end(), {"--save", utf8Path, "--save-encoding", "utf-8"});
        const CliRun saved = runCli(utf8);
        EXPECT_EQ(saved.status, 0) << name << saved.err;
        EXPECT_EQ(saved.out, "") << name;
        const std::string bytes = readFile(utf8Path);
        if (c.layout) {
            // The list's own lines, laid out as the window lays them out; standard output has
            // the same fields between tabs.
            EXPECT_TRUE(isUtf8TextWithLineFeeds(bytes)) << name;
            std::string fields;
            for (const std::string& saved : linesOf(bytes)) {
                std::string line;
                for (std::string_view field : tarvex::cli::PaddedFields(saved))
                    line += (line.empty() ? "" : "\t") + std::string(field);
                fields += line + "\n";
            }
            EXPECT_EQ(fields, shown.out) << name;
        } else {
            EXPECT_EQ(bytes, shown.out) << name;
            EXPECT_NE(bytes.find("\r\n"), std::string::npos) << name;
        }

        std::vector<std::string_view> plain = c.args;
        const std::string plainPath = path("plain");
        plain.insert(plain.end(), {"--save", plainPath});
        EXPECT_EQ(runCli(plain).status, 0) << name;
        EXPECT_EQ(readFile(plainPath),
                  c.layout ? tarvex::EncodeListFile(linesOf(bytes), *c.layout) : shown.out)
            << name;
    }
    // The Persian lists are UTF-8 beyond ASCII, not text of one byte a character.
    EXPECT_NE(readFile(path("utf8")).find("\xD8"), std::string::npos);
}

TEST_F(CliSaveEncoding, OtherValuesAndPlacesAreUsageErrors) {
    const std::string file = path("never");
    for (const auto& args : std::vector<std::vector<std::string_view>>{
             {"leap", "shamsi", "--save", file, "--save-encoding", "utf8"},
             {"leap", "shamsi", "--save", file, "--save-encoding", "UTF-16"},
             {"year", "shamsi", "1403", "--save", file, "--save-encoding", ""},
             {"table", "1403", "--save-encoding", "utf-8"},
             {"ics", "1403/01/01", "--save", file, "--save-encoding", "latin1"},
             {"--save-encoding", "utf-8", "leap", "shamsi", "--save", file},
             {"convert", "shamsi-miladi", "1403/01/01", "--save-encoding", "utf-8"},
             {"leap", "shamsi", "--save", file, "--save-encoding"}}) {
        const CliRun r = runCli(args);
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_TRUE(tarvex::test::isUsageErrorLine(r.err)) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_FALSE(std::filesystem::exists(file)) << args.back();
    }
}

}  // namespace
