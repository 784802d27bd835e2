// A tray that records: the tooltip of each icon made, whether it is shown, each removal, each
// change of its look; the test chooses its menu items.
#pragma once

#include <QIcon>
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
    void setLook(const QIcon& picture, const QString& tooltip) override {
        looks.push_back({picture, tooltip});
    }

    void chooseShow() { emit showRequested(); }
    void chooseMonth() { emit monthRequested(); }
    void chooseExit() { emit exitRequested(); }

    struct Look {
        QIcon picture;  // null for the tray's own picture
        QString tooltip;
    };
    std::vector<QString> tooltips;  // one per icon made
    std::vector<Look> looks;        // one per change of the look
    bool shown = false;
    int removals = 0;

  private:
    bool available_;
};

}  // namespace tarvex::testing
