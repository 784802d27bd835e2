// The tray icon's menu: "نمايش" first, bold and default, then "تقويم ماه", a separator and "خروج";
// each item asks the window for its command. A left click opens the menu only once the
// double-click interval has passed; a double click asks for the window instead. The icon's picture
// and tooltip change in place, and a null picture puts the program's own back.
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
#include "widgets/day_icon.h"
#include "widgets/program_icon.h"

namespace tarvex::app {
namespace {

QMenu* trayMenu() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("trayMenu"))
            return qobject_cast<QMenu*>(widget);
    }
    return nullptr;
}

TEST(SystemTray, TheMenuShowsOpensTheMonthOrEndsAndTheIconIsMadeOnce) {
    ProgramTray tray;
    EXPECT_FALSE(tray.placed());
    tray.place(QStringLiteral("1403/01/01"));
    ASSERT_TRUE(tray.placed());
    QMenu* menu = trayMenu();
    ASSERT_NE(menu, nullptr);
    tray.place(QStringLiteral("1403/01/02"));
    EXPECT_EQ(trayMenu(), menu);

    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0]->text(), qt(main_texts::kTrayShow));
    EXPECT_EQ(menu->defaultAction(), items[0]);
    EXPECT_TRUE(items[0]->font().bold());
    EXPECT_EQ(items[1]->text(), QStringLiteral("تقويم ماه"));
    EXPECT_FALSE(items[1]->font().bold());
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(items[3]->text(), qt(main_texts::kTrayExit));
    EXPECT_EQ(menu->layoutDirection(), Qt::RightToLeft);

    QSignalSpy show(&tray, &Tray::showRequested);
    QSignalSpy month(&tray, &Tray::monthRequested);
    QSignalSpy exit(&tray, &Tray::exitRequested);
    // Each item asks for its own command only.
    items[0]->trigger();
    EXPECT_EQ(show.size(), 1);
    EXPECT_EQ(month.size(), 0);
    items[1]->trigger();
    EXPECT_EQ(month.size(), 1);
    EXPECT_EQ(show.size(), 1);
    EXPECT_EQ(exit.size(), 0);
    items[3]->trigger();
    EXPECT_EQ(exit.size(), 1);
    EXPECT_EQ(month.size(), 1);
    tray.remove();
}

// The same pictures at the panel's sizes.
bool samePictures(const QIcon& a, const QIcon& b) {
    for (const int size : {16, 22, 24, 32}) {
        if (a.pixmap(size).toImage() != b.pixmap(size).toImage())
            return false;
    }
    return true;
}

TEST(SystemTray, ALookChangesThePictureAndTooltipAndANullPicturePutsTheOwnBack) {
    ProgramTray tray;
    const QIcon day = widgets::DayIcon(QStringLiteral("۱۲"));
    // A look given before the icon is placed brings its picture to the icon.
    tray.setLook(day, QStringLiteral("ignored"));
    tray.place(QStringLiteral("1403/01/12\n2024/03/31\n1445/09/21"));
    auto* icon = tray.findChild<QSystemTrayIcon*>(QStringLiteral("trayIcon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(samePictures(icon->icon(), day));
    EXPECT_EQ(icon->toolTip(), QStringLiteral("1403/01/12\n2024/03/31\n1445/09/21"));

    tray.setLook(QIcon(), QStringLiteral("1403/01/12"));
    EXPECT_TRUE(samePictures(icon->icon(), widgets::ProgramIcon(widgets::IconId::Tray)));
    EXPECT_FALSE(samePictures(icon->icon(), day));
    EXPECT_EQ(icon->toolTip(), QStringLiteral("1403/01/12"));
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
