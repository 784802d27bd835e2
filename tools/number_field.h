// Reading a number typed into a numeric field: blanks around it, an optional sign, digits
// (ASCII, Persian or Arabic-Indic) and nothing else, within the field's range; otherwise the
// field refuses with the desktop's word ("Enter an integer.", "Enter a positive integer.").
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tarvex {

std::optional<std::int32_t> ReadIntegerField(std::u16string_view text);
// No minus sign; 0 to 4294967295.
std::optional<std::uint32_t> ReadUnsignedField(std::u16string_view text);

}  // namespace tarvex
