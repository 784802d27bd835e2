// A reporter for the benchmarks: counts the engine's refusals, which a sample day should never
// cause, and shows nothing.
#pragma once

#include <string_view>

#include "calendar/reporter.h"

namespace tarvex::bench {

class CountingReporter : public Reporter {
  public:
    void report(std::string_view) override { ++count_; }
    int count() const { return count_; }

  private:
    int count_ = 0;
};

}  // namespace tarvex::bench
