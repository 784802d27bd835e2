// The program's icons: each drawn once per run, at every size the desktop asks for, and the same
// icon in every window.
#include "widgets/program_icon.h"

#include <gtest/gtest.h>

#include <QDialog>

#include "app/about_dialog.h"
#include "platform/clock.h"
#include "platform/memory_settings_store.h"
#include "widgets/window_dressing.h"

namespace tarvex::widgets {
namespace {

TEST(ProgramIcon, EachIconIsDrawnOnceAtEverySizeAndSharedByTheWindows) {
    const QIcon& window = ProgramIcon(IconId::Window);
    const QIcon& tray = ProgramIcon(IconId::Tray);
    EXPECT_EQ(ProgramIcon(IconId::Window).cacheKey(), window.cacheKey());
    EXPECT_EQ(ProgramIcon(IconId::Tray).cacheKey(), tray.cacheKey());
    EXPECT_NE(window.cacheKey(), tray.cacheKey());
    for (const QIcon* icon : {&window, &tray}) {
        const QList<QSize> sizes = icon->availableSizes();
        EXPECT_EQ(sizes.size(), 9);
        EXPECT_TRUE(sizes.contains(QSize(16, 16)));
        EXPECT_TRUE(sizes.contains(QSize(512, 512)));
    }

    QDialog dressed;
    DressWindow(dressed, "title");
    MemorySettingsStore settings;
    FixedClock clock;
    app::CAboutDlg1 about(settings, clock);
    for (const QWidget* shown :
         {static_cast<const QWidget*>(&dressed), static_cast<const QWidget*>(&about)}) {
        EXPECT_EQ(shown->windowIcon().cacheKey(), window.cacheKey());
    }
}

}  // namespace
}  // namespace tarvex::widgets
