// The save dialog's two file types, read out of the program's filter text.
#include "lists/list_texts.h"
#include "platform/qt_save_file_chooser.h"
#include "tests/list_dialogs/list_dialog_test.h"

namespace tarvex::lists::testing {
namespace {

TEST(SaveFileChooser, OffersTextFilesFirstThenWordDocuments) {
    EXPECT_EQ(SaveNameFilters(list_texts::kFileTypes),
              QStringList({QStringLiteral("Text Files (*.txt)"),
                           QStringLiteral("Office 97-2003 Word Document (*.doc)")}));
}

}  // namespace
}  // namespace tarvex::lists::testing
