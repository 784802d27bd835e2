// What the four tool windows share: the background they paint, the conversion of the models'
// UTF-8 texts at the widget edge, and labels and fields made the same way in each.
#pragma once

#include <QColor>
#include <QString>
#include <string_view>

class QDialog;
class QFont;
class QLabel;
class QLineEdit;
class QWidget;

namespace tarvex::tools {

inline const QColor kToolBackground(242, 246, 251);
inline const QColor kFieldWhite(255, 255, 255);

QString qt(std::string_view text);

// Right to left, the window font, the tool background under every label, and the program's
// icon.
void DressToolWindow(QDialog& window, std::string_view title);

QLabel* MakeLabel(QWidget* parent, const char* name, std::string_view text);

// A one-line field wide enough for a date of the program's range; dates and numbers read left to
// right whatever the window's direction.
QLineEdit* MakeDateField(QWidget* parent, const char* name, bool readOnly);

void SetFieldBackground(QLineEdit& field, const QColor& colour);

// The desktop style lays out a radio button's words left to right whatever the window's
// direction, so "Nامين ..." would show its N at the far end. Every radio button of the window
// gets a style that follows the button's own direction; call it once the window is built.
void ReadRadioButtonsRightToLeft(QDialog& window);

}  // namespace tarvex::tools
