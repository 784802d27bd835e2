// CMOONDlg: the year-detail window of the Shamsi leap list, the Miladi years a Shamsi year spans
// above the animal of the year; no caption bar and no buttons, a thin border round it, Enter or
// Esc closes it.
#pragma once

#include <QDialog>

#include "lists/leap_lists.h"

namespace tarvex::lists {

class CMOONDlg final : public QDialog {
    Q_OBJECT
  public:
    CMOONDlg(const YearDetail& detail, QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tarvex::lists
