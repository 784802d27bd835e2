// The local and the Greenwich date and time from the system.
#include <QDateTime>

#include "platform/clock.h"

namespace tarvex {

namespace {
LocalDateTime partsOf(const QDateTime& moment) {
    const QDate date = moment.date();
    const QTime time = moment.time();
    return {date.year(),   date.month(),  date.day(), time.hour(),
            time.minute(), time.second(), time.msec()};
}
}  // namespace

LocalDateTime SystemClock::now() const {
    // The system clock without a time-zone lookup; the zone is read once a second.
    const auto moment =
        std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    return local_.at(moment, [](std::chrono::sys_seconds second) {
        return partsOf(QDateTime::fromSecsSinceEpoch(second.time_since_epoch().count()));
    });
}

LocalDateTime SystemClock::utcNow() const {
    return partsOf(QDateTime::currentDateTimeUtc());
}

}  // namespace tarvex
