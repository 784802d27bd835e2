// The animation control of the windows: opens a numbered clip, plays it in a loop from its
// second frame to its last on a ticker, stops and closes it. The frame is drawn to fit the widget.
#pragma once

#include <QWidget>
#include <chrono>
#include <memory>

#include "platform/ticker.h"

namespace tarvex::deco {

class ClipPlayer : public QWidget {
    Q_OBJECT
  public:
    // The frames step on each tick of ticker; the default is a Qt timer.
    explicit ClipPlayer(QWidget* parent = nullptr, std::unique_ptr<Ticker> ticker = nullptr);

    // Opens clip number and shows its first frame; false, with nothing open, for a number the
    // program has no clip under. An open clip is closed first.
    bool open(int clip);
    // Plays the open clip from frame 1 to the last, repeating without end; a restart, not a
    // resume, when it was stopped part way.
    void play();
    // Stops on the frame shown.
    void stop();
    // Stops and empties the control.
    void closeClip();

    int clip() const { return clip_; }  // 0 when no clip is open
    int frameCount() const { return frameCount_; }
    int currentFrame() const { return frame_; }
    bool isPlaying() const { return ticker_->isRunning(); }

    QSize sizeHint() const override;

  signals:
    void frameShown(int frame);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void showFrame(int frame);
    void advance();

    std::unique_ptr<Ticker> ticker_;
    std::chrono::milliseconds frameTime_{0};
    int clip_ = 0;
    int frameCount_ = 0;
    int frame_ = 0;
    QSize naturalSize_;
};

}  // namespace tarvex::deco
