// The tray icon's menu: "نمايش" first, bold and default, then a separator and "خروج"; each item
// asks the window for its command.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>

#include "app/main_texts.h"
#include "app/program_tray.h"
#include "platform/qt_text.h"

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

}  // namespace
}  // namespace tarvex::app
