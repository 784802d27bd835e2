// The program's single wait over a QTimer.
#include "platform/qt_single_shot.h"

namespace tarvex {

QtSingleShot::QtSingleShot() {
    timer_.setSingleShot(true);
    // A coarse timer may end a wait of hours some minutes early or late; the waits here are for
    // a moment of the clock, so they keep to the millisecond.
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { fire(); });
}

void QtSingleShot::start(std::chrono::milliseconds wait) {
    timer_.start(wait);
}

void QtSingleShot::stop() {
    timer_.stop();
}

bool QtSingleShot::isRunning() const {
    return timer_.isActive();
}

}  // namespace tarvex
