// A repeating tick, what the windows' clocks and clips step on: a Qt timer in the program, a tick
// given by hand in tests and pictures.
#pragma once

#include <chrono>
#include <functional>
#include <utility>

namespace tarvex {

class Ticker {
  public:
    virtual ~Ticker() = default;

    // What every tick calls; set once by the ticker's owner.
    void onTick(std::function<void()> handler) { handler_ = std::move(handler); }

    // Ticks every interval from now on until stopped; a running ticker starts its count over.
    virtual void start(std::chrono::milliseconds interval) = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;

  protected:
    void tick() const {
        if (handler_)
            handler_();
    }

  private:
    std::function<void()> handler_;
};

// Ticks only when told to, and only while started.
class ManualTicker final : public Ticker {
  public:
    void start(std::chrono::milliseconds interval) override {
        interval_ = interval;
        running_ = true;
    }
    void stop() override { running_ = false; }
    bool isRunning() const override { return running_; }

    std::chrono::milliseconds interval() const { return interval_; }
    // The ticks a timer would have given by now, each one only if the ticker still runs.
    void advance(int ticks = 1) {
        for (int i = 0; i < ticks && running_; ++i) tick();
    }

  private:
    std::chrono::milliseconds interval_{0};
    bool running_ = false;
};

}  // namespace tarvex
