// The About box: title and program line in the stored language, the clock on its pictures
// showing the time it is given on each tick, and opening and closing with the animation made
// instant.
#include "app/about_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <optional>

#include "platform/memory_settings_store.h"
#include "platform/ticker.h"
#include "tests/ink.h"
#include "widgets/decorations/analog_clock.h"
#include "widgets/decorations/pictures.h"
#include "widgets/decorations/window_animation.h"

namespace tarvex::app {
namespace {

constexpr LocalDateTime kMoment{2024, 3, 20, 10, 30, 15, 0};

TEST(AboutBox, TitleAndProgramLineFollowTheLanguage) {
    struct Case {
        std::optional<int> language;
        const char* title;
        const char* line;
    };
    const Case cases[] = {
        {std::nullopt, "Tarvex", "Tarvex   نسخه 2"},
        {0, "Tarvex", "Tarvex   نسخه 2"},
        {1, " About Tarvex for 4000 years", "Tarvex for 4000 years"},
        {2, " About Tarvex for 4000 years", "Tarvex for 4000 years"},  // anything but 0
    };
    for (const Case& c : cases) {
        MemorySettingsStore settings;
        if (c.language)
            settings.writeInt(settings_keys::kLanguage, *c.language);
        FixedClock clock(kMoment);
        CAboutDlg1 about(settings, clock);
        EXPECT_EQ(about.windowTitle(), QString::fromUtf8(c.title));
        auto* line = about.findChild<QLabel*>(QStringLiteral("programLine"));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->text(), QString::fromUtf8(c.line));
        EXPECT_EQ(line->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    }
}

TEST(AboutBox, ThePersianLineReadsTheProgramsNameFirst) {
    // "Tarvex   نسخه 2" reads right to left: the name stands at the right of the wide blank and
    // the version at its left.
    MemorySettingsStore settings;
    FixedClock clock(kMoment);
    CAboutDlg1 about(settings, clock);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    auto* line = about.findChild<QLabel*>(QStringLiteral("programLine"));
    ASSERT_NE(line, nullptr);
    const tarvex::testing::Ink ink = tarvex::testing::InkOf(*line);
    ASSERT_FALSE(ink.box.isEmpty());
    // The widest run of blank columns inside the ink is the one between name and version.
    int gapStart = 0;
    int gapWidth = 0;
    for (int x = ink.box.left(), run = 0; x <= ink.box.right(); ++x) {
        run = tarvex::testing::InkHeight(ink, x, x) == 0 ? run + 1 : 0;
        if (run > gapWidth) {
            gapWidth = run;
            gapStart = x - run + 1;
        }
    }
    const int nameWidth = line->fontMetrics().horizontalAdvance(QStringLiteral("Tarvex"));
    const int rightPart = ink.box.right() - (gapStart + gapWidth) + 1;
    const int leftPart = gapStart - ink.box.left();
    EXPECT_LT(std::abs(rightPart - nameWidth), std::abs(leftPart - nameWidth));
}

TEST(AboutBox, TheClockRunsOnItsPicturesAtTheGivenTime) {
    MemorySettingsStore settings;
    FixedClock clock(kMoment);
    auto ticks = std::make_unique<ManualTicker>();
    ManualTicker& ticker = *ticks;
    CAboutDlg1 about(settings, clock, nullptr, std::move(ticks));
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    auto* analog = about.findChild<deco::AnalogClock*>(QStringLiteral("aboutClock"));
    ASSERT_NE(analog, nullptr);
    EXPECT_TRUE(analog->isRunning());
    EXPECT_EQ(analog->size(), deco::bitmapSize(deco::kClockFaceBitmap));
    EXPECT_EQ(analog->shownTime(), QDateTime(QDate(2024, 3, 20), QTime(10, 30, 15)));

    // A second later by the clock, the next tick brings the hands along.
    clock.set({2024, 3, 20, 10, 30, 16, 0});
    ticker.advance();
    EXPECT_EQ(analog->shownTime(), QDateTime(QDate(2024, 3, 20), QTime(10, 30, 16)));
}

TEST(AboutBox, EscapeClosesItAndStopsTheClock) {
    ASSERT_TRUE(deco::WindowAnimation::isInstant());
    MemorySettingsStore settings;
    FixedClock clock(kMoment);
    CAboutDlg1 about(settings, clock);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Rejected);
    EXPECT_FALSE(about.findChild<deco::AnalogClock*>()->isRunning());
}

}  // namespace
}  // namespace tarvex::app
