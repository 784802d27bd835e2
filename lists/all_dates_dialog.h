// CDateKolDlg: the all-dates table. Enter shows every day of the typed Shamsi year with its
// weekday and its Shamsi, Miladi and Qamari dates; the weekday filter narrows it to one weekday;
// the save writes the same days as the lines the model made of them.
#pragma once

#include <QDialog>

#include "calendar/reporter.h"
#include "lists/all_dates.h"
#include "lists/list_export.h"
#include "platform/window_messages.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tarvex::deco {
class ClipPlayer;
}  // namespace tarvex::deco

namespace tarvex::lists {

class CDateKolDlg final : public QDialog {
    Q_OBJECT
  public:
    CDateKolDlg(SaveFileChooser& chooser, FileWriter& files, Reporter& messages,
                QWidget* parent = nullptr);

    // Writes the lines of the last build the model accepted, the header line first.
    void saveList();
    void done(int result) override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // The header above the columns, showing row 0's texts.
    void dressHeader();
    void build(std::optional<std::string_view> weekdayFilter);
    void showTable(const AllDatesOutcome& outcome);

    SaveFileChooser& chooser_;
    FileWriter& files_;
    Reporter& messages_;
    QLineEdit* yearField_ = nullptr;
    QLabel* leapLabel_ = nullptr;
    QPushButton* animalButton_ = nullptr;
    deco::ClipPlayer* clip_ = nullptr;
    QComboBox* filter_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    SavableList lines_{list_files::kAllDates};
    int filledRows_ = 0;  // rows from 0 that may hold text
};

// Fills the table's cells from the outcome: row 0 the headers or nothing, rows 1 on the days,
// the rest empty; a column's header item, where there is one, shows what row 0 holds. The table
// keeps its size; rows beyond filledRows are empty already. Gives the rows from 0 that now may
// hold text.
int FillAllDatesTable(QTableWidget& table, const AllDatesOutcome& outcome, int filledRows);

// Opens the window modally over parent, as the tools menu does: the grid check first, then the
// window whatever its answer, saving through the desktop's file dialog.
void OpenAllDatesTable(QWidget& parent, WindowMessages& messages);

}  // namespace tarvex::lists
