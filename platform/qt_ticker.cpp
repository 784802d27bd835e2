// The program's ticker over a QTimer.
#include "platform/qt_ticker.h"

namespace tarvex {

QtTicker::QtTicker() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
}

void QtTicker::start(std::chrono::milliseconds interval) {
    timer_.start(interval);
}

void QtTicker::stop() {
    timer_.stop();
}

bool QtTicker::isRunning() const {
    return timer_.isActive();
}

}  // namespace tarvex
