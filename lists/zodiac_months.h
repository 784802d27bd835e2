// The zodiac months: each Shamsi month's list line, colour, picture caption and clip.
#pragma once

#include <array>
#include <string_view>

namespace tarvex {

struct ZodiacMonth {
    std::string_view line;     // the list line
    int colour;                // its text colour, a palette index
    std::string_view caption;  // the picture window's caption
    int clip;                  // the constellation's clip
};

// The twelve Shamsi months, Farvardin first; green, olive, red and blue by season.
inline constexpr std::array<ZodiacMonth, 12> kZodiacMonths = {{
    {"(Aries)فروردین : صورت فلکی حمل", 3, "صورت قلکي حمل", 255},
    {"(Taurus)اردیبهشت : صورت فلکی ثور", 3, "صورت فلکي ثور", 263},
    {"(Gemini)خرداد : صورت فلکی جوزا", 3, "صورت قلکي جوزا", 258},
    {"(Cancer)تیر : صورت فلکی سرطان", 4, "صورت فلکي سرطان", 257},
    {"(Leo)مرداد : صورت فلکی شیر", 4, "صورت فلکي شير", 259},
    {"(Virgo)شهریور : صورت فلکی سنبله", 4, "صورت قلکي سنبله", 264},
    {"(Libra)مهر: صورت فلکی میزان", 10, "صورت فلکي ميزان و عقرب", 262},
    {"(Scorpius)آبان : صورت فلکی عقرب", 10, " صورت فلکي ميزان و عقرب", 262},
    {"(Sagittarius)آذر : صورت فلکی قوس", 10, "صورت فلکي قوس", 261},
    {"(Capricornus)دی : صورت فلکی جدی", 13, "صورت فلکي جدي", 265},
    {"(Aquarius)بهمن : صورت فلکی دلو", 13, "صورت فلکي دلو", 256},
    {"(Pisces)اسفند : صورت فلکی حوت", 13, "صورت فلکي حوت", 260},
}};

}  // namespace tarvex
