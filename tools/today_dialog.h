// CEmrrozDlg: the today window. Today's date in the three calendars, the days of the Shamsi year
// passed and left, the weekday and the year's animal with its clip, refreshed every second.
#pragma once

#include <QDialog>

#include <memory>

#include "calendar/reporter.h"
#include "platform/clock.h"
#include "platform/ticker.h"
#include "platform/window_messages.h"
#include "tools/today.h"

class QLabel;

namespace tarvex::deco {
class ClipPlayer;
}

namespace tarvex::tools {

class CEmrrozDlg final : public QDialog {
    Q_OBJECT
  public:
    // The refresh runs on each tick of ticker (a one-second Qt timer when none is given).
    CEmrrozDlg(const Clock& clock, Reporter& messages, QWidget* parent = nullptr,
               std::unique_ptr<Ticker> ticker = nullptr);

  private:
    void tick();
    void build();
    void showDates();
    void playAnimal();

    const Clock& clock_;
    TodayModel model_;
    std::unique_ptr<Ticker> ticker_;

    QLabel* shamsiLine_ = nullptr;
    QLabel* qamariLine_ = nullptr;
    QLabel* miladiLine_ = nullptr;
    QLabel* daysPassed_ = nullptr;
    QLabel* daysLeft_ = nullptr;
    QLabel* weekday_ = nullptr;
    QLabel* animalName_ = nullptr;
    deco::ClipPlayer* clip_ = nullptr;
};

// Opens the window modally over parent, as the tools menu does.
void OpenTodayDialog(QWidget& parent, const Clock& clock, WindowMessages& messages);

}  // namespace tarvex::tools
