// Loaded into the real program (LD_PRELOAD) by bench/settings-first-window: ends the program once
// its event loop runs after the first window was shown, so that the run's time is its start.
#include <dlfcn.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

// Stands in for Qt's own, which it calls: the program's first show() is its main window.
void QWidget::show() {
    using Show = void (*)(QWidget*);
    static const auto qtShow = reinterpret_cast<Show>(dlsym(RTLD_NEXT, "_ZN7QWidget4showEv"));
    qtShow(this);
    static bool shown = false;
    if (shown)
        return;
    shown = true;
    // After what the loop's first turn does with the window; no clean-up, the time is taken.
    QTimer::singleShot(0, [] {
        QCoreApplication::processEvents();
        _exit(0);
    });
}
