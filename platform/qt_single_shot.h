// The program's single wait, for a moment of the clock: a timer of the kernel's wall clock that
// the event loop watches. It ends at the moment it was set for even when the machine slept
// through it, and at once when the clock is set, so that the waiter looks at the clock again.
#pragma once

#include <QSocketNotifier>
#include <QTimer>
#include <memory>

#include "platform/single_shot.h"

namespace tarvex {

class QtSingleShot final : public SingleShot {
  public:
    QtSingleShot();
    ~QtSingleShot() override;
    QtSingleShot(const QtSingleShot&) = delete;
    QtSingleShot& operator=(const QtSingleShot&) = delete;

    void start(std::chrono::milliseconds wait) override;
    void stop() override;
    bool isRunning() const override;

  private:
    void ended();

    int timer_ = -1;
    // Where the kernel gives no timer (out of descriptors), a Qt timer of the monotonic clock.
    QTimer fallback_;
    std::unique_ptr<QSocketNotifier> notifier_;
    bool running_ = false;
};

}  // namespace tarvex
