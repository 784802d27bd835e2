// The main window's looping clip (clip 198, 47 by 47 pixels): what the window asks of it, and the
// place that makes it.
#pragma once

#include <QWidget>

namespace tarvex::deco {
class ClipPlayer;
}

namespace tarvex::app {

class LoopingClip : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;
    // Opens the clip and plays it from its second frame to its last, over and over.
    virtual void playLoop(int clip) = 0;
    virtual void stop() = 0;
    virtual bool playing() const = 0;
};

// The clip the main window shows.
LoopingClip* MakeMainWindowClip(QWidget* parent);

// The decorations' clip player in the window's place for the clip.
class PlayerClip final : public LoopingClip {
    Q_OBJECT
  public:
    explicit PlayerClip(QWidget* parent);

    void playLoop(int clip) override;
    void stop() override;
    bool playing() const override;

  private:
    deco::ClipPlayer* player_ = nullptr;
};

}  // namespace tarvex::app
