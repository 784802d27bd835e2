// The application object the window benchmarks need: made at the first widget timing on the
// offscreen platform (unless another is asked for) and kept until the program ends, as a window
// program keeps its own.
#pragma once

#include <QApplication>

namespace tarvex::bench {

inline void EnsureApplication() {
    if (QApplication::instance() != nullptr)
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tarvex_bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

}  // namespace tarvex::bench
