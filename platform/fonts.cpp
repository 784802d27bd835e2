// Noto Sans Arabic UI first, the desktop's font second.
#include "platform/fonts.h"

#include <QApplication>
#include <QStringList>
#include <algorithm>

namespace tarvex {

namespace {

constexpr double kWindowPointSize = 9.0;
// A logical height counts the whole cell, ascent and descent; Qt's pixel size counts the em,
// about four fifths of it.
constexpr double kEmPerCell = 0.8;

QFont programFont() {
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Noto Sans Arabic UI"), QApplication::font().family()});
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace

QFont WindowFont() {
    QFont font = programFont();
    font.setPointSizeF(kWindowPointSize);
    return font;
}

QFont FontOfHeight(int logicalHeight) {
    QFont font = programFont();
    font.setPixelSize(std::max(1, static_cast<int>(logicalHeight * kEmPerCell + 0.5)));
    return font;
}

}  // namespace tarvex
