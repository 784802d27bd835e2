// A window's picture with a floating tip (tooltip or balloon) drawn over it where it stands on
// the screen; the picture grows to hold a tip that reaches past the window.
#pragma once

#include <QImage>

class QWidget;

namespace tarvex::shots {

QImage WithTip(QWidget& window, QWidget* tip);
// With the window's balloon tip, when one shows.
QImage WithBalloon(QWidget& window);

}  // namespace tarvex::shots
