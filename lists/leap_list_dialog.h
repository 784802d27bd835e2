// The three leap-year lists, CLeapYearDlg (Shamsi), CHijriLeapDlg (Qamari) and
// CMiladiLeapyearDlg (Miladi): the years in columns, a tooltip whose link saves them, and in the
// Shamsi list the year-detail window on a double click.
#pragma once

#include <QDialog>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/reporter.h"
#include "lists/list_export.h"
#include "platform/window_messages.h"

namespace tarvex::deco {
class ColourList;
class SuperTooltip;
}  // namespace tarvex::deco

namespace tarvex::lists {

// What tells the three lists apart.
struct LeapListKind {
    const char* objectName;
    std::string_view caption;
    std::string_view tipBody;
    int tipWidth;
    ListFileDefaults fileDefaults;
    std::vector<std::string> (*lines)();
};

class LeapListDialog : public QDialog {
    Q_OBJECT
  public:
    // Writes the model's years, which the list shows, to the file the chooser names, as byte
    // text.
    void saveList();

  protected:
    LeapListDialog(const LeapListKind& kind, SaveFileChooser& chooser, FileWriter& files,
                   Reporter& messages, QWidget* parent);

    void showEvent(QShowEvent* event) override;

    const SavableList lines_;
    deco::ColourList* list_ = nullptr;

  private:
    void attachTooltip(const LeapListKind& kind);

    SaveFileChooser& chooser_;
    FileWriter& files_;
    Reporter& messages_;
    deco::SuperTooltip* tip_ = nullptr;
};

class CLeapYearDlg final : public LeapListDialog {
    Q_OBJECT
  public:
    CLeapYearDlg(SaveFileChooser& chooser, FileWriter& files, Reporter& messages,
                 QWidget* parent = nullptr);

  private:
    void showYearDetail(int line);
};

class CHijriLeapDlg final : public LeapListDialog {
    Q_OBJECT
  public:
    CHijriLeapDlg(SaveFileChooser& chooser, FileWriter& files, Reporter& messages,
                  QWidget* parent = nullptr);
};

class CMiladiLeapyearDlg final : public LeapListDialog {
    Q_OBJECT
  public:
    CMiladiLeapyearDlg(SaveFileChooser& chooser, FileWriter& files, Reporter& messages,
                       QWidget* parent = nullptr);
};

// Open each window modally over parent, as the tools menu does, saving through the desktop's
// file dialog.
void OpenShamsiLeapList(QWidget& parent, WindowMessages& messages);
void OpenQamariLeapList(QWidget& parent, WindowMessages& messages);
void OpenMiladiLeapList(QWidget& parent, WindowMessages& messages);

}  // namespace tarvex::lists
