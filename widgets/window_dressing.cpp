// The common dressing of the tool and list windows.
#include "widgets/window_dressing.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include "platform/fonts.h"
#include "platform/owner_modal.h"
#include "platform/qt_text.h"
#include "widgets/fixed_colours.h"
#include "widgets/group_frame.h"
#include "widgets/program_icon.h"

namespace tarvex::widgets {

namespace {
// Space either side of the widest text of a field.
constexpr int kFieldPadding = 28;
}  // namespace

// Right to left is set on the window itself, so each label, field and group box made on it later
// inherits that direction unless it sets its own, as MakeCentredField does.
void DressWindow(QDialog& window, std::string_view title) {
    window.setLayoutDirection(Qt::RightToLeft);
    window.setFont(WindowFont());
    window.setWindowTitle(qt(title));
    window.setWindowIcon(ProgramIcon(IconId::Window));
    FixColours(window, QPalette::Window, kWindowBackground);
    window.setAutoFillBackground(true);
    FrameGroupsPlainly(window);
    MakeOwnerModal(window);
}

// A fontHeight of zero or less, including the default, sets no font, so the label inherits its
// parent's, such as the window font that DressWindow sets.
QLabel* MakeLabel(QWidget* parent, const char* name, std::string_view text, int fontHeight) {
    auto* label = new QLabel(qt(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    if (fontHeight > 0)
        label->setFont(FontOfHeight(fontHeight));
    return label;
}

QLineEdit* MakeCentredField(QWidget* parent, const char* name, const char* widestText,
                            bool readOnly) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setAlignment(Qt::AlignCenter);
    field->setReadOnly(readOnly);
    field->setLayoutDirection(Qt::LeftToRight);
    // The width is measured once, with the field's font at this point: a widest text 60 pixels
    // wide gives a minimum of 88. A later font change leaves it as it is.
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(qt(widestText)) + kFieldPadding);
    return field;
}

// Base is the role a line edit fills its text area with.
void SetFieldBackground(QLineEdit& field, const QColor& colour) {
    FixColours(field, QPalette::Base, colour);
}

}  // namespace tarvex::widgets
