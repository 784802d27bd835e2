// The date change watch over a single wait.
#include "platform/date_change_watch.h"

#include <algorithm>
#include <utility>

namespace tarvex {

namespace {

constexpr std::chrono::milliseconds kDay = std::chrono::hours(24);

bool sameDate(const LocalDateTime& a, const LocalDateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

}  // namespace

std::chrono::milliseconds UntilNextMidnight(const LocalDateTime& now) {
    using namespace std::chrono;
    const milliseconds sinceMidnight =
        hours(now.hour) + minutes(now.minute) + seconds(now.second) + milliseconds(now.millisecond);
    // Within a leap second (23:59:60) midnight has passed already: the wait is as short as can be.
    return std::max(kDay - sinceMidnight, milliseconds(1));
}

DateChangeWatch::DateChangeWatch(const Clock& clock, SingleShot& wait,
                                 std::function<void()> changed)
    : clock_(clock), wait_(wait), changed_(std::move(changed)) {
    wait_.onFire([this] { woke(); });
}

void DateChangeWatch::start() {
    const LocalDateTime now = clock_.now();
    seen_ = now;
    waitFrom(now);
}

void DateChangeWatch::stop() {
    wait_.stop();
}

void DateChangeWatch::waitFrom(const LocalDateTime& now) {
    wait_.start(UntilNextMidnight(now));
}

void DateChangeWatch::woke() {
    // The wait may end a little early, or the clock may have been set back meanwhile: the date
    // decides, not the wait. Either way the next wait is to the midnight after the clock's now.
    const LocalDateTime now = clock_.now();
    const bool changed = !sameDate(now, seen_);
    seen_ = now;
    waitFrom(now);
    if (changed)
        changed_();
}

}  // namespace tarvex
