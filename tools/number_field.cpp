// Whole-text number reading for numeric fields.
#include "tools/number_field.h"

#include <limits>

#include "commands/date_entry.h"

namespace tarvex {

namespace {

bool isBlank(char16_t unit) {
    return unit == u' ' || unit == u'\t';
}

// The signed value of the whole text, or nothing; the magnitude stops growing past the limit.
std::optional<std::int64_t> readWhole(std::u16string_view text, bool allowMinus) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == u'+' || (allowMinus && text.front() == u'-'))) {
        negative = text.front() == u'-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    constexpr std::int64_t kBeyondAnyField = std::int64_t{1} << 40;
    std::int64_t value = 0;
    for (char16_t unit : text) {
        const int digit = DigitValue(unit);
        if (digit < 0)
            return std::nullopt;
        if (value < kBeyondAnyField)
            value = value * 10 + digit;
    }
    return negative ? -value : value;
}

}  // namespace

std::optional<std::int32_t> ReadIntegerField(std::u16string_view text) {
    const auto value = readWhole(text, true);
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*value);
}

std::optional<std::uint32_t> ReadUnsignedField(std::u16string_view text) {
    const auto value = readWhole(text, false);
    if (!value || *value > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    return static_cast<std::uint32_t>(*value);
}

}  // namespace tarvex
