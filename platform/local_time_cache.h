// The local date and time of a moment, worked out from the time zone once a second: within one
// second of Greenwich time the local clock moves by exactly as much, since time-zone offsets
// change only on whole seconds.
#pragma once

#include <chrono>

#include "platform/local_date_time.h"

namespace tarvex {

class LocalTimeCache {
  public:
    // The local time of moment. toLocal(second) gives the local time of a whole second, reading
    // the time zone; it runs only for a second this cache has not seen last, so a changed time
    // zone is seen within a second.
    template <typename ToLocal>
    LocalDateTime at(std::chrono::sys_time<std::chrono::milliseconds> moment, ToLocal&& toLocal) {
        const auto second = std::chrono::floor<std::chrono::seconds>(moment);
        if (!known_ || second != second_) {
            local_ = toLocal(second);
            second_ = second;
            known_ = true;
        }
        LocalDateTime result = local_;
        result.millisecond = static_cast<int>((moment - second).count());
        return result;
    }

  private:
    bool known_ = false;
    std::chrono::sys_seconds second_{};
    LocalDateTime local_;
};

}  // namespace tarvex
