// Arbitrary bytes as a settings file edited by hand: read every key, write one, and check that the
// write changed only that key's line, that the key reads back as written, that the other keys read
// as before and that writing the same again changes nothing.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/ini_text.h"

namespace {

constexpr std::string_view kKeys[] = {"LANG", "COLOR", "BTRANS", "255", "DAYLIGHT", "lang"};
constexpr std::size_t kKeyCount = std::size(kKeys);
constexpr char kValueEnd = '\x01';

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

}  // namespace

// The first byte picks the key, the bytes up to 0x01 are the value, the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string_view key = kKeys[data[0] % kKeyCount];
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t cut = rest.find(kValueEnd);
    const std::string_view value = cut == std::string_view::npos ? "1" : rest.substr(0, cut);
    const std::string_view file = cut == std::string_view::npos ? rest : rest.substr(cut + 1);

    const auto written = tarvex::ini::WriteValue(file, key, key, value);
    const bool lineBreak = value.find_first_of("\r\n") != std::string_view::npos;
    // Only a line break in the value, or a UTF-16 file that cannot take it, stops a write.
    check(written.has_value() || lineBreak || isUtf16(file));
    if (!written)
        return 0;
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
    return 0;
}
