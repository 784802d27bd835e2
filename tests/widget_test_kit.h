// What every window test shares: a window shown and active, its widgets found by name and typed
// into, the balloon it shows, a look into a modal window while it is open, the digits the windows
// show, and failures that print the texts themselves.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <ostream>

#include "platform/qt_text.h"
#include "widgets/balloon_tip.h"

// Failures print the texts themselves, not their UTF-16 units.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace tarvex::testing {

// The windows show Persian digits, or Latin ones, while this lives; Latin ones again after.
class DigitsShown {
  public:
    explicit DigitsShown(bool persian) { ShowPersianDigits(persian); }
    ~DigitsShown() { ShowPersianDigits(false); }
    DigitsShown(const DigitsShown&) = delete;
    DigitsShown& operator=(const DigitsShown&) = delete;
};

// Shows the window and makes it the active one, so focus moves as it would on a desktop.
inline void ShowActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

template <typename T>
T* Find(const QWidget& window, const char* name) {
    T* widget = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

inline QString FieldText(const QWidget& window, const char* name) {
    return Find<QLineEdit>(window, name)->text();
}

inline void Type(const QWidget& window, const char* name, const QString& text) {
    QLineEdit* field = Find<QLineEdit>(window, name);
    field->clear();
    QTest::keyClicks(field, text);
}

inline QColor Background(const QWidget& window, const char* name) {
    return Find<QLineEdit>(window, name)->palette().color(QPalette::Base);
}

// The balloon the window shows, if it shows one.
inline const widgets::BalloonTip* ShownBalloon(const QWidget& window) {
    const auto* balloon = window.findChild<widgets::BalloonTip*>(QStringLiteral("balloonTip"));
    return balloon != nullptr && balloon->isVisible() ? balloon : nullptr;
}

// Runs inspect on the modal window that the next action opens, then closes that window.
inline void WhenModalOpens(std::function<void(QWidget&)> inspect) {
    QTimer::singleShot(0, [inspect = std::move(inspect)] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        inspect(*modal);
        modal->close();
    });
}

// Runs drive on the first modal window that opens while action runs, then lets action return.
inline void WithModal(QAction* action, const std::function<void(QDialog&)>& drive) {
    bool driven = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || driven)
            return;
        driven = true;
        drive(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    poll.start();
    action->trigger();
    EXPECT_TRUE(driven) << action->objectName().toStdString();
}

}  // namespace tarvex::testing
