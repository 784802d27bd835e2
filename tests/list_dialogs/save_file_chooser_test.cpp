// The save dialog's two file types, read out of the program's filter text.
#include "lists/list_texts.h"
#include "platform/qt_save_file_chooser.h"
#include "tests/list_dialogs/list_dialog_test.h"

#include <optional>

namespace tarvex::lists::testing {
namespace {

TEST(SaveFileChooser, OffersTextFilesFirstThenWordDocuments) {
    EXPECT_EQ(SaveNameFilters(list_texts::kFileTypes),
              QStringList({QStringLiteral("Text Files (*.txt)"),
                           QStringLiteral("Office 97-2003 Word Document (*.doc)")}));
}

// The dialog is a window of its own, which Qt gives the program's direction: it must take the
// direction of the window it was asked from instead, its owner's or else the active window's.
TEST(SaveFileChooser, ReadsInTheDirectionOfTheAskingWindow) {
    for (const bool owned : {true, false}) {
        QWidget persian;
        persian.setLayoutDirection(Qt::RightToLeft);
        ShowActive(persian);
        QtSaveFileChooser chooser(list_texts::kFileTypes, list_texts::kDefaultExtension,
                                  owned ? &persian : nullptr);
        std::optional<Qt::LayoutDirection> seen;
        QTimer::singleShot(0, [&seen] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr)
                return;
            seen = dialog->layoutDirection();
            dialog->close();
        });
        EXPECT_EQ(chooser.chooseFile({"list", "Save"}), std::nullopt);
        EXPECT_EQ(seen, Qt::RightToLeft) << (owned ? "owned" : "from the active window");
    }
}

}  // namespace
}  // namespace tarvex::lists::testing
