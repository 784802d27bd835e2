// A reporter that brings the main window's fields up to date before each message, so a modal
// box never opens over texts the model has already emptied.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "calendar/reporter.h"

namespace tarvex::app {

class FieldsFirstReporter final : public Reporter {
  public:
    FieldsFirstReporter(Reporter& messages, std::function<void()> showFields)
        : messages_(messages), showFields_(std::move(showFields)) {}

    void report(std::string_view message) override {
        showFields_();
        messages_.report(message);
    }

  private:
    Reporter& messages_;
    std::function<void()> showFields_;
};

}  // namespace tarvex::app
