// The local date and time from the system.
#include <QDateTime>

#include "platform/clock.h"

namespace tarvex {

LocalDateTime SystemClock::now() const {
    const QDateTime local = QDateTime::currentDateTime();
    const QDate date = local.date();
    const QTime time = local.time();
    return {date.year(),   date.month(),  date.day(), time.hour(),
            time.minute(), time.second(), time.msec()};
}

}  // namespace tarvex
