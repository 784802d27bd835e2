// Tells when the local date changes, without ticking: one wait to the next local midnight by the
// clock at a time, and at its end a look at the clock.
#pragma once

#include <chrono>
#include <functional>

#include "platform/clock.h"
#include "platform/single_shot.h"

namespace tarvex {

// From now to the next local midnight, at least a millisecond.
std::chrono::milliseconds UntilNextMidnight(const LocalDateTime& now);

class DateChangeWatch {
  public:
    // changed runs once the clock shows a date other than the one last seen, later or earlier.
    DateChangeWatch(const Clock& clock, SingleShot& wait, std::function<void()> changed);
    DateChangeWatch(const DateChangeWatch&) = delete;
    DateChangeWatch& operator=(const DateChangeWatch&) = delete;

    // Takes today's date as seen and waits for the next midnight; a running watch starts over.
    void start();
    void stop();

  private:
    void waitFrom(const LocalDateTime& now);
    void woke();

    const Clock& clock_;
    SingleShot& wait_;
    std::function<void()> changed_;
    LocalDateTime seen_;  // only its date counts
};

}  // namespace tarvex
