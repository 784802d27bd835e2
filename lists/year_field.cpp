// Reading the leading year of a year field.
#include "lists/year_field.h"

#include <cstdint>
#include <limits>

namespace tarvex {

int ReadYearField(std::u16string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
    std::int64_t year = 0;
    constexpr std::int64_t kLargest = std::numeric_limits<int>::max();
    for (; i < text.size(); ++i) {
        const char16_t unit = text[i];
        int digit = -1;
        if (unit >= u'0' && unit <= u'9')
            digit = unit - u'0';
        if (unit >= u'\u06F0' && unit <= u'\u06F9')
            digit = unit - u'\u06F0';
        if (unit >= u'\u0660' && unit <= u'\u0669')
            digit = unit - u'\u0660';
        if (digit < 0)
            break;
        year = year * 10 + digit;
        if (year > kLargest)
            year = kLargest;
    }
    return static_cast<int>(year);
}

}  // namespace tarvex
