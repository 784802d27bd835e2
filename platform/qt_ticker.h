// The program's ticker: a Qt timer on the event loop of the thread that made it.
#pragma once

#include <QTimer>

#include "platform/ticker.h"

namespace tarvex {

class QtTicker final : public Ticker {
  public:
    QtTicker();

    void start(std::chrono::milliseconds interval) override;
    void stop() override;
    bool isRunning() const override;

  private:
    QTimer timer_;
};

}  // namespace tarvex
