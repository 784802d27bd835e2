// What the clip catalogue asks of each family of clips; each draws in its natural size.
#pragma once

#include <QPainter>
#include <QSizeF>

namespace tarvex::deco::clipart {

// Where a frame stands in its loop, 0 to 1: the players repeat frames 1 to count - 1, so those
// make one full turn and frame 0 equals the loop's start.
double loopPhase(int frame, int frameCount);

void drawMainClip(QPainter& p, double phase, QSizeF size);

bool isAnimalClip(int clip);
void drawAnimalClip(QPainter& p, int clip, double phase, QSizeF size);

bool isZodiacClip(int clip);
void drawZodiacClip(QPainter& p, int clip, double phase, QSizeF size);

}  // namespace tarvex::deco::clipart
