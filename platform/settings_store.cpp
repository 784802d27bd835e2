// Reading the decimal text the settings file holds.
#include "platform/settings_store.h"

#include <cstdint>
#include <limits>

namespace tarvex {

std::optional<int> LeadingInteger(std::string_view text) {
    constexpr std::int64_t kLimit = std::numeric_limits<int>::max();
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r'))) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    const std::size_t digitsStart = at;
    std::int64_t magnitude = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        // Held below 2^31 so the arithmetic never overflows; beyond it the value saturates.
        if (magnitude <= kLimit)
            magnitude = magnitude * 10 + (text[at] - '0');
    }
    if (at == digitsStart)
        return std::nullopt;
    if (negative) {
        return static_cast<int>(magnitude > kLimit ? std::numeric_limits<int>::min() : -magnitude);
    }
    return static_cast<int>(magnitude > kLimit ? kLimit : magnitude);
}

}  // namespace tarvex
