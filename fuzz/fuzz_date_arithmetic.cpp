// Arbitrary bytes as what the date arithmetic window takes: two typed dates and a typed count,
// with the calendars, the span's calendar, the unit and the rules drawn from the first bytes. A
// date that reads is a real day whose text reads back to it; the earlier day moved by a span's
// months and days is the later; a moved date is the count of days (or weeks) on, or the same day
// of the month (or the month's last) that many months on, and a refused one lies outside the
// range.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calendar/date_text.h"
#include "calendar/range.h"
#include "calendar/rules.h"
#include "commands/date_arithmetic.h"
#include "commands/date_entry.h"

namespace {

using tarvex::Calendar;
using tarvex::CalendarDay;
using tarvex::Language;
using tarvex::StepUnit;
namespace cal = tarvex::cal;

void check(bool holds) {
    if (!holds)
        std::abort();
}

constexpr std::array<const cal::ShamsiRule*, 2> kShamsiRules = {&cal::kShamsiCycleRule,
                                                                &cal::kShamsiOfficialRule};
constexpr std::array<const cal::QamariRule*, 3> kQamariRules = {
    &cal::kQamariCycleRule, &cal::kUmmAlQuraRule, &cal::kQamariIranRule};
constexpr int kOffsets = 2 * cal::kQamariDayOffsetLimit + 1;
constexpr std::size_t kHeader = 3;

// The i-th of the texts cut at each 0x01 byte.
std::u16string fieldOf(std::string_view bytes, int index) {
    for (int i = 0; i < index; ++i) {
        const std::size_t cut = bytes.find('\x01');
        if (cut == std::string_view::npos)
            return {};
        bytes.remove_prefix(cut + 1);
    }
    return tarvex::Utf8ToUtf16(bytes.substr(0, bytes.find('\x01')));
}

std::int64_t monthIndex(const cal::Ymd& date) {
    return date.year * 12 + date.month - 1;
}

void checkReadsBack(const CalendarDay& day) {
    const auto again =
        tarvex::ReadCalendarDate(day.calendar, tarvex::Utf8ToUtf16(cal::formatDate(day.date)));
    check(again.value && again.value->day == day.day && again.value->date == day.date);
}

void checkSpan(const CalendarDay& from, const CalendarDay& to, Calendar in) {
    const auto span = tarvex::SpanBetween(from.day, to.day, in, Language());
    if (!span.value) {
        check(in == Calendar::Qamari && std::min(from.day, to.day) < cal::range().firstQamariDay);
        return;
    }
    const tarvex::DateSpan& s = *span.value;
    check(s.days == to.day - from.day && s.weeks * 7 + s.weekRestDays == s.days);
    const std::int64_t earlier = std::min(from.day, to.day);
    const std::int64_t later = std::max(from.day, to.day);
    const CalendarDay start{in, tarvex::DateOfDay(in, earlier), earlier};
    const std::int64_t months = std::abs(s.years) * 12 + std::abs(s.months);
    const auto moved = tarvex::AddToDate(start, months, StepUnit::Month, Language());
    check(moved.value.has_value());
    const auto landed =
        tarvex::AddToDate(*moved.value, std::abs(s.restDays), StepUnit::Day, Language());
    check(landed.value && landed.value->day == later);
    const auto past = tarvex::AddToDate(start, months + 1, StepUnit::Month, Language());
    check(!past.value || past.value->day > later);
}

void checkMove(const CalendarDay& from, std::int64_t count, StepUnit unit) {
    const auto moved = tarvex::AddToDate(from, count, unit, Language());
    const bool byDays = unit == StepUnit::Day || unit == StepUnit::Week;
    const std::int64_t step = unit == StepUnit::Week ? 7 : unit == StepUnit::Year ? 12 : 1;
    if (!moved.value) {
        // Refused only past the range: the day (or the month) the count reaches is outside it.
        if (byDays && std::abs(count) < 10'000'000) {
            const std::int64_t day = from.day + count * step;
            check(day < cal::range().firstDay || day > cal::range().lastDay ||
                  (from.calendar == Calendar::Qamari && day < cal::range().firstQamariDay));
        }
        return;
    }
    checkReadsBack(*moved.value);
    if (byDays) {
        check(moved.value->day - from.day == count * step);
    } else {
        const cal::Ymd& to = moved.value->date;
        check(monthIndex(to) - monthIndex(from.date) == count * step);
        check(to.day ==
              std::min(from.date.day, tarvex::MonthLength(from.calendar, to.year, to.month)));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kHeader)
        return 0;
    const std::uint8_t rules = data[0];
    const std::uint8_t calendars = data[1];
    const std::uint8_t step = data[2];
    const std::string_view bytes(reinterpret_cast<const char*>(data + kHeader), size - kHeader);
    const cal::ScopedRules inForce(
        {kShamsiRules[rules % kShamsiRules.size()],
         kQamariRules[rules / kShamsiRules.size() % kQamariRules.size()],
         static_cast<int>(rules / (kShamsiRules.size() * kQamariRules.size()) % kOffsets) -
             cal::kQamariDayOffsetLimit});
    const auto calendarOf = [](int n) { return static_cast<Calendar>(n % 3); };

    const auto first = tarvex::ReadCalendarDate(calendarOf(calendars), fieldOf(bytes, 0));
    const auto second = tarvex::ReadCalendarDate(calendarOf(calendars / 3), fieldOf(bytes, 1));
    const auto count = tarvex::ReadCount(fieldOf(bytes, 2), Language());
    for (const auto* read : {&first, &second}) {
        check(read->value.has_value() == read->message.empty());
        if (read->value)
            checkReadsBack(*read->value);
    }
    if (first.value && second.value)
        checkSpan(*first.value, *second.value, calendarOf(calendars / 9));
    if (first.value && count.value)
        checkMove(*first.value, *count.value, static_cast<StepUnit>(step % 4));
    return 0;
}
