// Noto Sans Arabic UI first, the desktop's font second.
#include "platform/fonts.h"

#include <QApplication>
#include <QStringList>
#include <algorithm>

namespace tarvex {

namespace {

// The desktop font size the windows were drawn for.
constexpr double kDesignPointSize = 9.0;
// A logical height counts the whole cell, ascent and descent; Qt's pixel size counts the em,
// about four fifths of it.
constexpr double kEmPerCell = 0.8;

// How much larger the desktop's font is than the design's; a desktop font given in pixels only
// leaves the design as it is.
double desktopScale() {
    const double points = QApplication::font().pointSizeF();
    return points > 0 ? points / kDesignPointSize : 1.0;
}

QFont programFont() {
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Noto Sans Arabic UI"), QApplication::font().family()});
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace

QFont WindowFont() {
    QFont font = programFont();
    font.setPointSizeF(kDesignPointSize * desktopScale());
    return font;
}

QFont FontOfHeight(int logicalHeight) {
    QFont font = programFont();
    font.setPixelSize(
        std::max(1, static_cast<int>(logicalHeight * kEmPerCell * desktopScale() + 0.5)));
    return font;
}

int DesktopSized(int designPixels) {
    return static_cast<int>(designPixels * desktopScale() + 0.5);
}

}  // namespace tarvex
