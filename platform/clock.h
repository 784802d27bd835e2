// The system clock as the program asks it: the local date and time, and the Greenwich date and
// time of the same moment. Tests and pictures use a clock they set by hand.
#pragma once

namespace tarvex {

struct LocalDateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual LocalDateTime now() const = 0;
    virtual LocalDateTime utcNow() const = 0;
};

class SystemClock final : public Clock {
  public:
    LocalDateTime now() const override;
    LocalDateTime utcNow() const override;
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
