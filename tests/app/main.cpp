// Runs the window tests inside one application object on the offscreen platform, with the
// window animation instant.
#include <gtest/gtest.h>

#include <QApplication>

#include "widgets/decorations/window_animation.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    tarvex::deco::WindowAnimation::setInstant(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
