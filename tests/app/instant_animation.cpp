// The main window tests run with the window animation instant, so that a window opened or closed
// is there or gone at once.
#include <gtest/gtest.h>

#include "widgets/decorations/window_animation.h"

namespace {

class InstantAnimation final : public ::testing::Environment {
  public:
    void SetUp() override { tarvex::deco::WindowAnimation::setInstant(true); }
};

const ::testing::Environment* const kInstantAnimation =
    ::testing::AddGlobalTestEnvironment(new InstantAnimation);

}  // namespace
