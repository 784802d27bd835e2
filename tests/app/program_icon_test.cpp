// The program's icons: each size drawn once per run when it is first asked for, and the same icon
// in every window.
#include "widgets/program_icon.h"

#include <gtest/gtest.h>

#include <QDialog>

#include "app/about_dialog.h"
#include "platform/clock.h"
#include "platform/memory_settings_store.h"
#include "widgets/window_dressing.h"

namespace tarvex::widgets {
namespace {

TEST(ProgramIcon, EachSizeIsDrawnWhenAskedForOnceAndSharedByTheWindows) {
    const QIcon& window = ProgramIcon(IconId::Window);
    const QIcon& tray = ProgramIcon(IconId::Tray);
    EXPECT_EQ(ProgramIcon(IconId::Window).cacheKey(), window.cacheKey());
    EXPECT_EQ(ProgramIcon(IconId::Tray).cacheKey(), tray.cacheKey());
    EXPECT_NE(window.cacheKey(), tray.cacheKey());
    for (const QIcon* icon : {&window, &tray}) {
        // What a window offers its window manager: the small sizes up to a dock's.
        const QList<QSize> sizes = icon->availableSizes();
        EXPECT_TRUE(sizes.contains(QSize(16, 16)));
        EXPECT_TRUE(sizes.contains(QSize(48, 48)));
        EXPECT_TRUE(sizes.contains(QSize(128, 128)));
        // Any size asked for is drawn at that size, the picture the program draws, and kept.
        for (const int side : {16, 40, 512}) {
            const QPixmap first = icon->pixmap(side, side);
            EXPECT_EQ(first.size(), QSize(side, side));
            EXPECT_EQ(icon->pixmap(side, side).cacheKey(), first.cacheKey()) << side;
        }
    }
    EXPECT_EQ(window.pixmap(40, 40).toImage(), DrawProgramIcon(IconId::Window, 40).toImage());
    EXPECT_EQ(tray.pixmap(40, 40).toImage(), DrawProgramIcon(IconId::Tray, 40).toImage());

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
