// The system clock as the program asks it: the local date and time, and the Greenwich date and
// time of the same moment. Tests and pictures use a clock they set by hand.
#pragma once

#include "platform/local_date_time.h"
#include "platform/local_time_cache.h"

namespace tarvex {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual LocalDateTime now() const = 0;
    virtual LocalDateTime utcNow() const = 0;
};

// The local time is read from the time zone once a second (the today panel asks ten times a
// second); one clock serves the one thread of the windows.
class SystemClock final : public Clock {
  public:
    LocalDateTime now() const override;
    LocalDateTime utcNow() const override;

  private:
    mutable LocalTimeCache local_;
};

// Shows the moment it was last given; Greenwich time is the local time unless set apart.
class FixedClock final : public Clock {
  public:
    explicit FixedClock(LocalDateTime moment = {}) : moment_(moment), utc_(moment) {}
    FixedClock(LocalDateTime moment, LocalDateTime utc) : moment_(moment), utc_(utc) {}
    LocalDateTime now() const override { return moment_; }
    LocalDateTime utcNow() const override { return utc_; }
    void set(LocalDateTime moment) { moment_ = utc_ = moment; }
    void set(LocalDateTime moment, LocalDateTime utc) {
        moment_ = moment;
        utc_ = utc;
    }

  private:
    LocalDateTime moment_;
    LocalDateTime utc_;
};

}  // namespace tarvex
