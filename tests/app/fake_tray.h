// A tray that records: the tooltip of each icon made, whether it is shown, each removal; the
// test chooses its menu items.
#pragma once

#include <QString>
#include <vector>

#include "platform/tray.h"

namespace tarvex::testing {

class FakeTray final : public Tray {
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
