// CTarvexDlg: the program's main window. The date rows and the six conversion buttons, the today
// panel refilled every 100 ms while the window is seen, the looping clip, the menu bar, the balloon
// tip and the tray with today's day on its icon when the settings ask for it.
#pragma once

#include <QDialog>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/fields_first_reporter.h"
#include "app/main_window_model.h"
#include "app/menu_commands.h"
#include "calendar/reporter.h"
#include "platform/clock.h"
#include "platform/colour_chooser.h"
#include "platform/date_change_watch.h"
#include "platform/process_end.h"
#include "platform/settings_store.h"
#include "platform/single_shot.h"
#include "platform/ticker.h"
#include "platform/tray.h"
#include "platform/window_messages.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvex::widgets {
class BalloonTip;
}

namespace tarvex::month {
class MonthDialog;
struct ProgramEvents;
}  // namespace tarvex::month

namespace tarvex::app {

class LoopingClip;

// What the window asks of the desktop; tests hand in fakes.
struct MainWindowServices {
    SettingsStore& settings;
    const Clock& clock;
    WindowMessages& messages;
    ProcessEnd& ending;
    Tray& tray;
    WindowColourChooser& colours;  // the settings window's colour chooser
    // The wait for the next midnight while the tray icon shows the day; a Qt timer when none is
    // given.
    SingleShot* dateChangeWait = nullptr;
    // The today panel's 100 ms tick while the window is seen; a Qt timer when none is given.
    Ticker* todayTicker = nullptr;
};

class CTarvexDlg final : public QDialog {
    Q_OBJECT
  public:
    explicit CTarvexDlg(MainWindowServices services, QWidget* parent = nullptr);
    ~CTarvexDlg() override;

    const MainWindowModel& model() const { return model_; }

    // Brings the window back out of the tray, out of minimising or from under other windows,
    // with every window that was open over it, each in its place; asked for by the tray's show
    // item and by a second start of the program.
    void showFromTray();

    // Opens the month window, or brings it forward when it is open: the tools menu's and the
    // tray's month calendar item.
    void openMonthWindow();

  signals:
    // Every menu item, as it is chosen; the tools open their windows from openTool.
    void toolChosen(tarvex::app::MenuCommand command);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void buildWindow();
    QWidget* buildDateRows();
    QWidget* buildButtons();
    QGroupBox* buildTodayPanel();
    void buildMenus();
    void keepCaptionRoom(QGridLayout* grid);
    void orderTabs();
    void applyLanguage();
    void applyGlass();

    void runCommand(Command command);
    void refreshFields();
    void showFields();
    void fillToday();
    // The today panel ticks while the window is seen: refilled and ticking again as it shows,
    // still while it is hidden in the tray or minimised.
    void followToday();
    void openTool(MenuCommand command);
    void goToTray();
    // Puts today's day on the tray icon, placing it, or takes it off, as TRAYDAY says now.
    void applyTrayDay();
    // Draws today's day and tooltip on the tray icon; gives the tooltip.
    QString showTrayDay();
    std::vector<QWidget*> windowsOver() const;
    void exitFromTray();
    void reportEventsFile(const month::ProgramEvents& events);
    // The rules the settings hold, put in force in every window that shows a date.
    void applyStoredRules();
    // The month window's offer taken: Iran's announced Qamari months, with no day offset.
    void useIranQamariRule();

    MainWindowServices services_;
    OwnedReporter ownMessages_;
    // The model's messages go through here, so the window shows what the model emptied first.
    FieldsFirstReporter messages_;
    MainWindowModel model_;
    std::unique_ptr<Ticker> ownTodayTicker_;
    Ticker& todayTicker_;
    std::unique_ptr<SingleShot> ownDateChangeWait_;
    DateChangeWatch dateChange_;
    bool shownOnce_ = false;
    bool dayOnTray_ = false;

    LoopingClip* clip_ = nullptr;
    QLabel* inputCaption_ = nullptr;
    QLabel* resultCaption_ = nullptr;
    QLabel* weekdayCaption_ = nullptr;
    QLabel* englishDate_ = nullptr;
    QLabel* englishResult_ = nullptr;
    QLabel* englishWeekday_ = nullptr;
    QLineEdit* input_ = nullptr;
    QLineEdit* result_ = nullptr;
    QLineEdit* weekday_ = nullptr;
    QLabel* inputLeapMark_ = nullptr;
    QLabel* resultLeapMark_ = nullptr;
    std::array<QPushButton*, kButtonCount> buttons_{};
    QLabel* todayShamsi_ = nullptr;
    QLabel* todayQamari_ = nullptr;
    QLabel* todayMiladi_ = nullptr;
    widgets::BalloonTip* balloon_ = nullptr;
    // The month window and the events it marks, made at its first opening; the events are read
    // afresh whenever the window opens again after it was closed.
    std::unique_ptr<month::ProgramEvents> events_;
    std::unique_ptr<month::MonthDialog> monthWindow_;
    std::vector<std::string> eventsReported_;
};

}  // namespace tarvex::app
