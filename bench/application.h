// The application object the window benchmarks need: made at the first widget timing on the
// offscreen platform (unless another is asked for) and kept until the program ends, as a window
// program keeps its own. The offscreen platform's complaint that it cannot raise a window (the
// balloon is raised at every press) is not written out: the press timings should not include
// writing a line to the terminal, and on a desktop's platform the raise is one request to the
// window system.
#pragma once

#include <QApplication>
#include <QtGlobal>

namespace tarvex::bench {

inline void KeepQuietAboutRaising() {
    static const QtMessageHandler shown = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message == QLatin1String("This plugin does not support raise()"))
                return;
            shown(type, context, message);
        });
}

inline void EnsureApplication() {
    if (QApplication::instance() != nullptr)
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tarvex_bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    if (QApplication::platformName() == QLatin1String("offscreen"))
        KeepQuietAboutRaising();
}

}  // namespace tarvex::bench
