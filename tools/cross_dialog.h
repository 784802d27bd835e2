// CCusDlg: the cross-conversion window. One date typed into the field of its calendar, converted
// into the other two at once, with the weekday and a leap mark for each row.
#pragma once

#include <QDialog>
#include <array>

#include "calendar/reporter.h"
#include "commands/cross_conversion.h"
#include "platform/window_messages.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvex::tools {

class CCusDlg final : public QDialog {
    Q_OBJECT
  public:
    // Messages of the checks and of the engine go to messages.
    explicit CCusDlg(Reporter& messages, QWidget* parent = nullptr);

  private:
    QWidget* buildRows();
    void convert();
    void highlightChosenField();
    void applyFridayRule();
    CrossMode mode() const;

    Reporter& messages_;
    QButtonGroup* choices_ = nullptr;
    // Indexed by CrossMode.
    std::array<QLineEdit*, 3> fields_{};
    std::array<QLabel*, 3> marks_{};
    QLineEdit* weekday_ = nullptr;
    QPushButton* convert_ = nullptr;
};

// Opens the window modally over parent, as the tools menu does.
void OpenCrossDialog(QWidget& parent, WindowMessages& messages);

}  // namespace tarvex::tools
