// The today window's model: today's date in the three calendars, the days of the Shamsi year
// passed and left, the weekday and the year's animal. The dates and counts follow the clock on
// every tick; the weekday and the animal keep what they showed when the window opened.
#pragma once

#include <string>

#include "calendar/reporter.h"
#include "platform/clock.h"

namespace tarvex {

struct TodayWindowTexts {
    std::string shamsiLine;
    std::string qamariLine;
    std::string miladiLine;
    std::string daysPassed;
    std::string daysLeft;
    std::string weekday;
    std::string animalName;
    int animalClip = 0;  // 0: no clip
};

class TodayModel {
  public:
    explicit TodayModel(Reporter& reporter) : reporter_(reporter) {}

    void open(const LocalDateTime& now);
    void tick(const LocalDateTime& now);
    const TodayWindowTexts& texts() const { return texts_; }

  private:
    Reporter& reporter_;
    TodayWindowTexts texts_;
};

}  // namespace tarvex
