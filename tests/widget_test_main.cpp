// Runs a program of window tests inside one application object on the offscreen platform, in the
// program's right-to-left style, its drop-down lists read out as the program has them.
#include <gtest/gtest.h>

#include <QApplication>

#include "widgets/captioned_lists.h"
#include "widgets/right_to_left.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    tarvex::widgets::UseRightToLeftStyle();
    tarvex::widgets::CallDropDownListsByTheirCaptions();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
