// The tray icon's menu: "نمايش" first, bold and default, then a separator and "خروج"; each item
// asks the window for its command. A left click opens the menu only once the double-click
// interval has passed; a double click asks for the window instead.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QStyleHints>
#include <QSystemTrayIcon>
#include <chrono>
#include <memory>
#include <vector>

#include "app/main_texts.h"
#include "app/program_tray.h"
#include "platform/qt_text.h"
#include "platform/ticker.h"

namespace tarvex::app {
namespace {

QMenu* trayMenu() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("trayMenu"))
            return qobject_cast<QMenu*>(widget);
    }
    return nullptr;
}

TEST(SystemTray, TheMenuShowsOrEndsAndTheIconIsMadeOnce) {
    ProgramTray tray;
    EXPECT_FALSE(tray.placed());
    tray.place(QStringLiteral("1403/01/01"));
    ASSERT_TRUE(tray.placed());
    QMenu* menu = trayMenu();
    ASSERT_NE(menu, nullptr);
    tray.place(QStringLiteral("1403/01/02"));
    EXPECT_EQ(trayMenu(), menu);

    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), qt(main_texts::kTrayShow));
    EXPECT_EQ(menu->defaultAction(), items[0]);
    EXPECT_TRUE(items[0]->font().bold());
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[2]->text(), qt(main_texts::kTrayExit));
    EXPECT_EQ(menu->layoutDirection(), Qt::RightToLeft);

    QSignalSpy show(&tray, &Tray::showRequested);
    QSignalSpy exit(&tray, &Tray::exitRequested);
    items[0]->trigger();
    EXPECT_EQ(show.size(), 1);
    EXPECT_EQ(exit.size(), 0);
    items[2]->trigger();
    EXPECT_EQ(exit.size(), 1);
    tray.remove();
}

TEST(SystemTray, ALeftClickWaitsOutTheDoubleClickIntervalSoTheTwoNeverFight) {
    using Reason = QSystemTrayIcon::ActivationReason;
    struct Case {
        const char* what;
        std::vector<Reason> clicks;  // what the icon reports, then the interval passes
        bool menuOpens;
        int showRequests;
    };
    const std::vector<Case> cases = {
        {"a single left click", {QSystemTrayIcon::Trigger}, true, 0},
        {"a double click", {QSystemTrayIcon::Trigger, QSystemTrayIcon::DoubleClick}, false, 1},
        {"a left then a right click",
         {QSystemTrayIcon::Trigger, QSystemTrayIcon::Context},
         false,
         0},
        {"two single clicks", {QSystemTrayIcon::Trigger, QSystemTrayIcon::Trigger}, true, 0},
    };
    for (const Case& c : cases) {
        auto wait = std::make_unique<ManualTicker>();
        ManualTicker& ticker = *wait;
        ProgramTray tray(std::move(wait));
        tray.place(QStringLiteral("1403/01/01"));
        auto* icon = tray.findChild<QSystemTrayIcon*>(QStringLiteral("trayIcon"));
        ASSERT_NE(icon, nullptr);
        QMenu* menu = trayMenu();
        ASSERT_NE(menu, nullptr);
        QSignalSpy show(&tray, &Tray::showRequested);

        for (Reason reason : c.clicks) {
            emit icon->activated(reason);
            // Nothing opens while a second click may still come.
            EXPECT_FALSE(menu->isVisible()) << c.what;
        }
        if (c.clicks.back() == QSystemTrayIcon::Trigger) {
            EXPECT_EQ(ticker.interval(),
                      std::chrono::milliseconds(
                          QGuiApplication::styleHints()->mouseDoubleClickInterval()))
                << c.what;
        }
        ticker.advance(3);
        EXPECT_EQ(menu->isVisible(), c.menuOpens) << c.what;
        EXPECT_EQ(show.size(), c.showRequests) << c.what;
        menu->hide();
        tray.remove();
    }
}

}  // namespace
}  // namespace tarvex::app
