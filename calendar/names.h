// The program's names for calendar things: month names of the three calendars, the weekday
// names the engine returns, and the twelve animals of the year cycle with their clip numbers.
// Letter forms (Arabic and Persian yeh and kaf) are part of each text: callers compare them.
#pragma once

#include <array>
#include <string_view>

namespace tarvex::names {

// Miladi months, January first.
inline constexpr std::array<std::string_view, 12> kMiladiMonths = {
    "ژانويه", "فوريه", "مارس",    "آوريل", "مي",     "ژوئن",
    "جولاي",  "آگوست", "سپتامبر", "اکتبر", "نوامبر", "دسامبر",
};

// Shamsi months, Farvardin first.
inline constexpr std::array<std::string_view, 12> kShamsiMonths = {
    "فروردين", "ارديبهشت", "خرداد", "تير", "مرداد", "شهريور",
    "مهر",     "آبان",     "آذر",   "دي",  "بهمن",  "اسفند",
};

// Qamari months, Muharram first.
inline constexpr std::array<std::string_view, 12> kQamariMonths = {
    "محرم", "صفر",   "ربيع الاول", "ربيع الثاني", "جمادي الاول", "جمادي الثاني",
    "رجب",  "شعبان", "رمضان",      "شوال",        "ذي القعده",   "ذي الحجه",
};

// ShamsiWeekday in English, Saturday first (the Shamsi weekday number less one).
inline constexpr std::array<std::string_view, 7> kShamsiWeekdaysEnglish = {
    "Saturday", "Sunday", "Monday", "Tuesday", "Wednesday", "Tursday", "Friday",
};

// ShamsiWeekday in Persian, Saturday first; Thursday is written without a space.
inline constexpr std::array<std::string_view, 7> kShamsiWeekdaysPersian = {
    "شنبه", "يکشنبه", "دوشنبه", "سه شنبه", "چهارشنبه", "پنجشنبه", "جمعه",
};

// MiladiWeekdayName in Persian, Sunday first (the Miladi weekday index); Thursday has a space.
inline constexpr std::array<std::string_view, 7> kMiladiWeekdaysPersian = {
    "يکشنبه", "دوشنبه", "سه شنبه", "چهارشنبه", "پنج شنبه", "جمعه", "شنبه",
};

// MiladiWeekdayName in English, Sunday first.
inline constexpr std::array<std::string_view, 7> kMiladiWeekdaysEnglish = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Turseday", "Friday", "Saturday",
};

struct Animal {
    std::string_view name;
    int clip;  // the looping clip that shows the animal
};

// The animals of the year cycle; the animal of Shamsi year y has index (y + 5) mod 12.
inline constexpr std::array<Animal, 12> kAnimals = {{
    {"موش", 231},
    {"گاو", 238},
    {"پلنگ", 241},
    {"خرگوش", 226},
    {"نهنگ", 216},
    {"مار", 227},
    {"اسب", 279},
    {"گوسفند", 207},
    {"میمون", 278},
    {"مرغ", 235},
    {"سگ", 211},
    {"خوک", 224},
}};

// The clip of the monkey, the one animal some windows show with another letter form.
inline constexpr int kMonkeyClip = 278;

}  // namespace tarvex::names
