// The opening and closing animation of a window: outlines zoom out from the middle to the
// window's rectangle, or back in. Each call returns when its animation has played.
#pragma once

#include <QRect>
#include <vector>

namespace tarvex::deco {

class WindowAnimation {
  public:
    // A little under a second, as the eye takes a window opening.
    static constexpr int kDurationMs = 800;

    // Plays the outlines growing to rect (screen coordinates), then removes them.
    static void open(const QRect& rect);
    // Plays the outlines shrinking from rect, then removes them.
    static void close(const QRect& rect);

    // Instant mode returns at once without drawing; tests and screenshots use it.
    static void setInstant(bool instant);
    static bool isInstant();

    // The outlines shown when the zoom has gone the share progress (0 to 1) of its way: the
    // leading one and the ones trailing behind it (smaller ones when opening, larger ones when
    // closing), all centred on rect and inside it.
    static std::vector<QRect> outlines(const QRect& rect, double progress, bool opening);

  private:
    static void play(const QRect& rect, bool opening);
};

}  // namespace tarvex::deco
