// The date arithmetic window: the span between two dates, each typed in its calendar, as days,
// as years, months and days of a chosen calendar and as weeks; and a date moved forward or back
// by days, weeks, months or years. Its model is DateArithmeticModel.
#pragma once

#include <QDialog>

#include "calendar/reporter.h"
#include "platform/window_messages.h"
#include "tools/date_arithmetic_window.h"

class QComboBox;
class QGroupBox;
class QLineEdit;

namespace tarvex::tools {

class DateArithmeticDialog final : public QDialog {
    Q_OBJECT
  public:
    // Refusals go to messages.
    explicit DateArithmeticDialog(Reporter& messages, QWidget* parent = nullptr);

  private:
    QGroupBox* buildSpan();
    QGroupBox* buildMove();
    void computeSpan();
    void computeMove(bool subtract);
    void showTexts();

    DateArithmeticModel model_;
    QLineEdit* fromField_ = nullptr;
    QComboBox* fromCalendar_ = nullptr;
    QLineEdit* toField_ = nullptr;
    QComboBox* toCalendar_ = nullptr;
    QComboBox* spanCalendar_ = nullptr;
    QLineEdit* days_ = nullptr;
    QLineEdit* years_ = nullptr;
    QLineEdit* months_ = nullptr;
    QLineEdit* restDays_ = nullptr;
    QLineEdit* weeks_ = nullptr;
    QLineEdit* weekRestDays_ = nullptr;
    QLineEdit* dateField_ = nullptr;
    QComboBox* dateCalendar_ = nullptr;
    QLineEdit* countField_ = nullptr;
    QComboBox* unit_ = nullptr;
    QLineEdit* result_ = nullptr;
    QLineEdit* resultWeekday_ = nullptr;
};

// Opens the window modally over parent, as the tools menu does.
void OpenDateArithmeticDialog(QWidget& parent, WindowMessages& messages);

}  // namespace tarvex::tools
