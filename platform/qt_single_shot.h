// The program's single wait: a one-shot Qt timer on the event loop of the thread that made it.
#pragma once

#include <QTimer>

#include "platform/single_shot.h"

namespace tarvex {

class QtSingleShot final : public SingleShot {
  public:
    QtSingleShot();

    void start(std::chrono::milliseconds wait) override;
    void stop() override;
    bool isRunning() const override;

  private:
    QTimer timer_;
};

}  // namespace tarvex
