// The record form of the Qamari component.
#include "calendar/hijri.h"

#include "calendar/range.h"

namespace tarvex::Hijri {

namespace {
CalendarDate toRecord(const cal::Ymd& date) {
    return {static_cast<std::uint8_t>(date.day), static_cast<std::uint8_t>(date.month),
            static_cast<std::uint16_t>(date.year)};
}
}  // namespace

void GregorianToHijri(const CalendarDate& miladi, CalendarDate& qamari) {
    const std::int64_t absolute = AbsoluteFromGregorian(miladi.year, miladi.month, miladi.day);
    if (absolute < cal::range().firstQamariDay) {
        qamari = {0, 0, 0};
        return;
    }
    qamari = toRecord(HijriFromAbsolute(absolute));
}

void HijriToGregorian(const CalendarDate& qamari, CalendarDate& miladi) {
    miladi =
        toRecord(GregorianFromAbsolute(AbsoluteFromHijri(qamari.year, qamari.month, qamari.day)));
}

}  // namespace tarvex::Hijri
