// Arbitrary bytes as what a user types into the tool and list windows: the cross conversion's
// fields, the day-number tools' fields, the time tools, the year fields of the lists and a line
// of the Shamsi leap list. A saved list reads back to its lines in both file layouts.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/cross_conversion.h"
#include "commands/date_entry.h"
#include "commands/language.h"
#include "lists/all_dates.h"
#include "lists/leap_lists.h"
#include "lists/list_export.h"
#include "lists/year_days.h"
#include "lists/year_field.h"
#include "tools/serial.h"
#include "tools/time_tools.h"

namespace {

// The input cut at each 0x01 byte into the texts of several fields.
std::vector<std::u16string> fieldsOf(std::string_view bytes, std::size_t count) {
    std::vector<std::u16string> fields;
    std::size_t start = 0;
    while (fields.size() + 1 < count) {
        const std::size_t cut = bytes.find('\x01', start);
        if (cut == std::string_view::npos)
            break;
        fields.push_back(tarvex::Utf8ToUtf16(bytes.substr(start, cut - start)));
        start = cut + 1;
    }
    fields.push_back(tarvex::Utf8ToUtf16(bytes.substr(std::min(start, bytes.size()))));
    while (fields.size() < count) fields.emplace_back();
    return fields;
}

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::uint8_t kExtendedCount = 0xFF;
constexpr std::uint16_t kWideCount = 0xFFFF;
constexpr std::size_t kSavedLines = 8;
constexpr std::uint32_t kListShare = 32;
// The typed fields are saved as a list for one input in 4: encoding both layouts and reading
// them back costs more than every tool together.
constexpr std::uint32_t kTypedSaveShare = 4;
constexpr std::uint32_t kWholeSaveShare = 64;
constexpr std::uint32_t kHashStart = 2166136261u;
constexpr std::uint32_t kHashPrime = 16777619u;

// Which costly parts an input runs, drawn by a hash of all its bytes (FNV-1a): a mutation
// anywhere draws again, so the share stays the same whatever the corpus comes to hold.
std::uint32_t drawOf(std::string_view bytes) {
    std::uint32_t hash = kHashStart;
    for (char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * kHashPrime;
    return hash;
}

void check(bool holds) {
    if (!holds)
        std::abort();
}

// A little-endian number of the given bytes at the reading point, which moves past it.
std::optional<std::uint32_t> takeNumber(std::string_view bytes, std::size_t& at, int size) {
    if (bytes.size() - at < static_cast<std::size_t>(size))
        return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) {
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    at += static_cast<std::size_t>(size);
    return value;
}

// The units of a counted Unicode file: the mark FF FE FF, then the count in one byte, or after
// FF in two, or after FF FF FF in four, then exactly that many units.
std::optional<std::u16string> countedUnits(std::string_view bytes) {
    if (!bytes.starts_with("\xFF\xFE\xFF"))
        return std::nullopt;
    std::size_t at = 3;
    auto count = takeNumber(bytes, at, 1);
    if (count == kExtendedCount) {
        count = takeNumber(bytes, at, 2);
        if (count == kWideCount)
            count = takeNumber(bytes, at, 4);
    }
    if (!count || bytes.size() - at != 2 * std::size_t{*count})
        return std::nullopt;
    std::u16string units;
    while (at < bytes.size()) units += static_cast<char16_t>(*takeNumber(bytes, at, 2));
    return units;
}

// The file's text cut after each CR LF; nothing when it does not end with one.
template <typename Char>
std::optional<std::vector<std::basic_string<Char>>> linesOf(std::basic_string_view<Char> text) {
    const std::basic_string<Char> lineEnd(kLineEnd.begin(), kLineEnd.end());
    std::vector<std::basic_string<Char>> lines;
    while (!text.empty()) {
        const std::size_t end = text.find(lineEnd);
        if (end == std::basic_string_view<Char>::npos)
            return std::nullopt;
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end + lineEnd.size());
    }
    return lines;
}

// Lines the way a list window holds them: no line break inside a line.
bool plainLines(const std::vector<std::u16string>& lines) {
    for (const std::u16string& line : lines) {
        if (line.find(u'\n') != std::u16string::npos)
            return false;
    }
    return true;
}

void checkSavedList(const std::vector<std::string>& lines) {
    std::vector<std::u16string> typed;
    for (const std::string& line : lines) typed.push_back(tarvex::Utf8ToUtf16(line));
    if (!plainLines(typed))
        return;

    const auto units =
        countedUnits(tarvex::EncodeListFile(lines, tarvex::SaveLayout::CountedUnicode));
    check(units.has_value());
    check(linesOf(std::u16string_view(*units)) == typed);

    // One byte a character: lines of Latin-1 characters only come back whole.
    bool latin1 = true;
    for (const std::u16string& line : typed) {
        for (char16_t unit : line) latin1 = latin1 && unit < 0x100;
    }
    const std::string bytes = tarvex::EncodeListFile(lines, tarvex::SaveLayout::ByteText);
    std::size_t size = 0;
    for (const std::u16string& line : typed) size += line.size() + kLineEnd.size();
    check(bytes.size() == size);
    if (!latin1)
        return;
    const auto back = linesOf(std::string_view(bytes));
    check(back.has_value() && back->size() == typed.size());
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const std::string& line = (*back)[i];
        check(std::equal(
            line.begin(), line.end(), typed[i].begin(), typed[i].end(),
            [](char byte, char16_t unit) { return static_cast<unsigned char>(byte) == unit; }));
    }
}

std::vector<std::string> textsOf(const std::optional<std::vector<tarvex::ListLine>>& lines) {
    std::vector<std::string> texts;
    if (lines) {
        for (const tarvex::ListLine& line : *lines) texts.push_back(line.text);
    }
    return texts;
}

// What does not depend on the input, made once.
struct Fixed {
    tarvex::LocalDateTime now{2024, 3, 20, 12, 30, 15};
    std::vector<std::string> shamsiLeapLines = tarvex::ShamsiLeapLines();
};

const Fixed& fixed() {
    static const Fixed made;
    return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::u16string whole = tarvex::Utf8ToUtf16(bytes);
    const std::uint8_t choice = size > 0 ? data[0] : 0;
    tarvex::SilentReporter quiet;

    for (auto mode :
         {tarvex::CrossMode::Shamsi, tarvex::CrossMode::Qamari, tarvex::CrossMode::Miladi}) {
        (void)tarvex::RunCrossConversion(mode, whole, quiet);
    }

    const auto f = fieldsOf(bytes, 9);
    tarvex::SerialFields fields{f[0], f[1], f[2],
                                f[3], f[4], f[5],
                                f[6], f[7], size > 0 ? static_cast<int>(choice % 9) - 2 : -1};
    for (auto tool : {tarvex::SerialTool::DayToDate, tarvex::SerialTool::DateToDay,
                      tarvex::SerialTool::MiladiToIso, tarvex::SerialTool::NthWeekday}) {
        (void)tarvex::RunSerialTool(tool, fields);
    }

    (void)tarvex::ElapsedSeconds(f[0], f[1], 10, 20, 30, fixed().now, quiet);
    (void)tarvex::FutureDates(whole, fixed().now, quiet);
    (void)tarvex::YearDetailOf(bytes);
    const auto& leapLines = fixed().shamsiLeapLines;
    (void)tarvex::YearDetailOf(leapLines[choice % leapLines.size()] + std::string(bytes));

    // A year's list is the costly part, and saving a whole one (its count past one byte) costs
    // more: one input in 32 builds a list, chosen by its first byte, and one of those in 64 saves
    // it all, the others its first lines.
    const std::uint32_t lot = drawOf(bytes);
    std::vector<std::string> saved;
    if (lot % kListShare == 0) {
        switch (choice % 4) {
            case 0:
                saved = textsOf(tarvex::BuildShamsiYearList(
                                    whole, tarvex::Language::fromSetting((choice >> 2) & 1))
                                    .lines);
                break;
            case 1:
                saved = textsOf(tarvex::BuildMiladiYearList(whole).lines);
                break;
            case 2:
                saved = tarvex::BuildAllDates(whole).saveLines.value_or(saved);
                break;
            default:
                saved = tarvex::BuildAllDates(whole, tarvex::AllDatesFilterItems()[choice % 7])
                            .saveLines.value_or(saved);
                break;
        }
        if (lot / kListShare % kWholeSaveShare != 0 && saved.size() > kSavedLines)
            saved.resize(kSavedLines);
    } else {
        (void)tarvex::ReadYearField(whole);
    }
    checkSavedList(saved);
    if (lot % kTypedSaveShare == 0) {
        std::vector<std::string> typedLines;
        for (const std::u16string& field : f) typedLines.push_back(tarvex::Utf16ToUtf8(field));
        checkSavedList(typedLines);
    }
    return 0;
}
