// The tray icon's clicks sorted into single and double ones on a ticker.
#include "platform/tray_clicks.h"

#include <utility>

namespace tarvex {

TrayClicks::TrayClicks(std::unique_ptr<Ticker> wait, std::function<void()> single,
                       std::function<void()> twice)
    : wait_(std::move(wait)), single_(std::move(single)), twice_(std::move(twice)) {
    // The ticker repeats; the first tick ends the wait.
    wait_->onTick([this] {
        wait_->stop();
        single_();
    });
}

void TrayClicks::pressed(std::chrono::milliseconds interval) {
    wait_->start(interval);
}

void TrayClicks::doubleClicked() {
    wait_->stop();
    twice_();
}

void TrayClicks::cancel() {
    wait_->stop();
}

}  // namespace tarvex
