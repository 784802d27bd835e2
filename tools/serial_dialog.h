// CSerialDlg: the day-number window. Four tools on the Miladi calendar chosen by radio button:
// day number to date, date to day number, the ISO week date and the Nth weekday of a month.
#pragma once

#include <QDialog>
#include <array>

#include "calendar/reporter.h"
#include "platform/window_messages.h"
#include "tools/serial.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;

namespace tarvex::widgets {
class BalloonTip;
}

namespace tarvex::tools {

class CSerialDlg final : public QDialog {
    Q_OBJECT
  public:
    explicit CSerialDlg(Reporter& messages, QWidget* parent = nullptr);

    // The typed fields, one for each SerialField.
    static constexpr std::size_t kFieldCount = 8;

  private:
    QWidget* buildTools();
    void enableFieldsOf(SerialTool tool);
    void choose(SerialTool tool);
    void convert();
    QLineEdit* field(SerialField which) const;

    Reporter& messages_;
    QButtonGroup* tools_ = nullptr;
    // Indexed by SerialField.
    std::array<QLineEdit*, kFieldCount> fields_{};
    QComboBox* weekday_ = nullptr;
    QLineEdit* result_ = nullptr;
    widgets::BalloonTip* balloon_ = nullptr;
};

// Opens the window modally over parent, as the tools menu does.
void OpenSerialDialog(QWidget& parent, WindowMessages& messages);

}  // namespace tarvex::tools
