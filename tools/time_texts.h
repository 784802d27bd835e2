// The texts of the time window: the world clock's places, captions and messages.
#pragma once

#include <array>
#include <string_view>

namespace tarvex::time_texts {

struct WorldPlace {
    std::string_view prefix;  // the line's text before the time
    int offset;               // hours from Greenwich
    int daylightOffset;       // hours from Greenwich with the daylight setting on
};

// The places of the world clock, in the order of its list.
inline constexpr std::array<WorldPlace, 24> kWorldPlaces = {{
    {"توکيو  ", 9, 8},    {"اوزاکا  ", 9, 8},         {"سئول  ", 9, 8},      {"بيروت  ", 2, 1},
    {"آتن  ", 2, 1},      {"مينسک  ", 2, 1},          {"استانبول  ", 2, 1},  {"مکه  ", 3, 2},
    {" رياض  ", 3, 2},    {"کويت  ", 3, 2},           {"مسکو  ", 3, 2},      {"بغداد  ", 3, 2},
    {"وين  ", 1, 0},      {"استکهلم  ", 1, 0},        {"آمستردام  ", 1, 0},  {"رم  ", 1, 0},
    {" برلين ", 1, 0},    {" هنگ کنگ ", 8, 7},        {" ابوذبي ", 4, 3},    {" مسقط ", 4, 3},
    {"آريزونا ", -7, -8}, {" آمريکاي مرکزي", -6, -7}, {" هاوايي", -10, -11}, {"آلاسکا ", -6, -7},
}};

inline constexpr std::string_view kTitle = "  تبديل زمان";
inline constexpr std::string_view kElapsedFrame = "تبديل سال به ثانيه";
inline constexpr std::string_view kFutureFrame = "تعيين تاريخ آينده";
inline constexpr std::string_view kGmtCaption = "زمان به وقت گرينويچ(GMT)";
inline constexpr std::string_view kWorldCaption = "ساعت رسمي ساير نقاط دنيا";
inline constexpr std::string_view kAutomatic = "تنظيم خودکار";
inline constexpr std::string_view kFromTime = "از زمان";
inline constexpr std::string_view kOnDate = "در تاريخ";
inline constexpr std::string_view kSecondsCaption = "ثانيه تا کنون گذشته است.";
inline constexpr std::string_view kDaysAheadCaption = "روز ديگر";
inline constexpr std::string_view kEqualsDate = "برابر با تاريخ";
inline constexpr std::string_view kIs = "است.";
inline constexpr std::string_view kFutureButton = "تعيين تاريخ";
inline constexpr std::string_view kAboutPrefix = " تقريباٍ ";
inline constexpr std::string_view kShamsiSuffix = " شمسی";
inline constexpr std::string_view kQamariSuffix = " قمری";
inline constexpr std::string_view kMiladiSuffix = " میلادی";

}  // namespace tarvex::time_texts
