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
    return partsOf(QDateTime::currentDateTime());
}

LocalDateTime SystemClock::utcNow() const {
    return partsOf(QDateTime::currentDateTimeUtc());
}

}  // namespace tarvex
