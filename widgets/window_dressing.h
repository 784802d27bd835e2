// What the program's tool and list windows share: the light background, and labels and fields
// made the same way in each.
#pragma once

#include <QColor>
#include <QString>
#include <string_view>

class QDialog;
class QLabel;
class QLineEdit;
class QWidget;

namespace tarvex::widgets {

inline const QColor kWindowBackground(242, 246, 251);

// Right to left, the window font, the light background with dark text on it under every label,
// group boxes framed without a fill of their own, the program's icon
// and the title; modal to the window it opens over only.
void DressWindow(QDialog& window, std::string_view title);

// A label drawn on the window's own background, in the window font or at the given height.
QLabel* MakeLabel(QWidget* parent, const char* name, std::string_view text, int fontHeight = 0);

// A centred one-line field wide enough for widestText; dates and numbers read left to right
// whatever the window's direction.
QLineEdit* MakeCentredField(QWidget* parent, const char* name, const char* widestText,
                            bool readOnly = false);

// The field's own background, with dark text on it.
void SetFieldBackground(QLineEdit& field, const QColor& colour);

}  // namespace tarvex::widgets
