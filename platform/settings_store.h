// The settings store: the values kept between runs, each read and written by its key.
// Every call sees the values as they are now, so a value written anywhere is seen at the next
// read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvex {

namespace settings_keys {
inline constexpr std::string_view kLanguage = "LANG";  // 0 Persian, 1 English
inline constexpr std::string_view kColor = "COLOR";    // main window background, 0x00BBGGRR
inline constexpr std::string_view kGlass = "BTRANS";   // glass mode on when not 0
inline constexpr std::string_view kOpacity = "255";    // glass mode opacity, 0 to 255
inline constexpr std::string_view kDaylight = "DAYLIGHT";
inline constexpr std::string_view kShamsiRule = "SHAMSIRULE";      // 0 arithmetic, 1 official
inline constexpr std::string_view kQamariRule = "QAMARIRULE";      // 0 tabular, 1 Umm al-Qura
inline constexpr std::string_view kQamariOffset = "QAMARIOFFSET";  // Qamari day offset, -2 to 2
}  // namespace settings_keys

class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    // The key's value read as a leading integer; the fallback when the key is absent or holds
    // no number.
    virtual int readInt(std::string_view key, int fallback) const = 0;
    virtual std::string readText(std::string_view key, std::string_view fallback) const = 0;
    // A failed write is not reported; what was stored before stays as it was.
    virtual void writeInt(std::string_view key, int value) = 0;
    virtual void writeText(std::string_view key, std::string_view text) = 0;
};

// The C library's reading of a leading integer: blanks skipped, an optional sign, then digits up
// to the first other character. Nothing when there are no digits; values beyond 32 bits
// saturate.
std::optional<int> LeadingInteger(std::string_view text);

}  // namespace tarvex
