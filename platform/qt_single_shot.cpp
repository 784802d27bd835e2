// The single wait over timerfd: an absolute time of CLOCK_REALTIME, which counts the time the
// machine was suspended (a monotonic timer would end late by all of it), cancelled when the clock
// is set (TFD_TIMER_CANCEL_ON_SET), both of which end the wait.
#include "platform/qt_single_shot.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ctime>

namespace tarvex {

namespace {

constexpr long kNanosecondsPerSecond = 1'000'000'000;
constexpr long kNanosecondsPerMillisecond = 1'000'000;

}  // namespace

QtSingleShot::QtSingleShot()
    : timer_(::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC)) {
    fallback_.setSingleShot(true);
    fallback_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&fallback_, &QTimer::timeout, [this] { ended(); });
    if (timer_ < 0)
        return;
    notifier_ = std::make_unique<QSocketNotifier>(timer_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { ended(); });
}

QtSingleShot::~QtSingleShot() {
    notifier_.reset();
    if (timer_ >= 0)
        ::close(timer_);
}

void QtSingleShot::start(std::chrono::milliseconds wait) {
    if (timer_ < 0) {
        fallback_.start(wait);
        running_ = true;
        return;
    }
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const auto count = std::max<std::int64_t>(wait.count(), 1);
    itimerspec at{};
    at.it_value.tv_sec = now.tv_sec + count / 1000;
    at.it_value.tv_nsec = now.tv_nsec + (count % 1000) * kNanosecondsPerMillisecond;
    if (at.it_value.tv_nsec >= kNanosecondsPerSecond) {
        at.it_value.tv_nsec -= kNanosecondsPerSecond;
        ++at.it_value.tv_sec;
    }
    running_ =
        ::timerfd_settime(timer_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &at, nullptr) == 0;
}

void QtSingleShot::stop() {
    fallback_.stop();
    running_ = false;
    if (timer_ < 0)
        return;
    const itimerspec disarmed{};
    ::timerfd_settime(timer_, 0, &disarmed, nullptr);
}

bool QtSingleShot::isRunning() const {
    return running_;
}

void QtSingleShot::ended() {
    // The count of expirations, or ECANCELED when the clock was set: either ends the wait.
    if (timer_ >= 0) {
        std::uint64_t expirations = 0;
        const ssize_t got = ::read(timer_, &expirations, sizeof expirations);
        if (got < 0 && errno == EAGAIN)
            return;
    }
    if (!running_)
        return;
    stop();
    fire();
}

}  // namespace tarvex
