// Fakes for the main window's services: a reporter that records, a tray that records, an
// ending that records the exit status.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "app/tray.h"
#include "calendar/reporter.h"
#include "platform/process_end.h"

namespace tarvex::testing {

class RecordingReporter final : public Reporter {
  public:
    void report(std::string_view message) override { messages.emplace_back(message); }
    std::vector<std::string> messages;
};

class RecordingEnd final : public ProcessEnd {
  public:
    void end(int status) override { statuses.push_back(status); }
    std::vector<int> statuses;
};

class FakeTray final : public app::Tray {
  public:
    explicit FakeTray(bool available = true) : available_(available) {}
    bool available() const override { return available_; }
    void place(const QString& tooltip) override {
        tooltips.push_back(tooltip);
        shown = true;
    }
    void remove() override {
        ++removals;
        shown = false;
    }
    bool placed() const override { return !tooltips.empty(); }

    void chooseShow() { emit showRequested(); }
    void chooseExit() { emit exitRequested(); }

    std::vector<QString> tooltips;  // one per icon made
    bool shown = false;
    int removals = 0;

  private:
    bool available_;
};

}  // namespace tarvex::testing
