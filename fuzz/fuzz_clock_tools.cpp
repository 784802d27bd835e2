// The tools that read the clock, at a moment taken from the input: today's texts, the world
// clock, the seconds elapsed since a typed date and the dates some days ahead. The day of the
// year agrees with the day count, the weekday repeats each week, the world clock shows every
// place at its offset, elapsed seconds never fall as the clock moves on, and a date ahead is the
// right number of days on in each calendar.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calendar/date_text.h"
#include "calendar/day_count.h"
#include "calendar/range.h"
#include "cli/moment.h"
#include "commands/date_entry.h"
#include "tools/number_field.h"
#include "tools/time_texts.h"
#include "tools/time_tools.h"
#include "tools/today.h"
#include "tools/today_texts.h"

namespace {

using tarvex::LocalDateTime;

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kDayOf1970 = tarvex::cal::daysFromMiladi(1970, 1, 1);
// Moments around the days the program serves, a day either side ...
constexpr std::int64_t kServedFirst =
    (tarvex::cal::kDefaultRange.firstDay - 1 - kDayOf1970) * kSecondsPerDay;
constexpr std::int64_t kServedSpan =
    (tarvex::cal::kDefaultRange.lastDay - tarvex::cal::kDefaultRange.firstDay + 3) * kSecondsPerDay;
// ... or anywhere within about a million years of 1970.
constexpr std::int64_t kWideSpan = 2 * 1'000'000 * 366 * kSecondsPerDay;
// How far the clock moves on between two looks: up to three days.
constexpr std::uint32_t kLaterSpan = 3 * kSecondsPerDay;
constexpr std::size_t kHeaderBytes = 16;
constexpr char kFieldEnd = '\x01';
// The Shamsi day the conversions' arithmetic has and the leap list has not.
constexpr tarvex::DateTriple kUnlistedEsfand30{797, 12, 30};

bool isUnlistedEsfand30(std::int64_t day) {
    const tarvex::cal::Ymd date = tarvex::cal::shamsiFromDays(day);
    return date.year == kUnlistedEsfand30.year && date.month == kUnlistedEsfand30.month &&
           date.day == kUnlistedEsfand30.day;
}

void check(bool holds) {
    if (!holds)
        std::abort();
}

std::uint64_t littleEndian(const std::uint8_t* data, int size) {
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i) value |= std::uint64_t{data[i]} << (8 * i);
    return value;
}

std::int64_t absoluteDay(const LocalDateTime& t) {
    return tarvex::cal::daysFromMiladi(t.year, t.month, t.day);
}

std::int64_t secondOfDay(const LocalDateTime& t) {
    return 3600 * std::int64_t{t.hour} + 60 * t.minute + t.second;
}

// The text before a label the tool adds, or nothing when the text does not end with it.
std::string_view withoutSuffix(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix) ? text.substr(0, text.size() - suffix.size()) : "";
}

void checkToday(const LocalDateTime& now) {
    tarvex::SilentReporter quiet;
    tarvex::TodayModel model(quiet);
    model.open(now);
    const tarvex::TodayWindowTexts texts = model.texts();
    check(texts.miladiLine.starts_with(tarvex::cal::formatDate(now.year, now.month, now.day)));

    const std::string_view shamsi =
        withoutSuffix(texts.shamsiLine, tarvex::today_texts::kShamsiLabel);
    if (!shamsi.empty()) {
        const tarvex::DateTriple date = tarvex::ReadDateText(shamsi);
        const std::int64_t passed = std::stoll(texts.daysPassed);
        const std::int64_t left = std::stoll(texts.daysLeft);
        check(passed == absoluteDay(now) - tarvex::cal::shamsiYearStart(date.year) + 1);
        check(passed + left == 365 || passed + left == 366);
        // Past the served years the leap list has no leap years while the arithmetic goes on.
        const bool served =
            date.year >= tarvex::cal::kFirstShamsiYear && date.year <= tarvex::cal::kLastShamsiYear;
        check(left >= 0 || date == kUnlistedEsfand30 || !served);
    }

    // The weekday named is the one a week later, and not the one a day later.
    const auto weekdayAt = [&quiet](std::int64_t day) {
        const tarvex::cal::Ymd date = tarvex::cal::miladiFromDays(day);
        tarvex::TodayModel other(quiet);
        other.open({static_cast<int>(date.year), date.month, date.day});
        return other.texts().weekday;
    };
    check(!texts.weekday.empty());
    check(weekdayAt(absoluteDay(now) + 7) == texts.weekday);
    check(weekdayAt(absoluteDay(now) + 1) != texts.weekday);
}

// "H:MM:SS" with the hour unpadded.
bool isClock(std::string_view text, std::int64_t hour, int minute, int second) {
    const std::string expected = std::to_string(hour) + ":" + (minute < 10 ? "0" : "") +
                                 std::to_string(minute) + ":" + (second < 10 ? "0" : "") +
                                 std::to_string(second);
    return text == expected;
}

void checkWorldClock(const LocalDateTime& utc, bool daylight) {
    const auto wrapped = [](std::int64_t hour) { return (hour % 24 + 24) % 24; };
    check(isClock(tarvex::GmtText(utc.hour, utc.minute, utc.second, daylight),
                  wrapped(utc.hour - (daylight ? 1 : 0)), utc.minute, utc.second));
    const auto lines = tarvex::WorldClockLines(utc.hour, utc.minute, utc.second, daylight);
    check(lines.size() == tarvex::time_texts::kWorldPlaces.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& place = tarvex::time_texts::kWorldPlaces[i];
        const std::string_view line = lines[i];
        check(line.starts_with(place.prefix));
        const int offset = daylight ? place.daylightOffset : place.offset;
        check(isClock(line.substr(place.prefix.size()), wrapped(utc.hour + offset), utc.minute,
                      utc.second));
    }
}

// Seconds elapsed until a later moment are at least those until now; on the same day, more by
// exactly the time between.
void checkElapsed(std::u16string_view daysAhead, std::u16string_view date, int hour, int minute,
                  int second, const LocalDateTime& now, const LocalDateTime& later) {
    tarvex::SilentReporter quiet;
    const auto untilNow = tarvex::ElapsedSeconds(daysAhead, date, hour, minute, second, now, quiet);
    if (untilNow.message)
        return;
    check(!untilNow.seconds.empty() && !untilNow.balloon.empty());
    // Outside the days served there is no today to count to. The Shamsi day the leap list does
    // not have counts as the day after it, so the count stands still across it.
    const std::int64_t laterDay = absoluteDay(later);
    if (absoluteDay(now) < tarvex::cal::range().firstDay ||
        laterDay > tarvex::cal::range().lastDay || isUnlistedEsfand30(absoluteDay(now)))
        return;
    const auto untilLater =
        tarvex::ElapsedSeconds(daysAhead, date, hour, minute, second, later, quiet);
    check(!untilLater.message);
    const std::int64_t before = std::stoll(untilNow.seconds);
    const std::int64_t after = std::stoll(untilLater.seconds);
    check(after >= before);
    if (laterDay == absoluteDay(now))
        check(after - before == secondOfDay(later) - secondOfDay(now));
}

// Each line of the dates ahead reads back as the day that many days on.
void checkFuture(std::u16string_view daysAhead, const LocalDateTime& now) {
    tarvex::SilentReporter quiet;
    const auto outcome = tarvex::FutureDates(daysAhead, now, quiet);
    if (outcome.message)
        return;
    const std::int64_t day = absoluteDay(now) + *tarvex::ReadUnsignedField(daysAhead);
    check(outcome.lines.size() == 3);
    namespace text = tarvex::time_texts;
    const tarvex::DateTriple miladi =
        tarvex::ReadDateText(withoutSuffix(outcome.lines[2], text::kMiladiSuffix));
    check(tarvex::cal::daysFromMiladi(miladi.year, miladi.month, miladi.day) == day);
    const std::string_view shamsiText = withoutSuffix(outcome.lines[0], text::kShamsiSuffix);
    if (!shamsiText.empty()) {
        const tarvex::DateTriple shamsi = tarvex::ReadDateText(shamsiText);
        check(tarvex::cal::daysFromShamsi(shamsi.year, shamsi.month, shamsi.day) == day);
    }
    const std::string_view qamariText = withoutSuffix(outcome.lines[1], text::kQamariSuffix);
    if (!qamariText.empty()) {
        const tarvex::DateTriple qamari = tarvex::ReadDateText(qamariText);
        check(tarvex::cal::daysFromQamari(qamari.year, qamari.month, qamari.day) == day);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("TZ", "Asia/Tehran", 1);
    return 0;
}

// Bytes 0-7 the moment, 8 its range and the daylight setting, 9-12 how far the clock moves on,
// 13-15 the time of day typed; the rest the date typed, 0x01, the days ahead.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kHeaderBytes)
        return 0;
    const std::uint64_t raw = littleEndian(data, 8);
    const bool wide = data[8] & 1;
    const bool daylight = data[8] & 2;
    const std::int64_t seconds =
        wide
            ? static_cast<std::int64_t>(raw % static_cast<std::uint64_t>(kWideSpan)) - kWideSpan / 2
            : kServedFirst +
                  static_cast<std::int64_t>(raw % static_cast<std::uint64_t>(kServedSpan));
    const auto step = static_cast<std::int64_t>(littleEndian(data + 9, 4) % kLaterSpan);
    const tarvex::cli::Moment now = tarvex::cli::MomentAt(seconds);
    const tarvex::cli::Moment later = tarvex::cli::MomentAt(seconds + step);

    const std::string_view rest(reinterpret_cast<const char*>(data) + kHeaderBytes,
                                size - kHeaderBytes);
    const std::size_t cut = rest.find(kFieldEnd);
    const std::u16string date = tarvex::Utf8ToUtf16(rest.substr(0, cut));
    const std::u16string daysAhead = tarvex::Utf8ToUtf16(
        cut == std::string_view::npos ? std::string_view("0") : rest.substr(cut + 1));

    checkToday(now.local);
    checkWorldClock(now.utc, daylight);
    checkElapsed(daysAhead, date, data[13] % 24, data[14] % 60, data[15] % 60, now.local,
                 later.local);
    checkFuture(daysAhead, now.local);
    return 0;
}
