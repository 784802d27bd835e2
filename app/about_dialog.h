// CAboutDlg1: the About box. The program's icon and line in the language of LANG, and an analog
// clock; it opens and closes with the window animation.
#pragma once

#include <QDialog>
#include <memory>

#include "platform/clock.h"
#include "platform/settings_store.h"
#include "platform/ticker.h"

class QLabel;

namespace tarvex::deco {
class AnalogClock;
}

namespace tarvex::app {

class CAboutDlg1 final : public QDialog {
    Q_OBJECT
  public:
    // The clock reads the local time from clock once a second while the box is open, on the
    // ticks of clockTicker (a Qt timer when none is given).
    CAboutDlg1(const SettingsStore& settings, const Clock& clock, QWidget* parent = nullptr,
               std::unique_ptr<Ticker> clockTicker = nullptr);

    void setVisible(bool visible) override;
    void done(int result) override;

  private:
    // Where the box will stand: centred over the window it belongs to, or on the screen.
    void placeBeforeShowing();

    deco::AnalogClock* clock_ = nullptr;
    bool opened_ = false;
};

}  // namespace tarvex::app
