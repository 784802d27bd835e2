// CSecondDlg: the time window. The Greenwich time and the world clock of 24 places, refreshed
// every second; the seconds elapsed since a Shamsi date and time; the date some days ahead.
#pragma once

#include <QDialog>

#include <memory>

#include "calendar/reporter.h"
#include "platform/clock.h"
#include "platform/settings_store.h"
#include "platform/ticker.h"
#include "platform/window_messages.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QTimeEdit;

namespace tarvex::widgets {
class BalloonTip;
}

namespace tarvex::tools {

class CSecondDlg final : public QDialog {
    Q_OBJECT
  public:
    // The daylight setting is read from settings at every refresh of the world clock, which runs
    // on each tick of ticker (a one-second Qt timer when none is given).
    CSecondDlg(const Clock& clock, const SettingsStore& settings, Reporter& messages,
               QWidget* parent = nullptr, std::unique_ptr<Ticker> ticker = nullptr);

    // The refresh each tick runs.
    void tick();

  private:
    QWidget* buildWorldClock();
    QGroupBox* buildElapsed();
    QGroupBox* buildFuture();
    bool daylight() const;
    void fillWorldList();
    void runElapsed();
    void runFuture();

    const Clock& clock_;
    const SettingsStore& settings_;
    Reporter& messages_;
    std::unique_ptr<Ticker> ticker_;

    QLineEdit* gmt_ = nullptr;
    QComboBox* worldList_ = nullptr;
    QCheckBox* automatic_ = nullptr;
    QTimeEdit* startTime_ = nullptr;
    QLineEdit* dateText_ = nullptr;
    QLineEdit* seconds_ = nullptr;
    QLineEdit* daysAhead_ = nullptr;
    QComboBox* futureList_ = nullptr;
    widgets::BalloonTip* balloon_ = nullptr;
};

// Opens the window modally over parent, as the tools menu does.
void OpenTimeDialog(QWidget& parent, const Clock& clock, const SettingsStore& settings,
                    WindowMessages& messages);

}  // namespace tarvex::tools
