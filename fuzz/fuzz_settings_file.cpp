// Arbitrary bytes as a settings file edited by hand: read every key, write one, and check that the
// write changed only that key's line, that the key reads back as written, that the other keys read
// as before and that writing the same again changes nothing. Then the one-pass reading, fed the
// file whole and in pieces, must give every key as the line-by-line reading does, and several
// writes at once the bytes of one write after another.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ini_text.h"

namespace {

constexpr std::string_view kKeys[] = {"LANG", "COLOR", "BTRANS", "255", "DAYLIGHT", "lang"};
constexpr std::size_t kKeyCount = std::size(kKeys);
// Names for the reading and the writes at once: those above, and names a write refuses (empty,
// not UTF-8) or that hold what a line does (a blank, a letter beyond ASCII).
constexpr std::string_view kNames[] = {"LANG", "lang", "COLOR", "A B", "", "\xD9\x81", "\xFF", "L"};
constexpr std::size_t kNameCount = std::size(kNames);
constexpr char kValueEnd = '\x01';
constexpr char kEditEnd = '\x02';
constexpr std::size_t kMostPiece = 7;

void check(bool holds) {
    if (!holds)
        std::abort();
}

bool isUtf16(std::string_view file) {
    return file.starts_with("\xFF\xFE") || file.starts_with("\xFE\xFF");
}

// Whether a line feed lies within the bytes from begin to end, counted in the file's units.
bool holdsLineBreak(std::string_view file, std::size_t begin, std::size_t end) {
    if (!isUtf16(file))
        return file.substr(begin, end - begin).find('\n') != std::string_view::npos;
    const bool little = file[0] == '\xFF';
    for (std::size_t at = begin & ~std::size_t{1}; at + 1 < file.size() && at < end; at += 2) {
        const char high = little ? file[at + 1] : file[at];
        const char low = little ? file[at] : file[at + 1];
        if (at >= 2 && high == '\0' && low == '\n')
            return true;
    }
    return false;
}

bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) ==
               std::toupper(static_cast<unsigned char>(y));
    });
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\v\f";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The first write's checks, as ever.
void checkOneWrite(std::string_view file, std::string_view key, std::string_view value) {
    const auto written = tarvex::ini::WriteValue(file, key, key, value);
    const bool lineBreak = value.find_first_of("\r\n") != std::string_view::npos;
    // Only a line break in the value, or a UTF-16 file that cannot take it, stops a write.
    check(written.has_value() || lineBreak || isUtf16(file));
    if (!written)
        return;
    check(!lineBreak);

    // What was removed lies within one line; everything before and after it is as it was. In a
    // UTF-16 file the bytes kept are counted in whole units, so that a removed unit sharing its
    // first byte with a line feed is not taken for half of one.
    const std::size_t unit = isUtf16(file) ? 2 : 1;
    std::size_t same = 0;
    const std::size_t shorter = std::min(file.size(), written->size());
    while (same < shorter && file[same] == (*written)[same]) ++same;
    same -= same % unit;
    std::size_t sameEnd = 0;
    while (sameEnd < shorter - same &&
           file[file.size() - 1 - sameEnd] == (*written)[written->size() - 1 - sameEnd])
        ++sameEnd;
    sameEnd -= sameEnd % unit;
    check(!holdsLineBreak(file, same, file.size() - sameEnd));

    check(tarvex::ini::ReadValue(*written, key, key) == trimmed(value));
    for (std::string_view other : kKeys) {
        if (sameName(other, key))
            continue;
        check(tarvex::ini::ReadValue(*written, other, other) ==
              tarvex::ini::ReadValue(file, other, other));
    }
    check(tarvex::ini::WriteValue(*written, key, key, value) == *written);
}

// Every pair of names read in one pass, the file handed over in pieces of the size given.
void checkReading(std::string_view file, std::size_t piece) {
    std::vector<tarvex::ini::KeyName> names;
    for (std::string_view section : kNames) {
        for (std::string_view key : kNames) names.push_back({section, key});
    }
    tarvex::ini::ValueScan scan(names);
    for (std::size_t at = 0; at < file.size(); at += piece) scan.feed(file.substr(at, piece));
    const std::vector<std::optional<std::string>> values = scan.values();
    for (std::size_t i = 0; i < names.size(); ++i)
        check(values[i] == tarvex::ini::ReadValue(file, names[i].section, names[i].key));
}

void checkWrites(std::string_view file, const std::vector<tarvex::ini::Edit>& edits) {
    std::string oneAfterAnother(file);
    for (const tarvex::ini::Edit& edit : edits) {
        if (auto edited =
                tarvex::ini::WriteValue(oneAfterAnother, edit.section, edit.key, edit.value))
            oneAfterAnother = std::move(*edited);
    }
    const std::optional<std::string> atOnce = tarvex::ini::WriteValues(std::string(file), edits);
    if (oneAfterAnother == file)
        check(!atOnce);
    else
        check(atOnce == oneAfterAnother);
}

}  // namespace

// The first byte picks the first key, the bytes up to 0x01 are the values, the rest is the file.
// The values are parted by 0x02: the first is the first key's; each other's first byte picks its
// section and key among the names.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string_view key = kKeys[data[0] % kKeyCount];
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t cut = rest.find(kValueEnd);
    const std::string_view values = cut == std::string_view::npos ? "1" : rest.substr(0, cut);
    const std::string_view file = cut == std::string_view::npos ? rest : rest.substr(cut + 1);

    std::vector<tarvex::ini::Edit> edits;
    for (std::size_t at = 0; at <= values.size();) {
        const std::size_t end = std::min(values.find(kEditEnd, at), values.size());
        std::string_view value = values.substr(at, end - at);
        if (edits.empty()) {
            edits.push_back({key, key, value});
        } else if (!value.empty()) {
            const auto pick = static_cast<unsigned char>(value.front());
            value.remove_prefix(1);
            edits.push_back(
                {kNames[pick / kNameCount % kNameCount], kNames[pick % kNameCount], value});
        }
        at = end + 1;
    }

    checkOneWrite(file, key, edits.front().value);
    checkReading(file, file.size() + 1);
    checkReading(file, 1 + data[0] % kMostPiece);
    checkWrites(file, edits);
    return 0;
}
