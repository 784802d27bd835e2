// How the program ends: with an exit status, from the close box (0) or the tray's exit item (20).
#pragma once

namespace tarvex {

inline constexpr int kExitFromWindow = 0;
inline constexpr int kExitFromTray = 20;

class ProcessEnd {
  public:
    virtual ~ProcessEnd() = default;
    virtual void end(int status) = 0;
};

// Leaves the event loop with the status, which the program returns from main.
class EventLoopEnd final : public ProcessEnd {
  public:
    void end(int status) override;
};

}  // namespace tarvex
