// The settings store: the values kept between runs, each read by its key and written together
// with the others an operation changes. Every call sees the values as they are now, so a value
// written anywhere is seen at the next read.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tarvex {

namespace settings_keys {
inline constexpr std::string_view kLanguage = "LANG";  // 0 Persian, 1 English
inline constexpr std::string_view kColor = "COLOR";    // main window background, 0x00BBGGRR
inline constexpr std::string_view kGlass = "BTRANS";   // glass mode on when not 0
inline constexpr std::string_view kOpacity = "255";    // glass mode opacity, 0 to 255
inline constexpr std::string_view kDaylight = "DAYLIGHT";
inline constexpr std::string_view kShamsiRule = "SHAMSIRULE";  // 0 arithmetic, 1 official
inline constexpr std::string_view kQamariRule = "QAMARIRULE";  // 0 tabular, 1 Umm al-Qura, 2 Iran
inline constexpr std::string_view kQamariOffset = "QAMARIOFFSET";  // Qamari day offset, -2 to 2
inline constexpr std::string_view kTrayDay = "TRAYDAY";  // today's day on the tray icon at 1
inline constexpr std::string_view kPersianDigits = "PERSIANDIGITS";  // Persian digits shown at 1
// Every key above: a store that reads a file reads them all in one go.
inline constexpr std::string_view kAll[] = {kLanguage, kColor,        kGlass,      kOpacity,
                                            kDaylight, kShamsiRule,   kQamariRule, kQamariOffset,
                                            kTrayDay,  kPersianDigits};
}  // namespace settings_keys

// A value to store: its key and its text (a number as decimal text).
struct SettingsValue {
    std::string_view key;
    std::string text;
};

class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    // The key's value read as a leading integer; the fallback when the key is absent or holds
    // no number.
    virtual int readInt(std::string_view key, int fallback) const = 0;
    virtual std::string readText(std::string_view key, std::string_view fallback) const = 0;
    // The values stored in one go, as if written one after another in their order (a key given
    // twice keeps the later text). A failed write is not reported; what was stored before stays
    // as it was.
    virtual void write(std::span<const SettingsValue> values) = 0;

    void writeInt(std::string_view key, int value) { writeText(key, std::to_string(value)); }
    void writeText(std::string_view key, std::string_view text) {
        const SettingsValue value[] = {{key, std::string(text)}};
        write(value);
    }
};

// The C library's reading of a leading integer: blanks skipped, an optional sign, then digits up
// to the first other character. Nothing when there are no digits; values beyond 32 bits
// saturate.
std::optional<int> LeadingInteger(std::string_view text);

}  // namespace tarvex
