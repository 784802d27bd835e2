// A reporter for tests: keeps every message the engine raises, in order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calendar/reporter.h"

namespace tarvex::test {

class RecordingReporter : public Reporter {
  public:
    void report(std::string_view message) override { messages.emplace_back(message); }
    std::vector<std::string> messages;
};

}  // namespace tarvex::test
