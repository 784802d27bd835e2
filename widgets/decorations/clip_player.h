// The animation control of the windows: opens a numbered clip, plays it in a loop from its
// second frame to its last on a ticker, stops and closes it. Each frame is drawn once to fit the
// widget at its pixel density and then copied; the ticker rests while the control is hidden.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <chrono>
#include <memory>
#include <vector>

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
    // resume, when it was stopped part way. While the control is hidden (its window hidden or
    // minimised) the ticker rests; shown again, the clip plays from frame 1.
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

    // Frames drawn over the window colour of the control's palette, so that a repaint of a
    // frame is the control's alone and nothing under it is painted again. For a control that
    // sits straight on its window's plain background.
    void setOnWindowColour(bool on);

  signals:
    void frameShown(int frame);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void showFrame(int frame);
    void advance();
    const QPixmap& framePicture(int frame);

    std::unique_ptr<Ticker> ticker_;
    std::chrono::milliseconds frameTime_{0};
    int clip_ = 0;
    int frameCount_ = 0;
    int frame_ = 0;
    QSize naturalSize_;
    bool looping_ = false;  // played and not stopped since, whether the ticker runs or rests
    bool hidden_ = false;   // hidden since the last show
    bool onWindowColour_ = false;
    // The frames drawn so far for the size and pixel ratio they were drawn at; a null picture
    // is a frame not drawn yet.
    std::vector<QPixmap> frames_;
    QSize framesSize_;
    qreal framesRatio_ = 0;
};

}  // namespace tarvex::deco
