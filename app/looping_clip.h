// The main window's looping clip (clip 198, 47 by 47 pixels): what the window asks of it, and the
// place that makes it. Until the clip player arrives a drawn placeholder plays in its stead.
#pragma once

#include <QTimer>
#include <QWidget>
#include <memory>

namespace tarvex::app {

class LoopingClip : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;
    // Opens the clip and plays it from the given frame to its last, over and over.
    virtual void playLoop(int clip, int fromFrame) = 0;
    virtual void stop() = 0;
    virtual bool playing() const = 0;
};

inline constexpr int kMainWindowClip = 198;
inline constexpr int kMainWindowClipFirstFrame = 1;

// The clip the main window shows; the one place to change when the clip player takes over.
LoopingClip* MakeMainWindowClip(QWidget* parent);

// Eleven drawn frames, 20 ms each: a sun turning and a crescent passing over it.
class PlaceholderClip final : public LoopingClip {
    Q_OBJECT
  public:
    explicit PlaceholderClip(QWidget* parent);

    void playLoop(int clip, int fromFrame) override;
    void stop() override;
    bool playing() const override { return timer_.isActive(); }
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int firstFrame_ = 0;
    int frame_ = 0;
    QTimer timer_;
};

}  // namespace tarvex::app
