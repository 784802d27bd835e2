// The year day lists, CListYearDayDlg (a Shamsi year, in Persian or English) and CStartDlg (a
// Miladi year): Enter lists every day of the typed year, one coloured line a day, marks a leap
// year, and for a Shamsi year plays and names its animal; a button saves the list.
#pragma once

#include <QDialog>

#include "calendar/reporter.h"
#include "commands/language.h"
#include "lists/list_export.h"
#include "lists/year_days.h"
#include "platform/settings_store.h"
#include "platform/window_messages.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvex::deco {
class ClipPlayer;
class ColourList;
}  // namespace tarvex::deco

namespace tarvex::lists {

// The field, the list and the save button both windows have, and Enter building the list.
class YearListDialog : public QDialog {
    Q_OBJECT
  public:
    // Writes the lines of the last year the model accepted, which the list shows.
    void saveList();

  protected:
    YearListDialog(const ListFileDefaults& defaults, SaveFileChooser& chooser, FileWriter& files,
                   Reporter& messages, QWidget* parent);

    // Builds the list of the typed year.
    virtual void build() = 0;
    // Shows what the model changed: the field's leap colour, the lines, the message; the lines
    // are also the ones the save writes.
    void showLines(const YearListOutcome& outcome);
    void keyPressEvent(QKeyEvent* event) override;

    QLineEdit* yearField_ = nullptr;
    deco::ColourList* list_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    Reporter& messages_;

  private:
    SavableList lines_;
    SaveFileChooser& chooser_;
    FileWriter& files_;
};

class CListYearDayDlg final : public YearListDialog {
    Q_OBJECT
  public:
    // The language is read from the settings as the window opens.
    CListYearDayDlg(const SettingsStore& settings, SaveFileChooser& chooser, FileWriter& files,
                    Reporter& messages, QWidget* parent = nullptr);

  protected:
    void build() override;

  private:
    Language language_;
    QLabel* yearLabel_ = nullptr;  // the field's label; the leap label in English
    QLabel* leapLabel_ = nullptr;  // the leap label; "Year" in English
    QPushButton* animalButton_ = nullptr;
    deco::ClipPlayer* clip_ = nullptr;
};

class CStartDlg final : public YearListDialog {
    Q_OBJECT
  public:
    CStartDlg(SaveFileChooser& chooser, FileWriter& files, Reporter& messages,
              QWidget* parent = nullptr);

  protected:
    void build() override;

  private:
    QLabel* leapLabel_ = nullptr;
};

// Open each window modally over parent, as the tools menu does, saving through the desktop's
// file dialog.
void OpenShamsiYearList(QWidget& parent, const SettingsStore& settings, WindowMessages& messages);
void OpenMiladiYearList(QWidget& parent, WindowMessages& messages);

}  // namespace tarvex::lists
