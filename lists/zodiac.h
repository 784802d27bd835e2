// The zodiac windows' state: the month chosen in the list, which the picture window takes once,
// and the picture window's stop / play button.
#pragma once

#include <optional>
#include <string_view>

#include "lists/zodiac_months.h"

namespace tarvex {

class ZodiacChoice {
  public:
    void choose(int line) { chosen_ = line >= 0 && line < 12 ? std::optional(line) : std::nullopt; }
    // The chosen month, cleared as it is taken.
    std::optional<int> take() {
        const auto line = chosen_;
        chosen_.reset();
        return line;
    }
    void clear() { chosen_.reset(); }

  private:
    std::optional<int> chosen_;
};

// The picture window: its caption and clip for a month (or none), and the button that stops the
// clip and plays it again from its first frame.
class ZodiacPicture {
  public:
    explicit ZodiacPicture(std::optional<int> month);

    std::string_view caption() const { return caption_; }
    int clip() const { return clip_; }  // 0 when no month was chosen
    bool playing() const { return playing_; }
    std::string_view buttonText() const;
    // Flips between playing and stopped; true when the clip is now to play from frame 1.
    bool press();

  private:
    std::string_view caption_;
    int clip_ = 0;
    bool playing_ = true;
};

}  // namespace tarvex
