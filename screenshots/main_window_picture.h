// What every picture of the main window is made with: the day its today panel shows, and an end
// of the program that does nothing, since a picture never ends it.
#pragma once

#include "platform/clock.h"
#include "platform/process_end.h"

namespace tarvex::shots {

inline constexpr LocalDateTime kPictureDay{2024, 3, 20, 10, 30, 0, 0};

class NoEnd final : public ProcessEnd {
  public:
    void end(int) override {}
};

}  // namespace tarvex::shots
