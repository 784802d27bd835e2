// How the engine tells its caller why it refused a date: the caller supplies the reporter
// (a message box in the window, standard error in the terminal, a recorder in tests).
#pragma once

#include <string_view>

namespace tarvex {

class Reporter {
  public:
    virtual ~Reporter() = default;
    // Called before the operation returns its empty result.
    virtual void report(std::string_view message) = 0;
};

// For callers whose operations cannot be refused (weekday names of real dates).
class SilentReporter final : public Reporter {
  public:
    void report(std::string_view) override {}
};

}  // namespace tarvex
