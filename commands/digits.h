// Digits as the reader expects them: Persian texts write numbers with the Persian digits
// U+06F0..U+06F9, English ones with 0..9.
#pragma once

#include <string>
#include <string_view>

namespace tarvex {

// The text with each ASCII digit written as its Persian digit; every other byte is kept.
inline std::string WithPersianDigits(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            // U+06F0 + n is the two bytes DB, B0 + n in UTF-8.
            out += '\xDB';
            out += static_cast<char>(0xB0 + (c - '0'));
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace tarvex
