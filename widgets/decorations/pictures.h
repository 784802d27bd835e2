// The program's bitmaps, each under its number: the clock face, the clock's date window and
// the small save picture of the list tooltips. All are drawn by code at any pixel density.
#pragma once

#include <QPixmap>
#include <QSize>

namespace tarvex::deco {

inline constexpr int kDateWindowBitmap = 152;
inline constexpr int kClockFaceBitmap = 193;
inline constexpr int kSavePictureBitmap = 194;

// The size of bitmap number in device-independent pixels, or an empty size for no such bitmap.
QSize bitmapSize(int number);
// Bitmap number drawn for a screen of the given pixel density; a null pixmap for no such bitmap.
QPixmap bitmap(int number, qreal devicePixelRatio = 1.0);

}  // namespace tarvex::deco
