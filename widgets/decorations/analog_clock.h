// A clock control: draws its face and date-window pictures with hour, minute and second hands
// and the day of the month, redrawn once a second from a clock function on a ticker, which rests
// while the clock is hidden.
#pragma once

#include <QDateTime>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/ticker.h"

namespace tarvex::deco {

class AnalogClock : public QWidget {
    Q_OBJECT
  public:
    using ClockFunction = std::function<QDateTime()>;

    // Hand directions in degrees clockwise from twelve o'clock.
    struct HandAngles {
        double hour;
        double minute;
        double second;
    };
    static HandAngles handAngles(const QTime& time);

    // The clock reads the local time through clock and redraws on each tick of ticker; the
    // defaults are the system clock and a Qt timer.
    explicit AnalogClock(QWidget* parent = nullptr, ClockFunction clock = {},
                         std::unique_ptr<Ticker> ticker = nullptr);

    // The face (its size is the clock's natural size) and the date window drawn on it.
    void setPictures(const QPixmap& face, const QPixmap& dateWindow);
    QSize naturalSize() const;
    // Shows the time now and then once a second until stopped or destroyed; while the clock is
    // hidden (its window hidden or minimised) the ticker rests and the clock catches up on show.
    void start();
    void stop();
    bool isRunning() const { return ticker_->isRunning(); }
    // The moment the clock shows.
    QDateTime shownTime() const { return shown_; }

    QSize sizeHint() const override { return naturalSize(); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void tick();

    ClockFunction clock_;
    QPixmap face_;
    QPixmap dateWindow_;
    std::unique_ptr<Ticker> ticker_;
    QDateTime shown_;
    bool running_ = false;  // started and not stopped since, whether the ticker runs or rests
    bool hidden_ = false;   // hidden since the last show
};

}  // namespace tarvex::deco
