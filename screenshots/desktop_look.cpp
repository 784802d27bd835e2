// The dark palette and the large font, each set for one picture and taken back after it.
#include "screenshots/desktop_look.h"

#include <QApplication>
#include <QFont>
#include <QPalette>

#include "tests/dark_palette.h"

namespace tarvex::shots {

void UnderDarkPalette(const std::function<void()>& render) {
    const QPalette desktop = QApplication::palette();
    QApplication::setPalette(testing::DarkPalette());
    render();
    QApplication::setPalette(desktop);
}

void AtDesktopFont(double points, const std::function<void()>& render) {
    const QFont desktop = QApplication::font();
    QFont large = desktop;
    large.setPointSizeF(points);
    QApplication::setFont(large);
    render();
    QApplication::setFont(desktop);
}

}  // namespace tarvex::shots
