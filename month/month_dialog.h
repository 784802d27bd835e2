// The month window: the header with the Shamsi month and the Miladi and Qamari months it spans,
// the buttons that page by month and year, the grid of days from Saturday to Friday, and beside
// it the chosen day's dates and events. It stays open beside the other windows and turns to the
// new day at midnight.
#pragma once

#include <QDialog>
#include <array>
#include <memory>
#include <optional>

#include "calendar/rules.h"
#include "commands/language.h"
#include "month/day_export.h"
#include "month/month_model.h"
#include "platform/clock.h"
#include "platform/date_change_watch.h"
#include "platform/single_shot.h"

class QLabel;
class QAction;
class QMenu;
class QToolButton;
class QVBoxLayout;

namespace tarvex::month {

class DayCell;

class MonthDialog final : public QDialog {
    Q_OBJECT
  public:
    // midnight is the wait for the date change; the program's own when none is given.
    MonthDialog(const cal::Rules& rules, Language language, const EventIndex& events,
                const Clock& clock, QWidget* parent = nullptr,
                std::unique_ptr<SingleShot> midnight = nullptr);
    ~MonthDialog() override;

    const MonthModel& model() const { return model_; }

    // The settings changed while the window was open.
    void follow(const cal::Rules& rules, Language language);

    // The save dialog, writer and messages of the calendar files; the program's own (the .ics
    // save dialog, the careful writer, a message box) until tests hand in theirs.
    void setSaveServices(const SaveServices& services);
    // A day's menu, the right button's and the menu key's: the day into a calendar file, and the
    // year's holidays.
    QMenu& dayMenu() const { return *dayMenu_; }

  signals:
    // The user asked for Iran's announced Qamari months, from the line under a page whose lunar
    // days follow another rule.
    void iranRuleRequested();

  public:
  protected:
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void build();
    void refresh(bool focusChosen);
    void applyLanguage();
    void dateChanged();
    bool moveByKey(int key, Qt::KeyboardModifiers modifiers);
    std::int64_t todayOfClock() const;
    void showDayMenu(int cell, const QPoint& at);
    void addChosenDayToCalendar();
    void addHolidaysToCalendar();
    SaveServices saveServices();

    const Clock& clock_;
    MonthModel model_;
    std::unique_ptr<SingleShot> midnight_;
    DateChangeWatch dateChange_;
    int wheelTurn_ = 0;

    QLabel* title_ = nullptr;
    QLabel* miladiSpan_ = nullptr;
    QLabel* qamariSpan_ = nullptr;
    QToolButton* previousYear_ = nullptr;
    QToolButton* previousMonth_ = nullptr;
    QToolButton* today_ = nullptr;
    QToolButton* nextMonth_ = nullptr;
    QToolButton* nextYear_ = nullptr;
    std::array<QLabel*, kDaysInWeek> heads_{};
    std::array<DayCell*, kCellsOnPage> cells_{};
    QLabel* shamsiCaption_ = nullptr;
    QLabel* miladiCaption_ = nullptr;
    QLabel* qamariCaption_ = nullptr;
    QLabel* weekdayCaption_ = nullptr;
    QLabel* shamsi_ = nullptr;
    QLabel* miladi_ = nullptr;
    QLabel* qamari_ = nullptr;
    QLabel* weekday_ = nullptr;
    QLabel* animal_ = nullptr;
    QLabel* eventsCaption_ = nullptr;
    QLabel* lunarNote_ = nullptr;
    QToolButton* useIranRule_ = nullptr;
    QVBoxLayout* events_ = nullptr;
    QMenu* dayMenu_ = nullptr;
    QAction* addToCalendar_ = nullptr;
    QAction* holidaysToCalendar_ = nullptr;
    std::optional<SaveServices> saving_;
    struct OwnSaving;
    std::unique_ptr<OwnSaving> ownSaving_;

    friend class DayCell;
};

}  // namespace tarvex::month
