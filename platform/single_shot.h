// A wait that ends once, what the tray's day waits for midnight on: a Qt timer in the program, a
// wait ended by hand in tests and pictures.
#pragma once

#include <chrono>
#include <functional>
#include <utility>

namespace tarvex {

class SingleShot {
  public:
    virtual ~SingleShot() = default;

    // What the end of a wait calls; set once by the wait's owner.
    void onFire(std::function<void()> handler) { handler_ = std::move(handler); }

    // Fires once, after wait, unless stopped first; a running wait starts its count over.
    virtual void start(std::chrono::milliseconds wait) = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;

  protected:
    void fire() const {
        if (handler_)
            handler_();
    }

  private:
    std::function<void()> handler_;
};

// Fires only when told to, and only while started.
class ManualSingleShot final : public SingleShot {
  public:
    void start(std::chrono::milliseconds wait) override {
        wait_ = wait;
        running_ = true;
    }
    void stop() override { running_ = false; }
    bool isRunning() const override { return running_; }

    // The wait last started.
    std::chrono::milliseconds wait() const { return wait_; }
    // The wait has run out: it ends, then fires. Nothing when it was not running.
    void elapse() {
        if (!running_)
            return;
        running_ = false;
        fire();
    }

  private:
    std::chrono::milliseconds wait_{0};
    bool running_ = false;
};

}  // namespace tarvex
