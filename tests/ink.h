// Where a rendered text stands: the columns and rows of a picture that differ from its
// background, for tests that check which side a text stands at or where its dots went.
#pragma once

#include <QHash>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <cstdlib>

namespace tarvex::testing {

struct Ink {
    QRect box;        // the smallest rectangle holding every ink pixel; empty when there is none
    QImage picture;   // the rendering it was found in
    QRgb background;  // the commonest colour of the region
};

// A pixel is ink when it differs from the background by more than anti-aliasing does.
constexpr int kInkDifference = 120;

inline bool IsInk(QRgb pixel, QRgb background) {
    return std::abs(qRed(pixel) - qRed(background)) + std::abs(qGreen(pixel) - qGreen(background)) +
               std::abs(qBlue(pixel) - qBlue(background)) >
           kInkDifference;
}

inline Ink InkIn(const QImage& picture, const QRect& region) {
    QHash<QRgb, int> counts;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) ++counts[picture.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    QRect box;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (IsInk(picture.pixel(x, y), background))
                box |= QRect(x, y, 1, 1);
    return {box, picture, background};
}

// The ink of a whole widget as it paints itself.
inline Ink InkOf(QWidget& widget) {
    const QImage picture = widget.grab().toImage();
    return InkIn(picture, picture.rect());
}

// How many rows hold ink within the given columns.
inline int InkHeight(const Ink& ink, int left, int right) {
    int rows = 0;
    for (int y = ink.box.top(); y <= ink.box.bottom(); ++y) {
        for (int x = left; x <= right; ++x) {
            if (IsInk(ink.picture.pixel(x, y), ink.background)) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

}  // namespace tarvex::testing
