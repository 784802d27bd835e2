// The clip player and the clip catalogue: which numbers open, the loop from frame 1 to the
// last, stop and close, the rest while hidden, the frames drawn once, and that every clip draws
// moving pictures.
#include "widgets/decorations/clip_player.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <memory>

#include "calendar/names.h"
#include "platform/ticker.h"
#include "widgets/decorations/clips.h"

namespace tarvex::deco {
namespace {

// Every clip a window asks for: the main window's, the animals' of the name table, the
// zodiac pictures' of the twelve months.
std::vector<int> clipsTheWindowsName() {
    std::vector<int> clips{
        kMainWindowClip, 255, 263, 258, 257, 259, 264, 262, 262, 261, 265, 256, 260};
    for (const auto& animal : names::kAnimals) clips.push_back(animal.clip);
    return clips;
}

TEST(ClipPlayer, EveryClipTheWindowsNameOpensWithFrames) {
    ClipPlayer player;
    for (int clip : clipsTheWindowsName()) {
        ASSERT_TRUE(player.open(clip)) << clip;
        EXPECT_EQ(player.clip(), clip);
        EXPECT_GT(player.frameCount(), 2) << clip;
        EXPECT_EQ(player.currentFrame(), 0);
        EXPECT_FALSE(player.isPlaying());
    }
    const std::vector<int> named = clipsTheWindowsName();
    for (int clip : clipNumbers()) {
        EXPECT_NE(std::find(named.begin(), named.end(), clip), named.end()) << clip;
    }
}

TEST(ClipPlayer, TheMainWindowClipIsElevenSmallFramesOfTwentyMilliseconds) {
    const std::optional<ClipFormat> format = clipFormat(kMainWindowClip);
    ASSERT_TRUE(format);
    EXPECT_EQ(format->size, QSize(47, 47));
    EXPECT_EQ(format->frameCount, 11);
    EXPECT_EQ(format->frameMs, 20);
}

TEST(ClipPlayer, UnknownNumbersDoNotOpenAndCloseWhatWasOpen) {
    ClipPlayer player;
    for (int clip : {0, -1, 197, 199, 254, 266, 280, 100000}) {
        ASSERT_TRUE(player.open(kHorseClip));
        player.play();
        EXPECT_FALSE(player.open(clip)) << clip;
        EXPECT_EQ(player.clip(), 0);
        EXPECT_EQ(player.frameCount(), 0);
        EXPECT_FALSE(player.isPlaying());
    }
}

// A player on a ticker the test drives, and that ticker.
struct DrivenPlayer {
    DrivenPlayer() {
        auto ticks = std::make_unique<ManualTicker>();
        ticker = ticks.get();
        player = std::make_unique<ClipPlayer>(nullptr, std::move(ticks));
    }
    ManualTicker* ticker = nullptr;
    std::unique_ptr<ClipPlayer> player;
};

TEST(ClipPlayer, PlaysFromFrameOneToTheLastAndRepeats) {
    DrivenPlayer driven;
    ClipPlayer& player = *driven.player;
    ASSERT_TRUE(player.open(kMainWindowClip));
    QSignalSpy shown(&player, &ClipPlayer::frameShown);
    player.play();
    EXPECT_EQ(driven.ticker->interval(), std::chrono::milliseconds(20));
    constexpr int kFramesWatched = 25;
    driven.ticker->advance(kFramesWatched - 1);
    ASSERT_EQ(shown.count(), kFramesWatched);
    player.stop();
    const int last = player.frameCount() - 1;
    ASSERT_EQ(shown.at(0).at(0).toInt(), 1);
    for (int i = 1; i < shown.count(); ++i) {
        const int before = shown.at(i - 1).at(0).toInt();
        const int expected = before == last ? 1 : before + 1;
        EXPECT_EQ(shown.at(i).at(0).toInt(), expected) << "after frame " << before;
    }
}

TEST(ClipPlayer, StopHoldsTheFramePlayRestartsAtFrameOneCloseEmpties) {
    DrivenPlayer driven;
    ClipPlayer& player = *driven.player;
    ASSERT_TRUE(player.open(kAriesClip));
    player.play();
    EXPECT_EQ(driven.ticker->interval(),
              std::chrono::milliseconds(clipFormat(kAriesClip)->frameMs));
    driven.ticker->advance(2);
    ASSERT_EQ(player.currentFrame(), 3);
    player.stop();
    EXPECT_FALSE(player.isPlaying());
    const int held = player.currentFrame();
    driven.ticker->advance(3);
    EXPECT_EQ(player.currentFrame(), held);

    player.play();
    EXPECT_EQ(player.currentFrame(), 1);
    EXPECT_TRUE(player.isPlaying());

    player.closeClip();
    EXPECT_EQ(player.clip(), 0);
    EXPECT_EQ(player.frameCount(), 0);
    EXPECT_FALSE(player.isPlaying());
    player.play();
    EXPECT_FALSE(player.isPlaying());
}

// A player inside a window, on a ticker the test drives.
struct PlayerInAWindow {
    PlayerInAWindow() {
        auto ticks = std::make_unique<ManualTicker>();
        ticker = ticks.get();
        player = new ClipPlayer(&window, std::move(ticks));
        player->resize(player->sizeHint());
    }
    QWidget window;
    ManualTicker* ticker = nullptr;
    ClipPlayer* player = nullptr;
};

TEST(ClipPlayer, RestsWhileItsWindowIsHiddenOrMinimisedAndStartsOverFromFrameOneWhenShown) {
    for (const bool minimise : {false, true}) {
        SCOPED_TRACE(minimise ? "minimised" : "hidden");
        PlayerInAWindow shown;
        ClipPlayer& player = *shown.player;
        ASSERT_TRUE(player.open(kMainWindowClip));
        player.play();
        shown.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.window));
        shown.ticker->advance(3);
        ASSERT_EQ(player.currentFrame(), 4);

        if (minimise)
            shown.window.setWindowState(Qt::WindowMinimized);
        else
            shown.window.hide();
        EXPECT_FALSE(player.isPlaying());
        shown.ticker->advance(2);
        EXPECT_EQ(player.currentFrame(), 4);

        if (minimise)
            shown.window.setWindowState(Qt::WindowNoState);
        else
            shown.window.show();
        EXPECT_TRUE(player.isPlaying());
        EXPECT_EQ(player.currentFrame(), 1);
        shown.ticker->advance(2);
        EXPECT_EQ(player.currentFrame(), 3);

        // A clip stopped by its window stays stopped through hiding and showing.
        player.stop();
        shown.window.hide();
        shown.window.show();
        EXPECT_FALSE(player.isPlaying());
    }
}

TEST(ClipPlayer, ShowsTheSamePicturesEveryLoopAndDrawsThemAgainForANewSize) {
    PlayerInAWindow shown;
    ClipPlayer& player = *shown.player;
    ASSERT_TRUE(player.open(kMainWindowClip));
    player.play();
    const int loop = player.frameCount() - 1;
    std::vector<QImage> firstLoop;
    for (int i = 0; i < 2 * loop; ++i) {
        const QImage picture = player.grab().toImage();
        if (i < loop)
            firstLoop.push_back(picture);
        else
            EXPECT_EQ(picture, firstLoop[static_cast<std::size_t>(i - loop)]) << "frame " << i;
        shown.ticker->advance();
    }
    EXPECT_NE(firstLoop.front(), firstLoop[static_cast<std::size_t>(loop / 2)]);

    // Made larger, the player shows what a new player of that size shows.
    const QSize larger = player.size() * 2;
    player.resize(larger);
    player.play();
    PlayerInAWindow fresh;
    fresh.player->resize(larger);
    ASSERT_TRUE(fresh.player->open(kMainWindowClip));
    fresh.player->play();
    EXPECT_EQ(player.grab().toImage(), fresh.player->grab().toImage());
}

QImage frameImage(int clip, int frame) {
    const QSize size = clipFormat(clip)->size;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawClipFrame(painter, clip, frame, QRectF(QPointF(0, 0), size));
    return image;
}

int paintedPixels(const QImage& image) {
    int painted = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                ++painted;
        }
    }
    return painted;
}

TEST(ClipPlayer, EveryClipDrawsAPictureThatMovesAndLoopsSmoothly) {
    for (int clip : clipNumbers()) {
        const int count = clipFormat(clip)->frameCount;
        const QImage start = frameImage(clip, 1);
        const QImage middle = frameImage(clip, count / 2);
        // A tenth of the picture at least is drawn on.
        EXPECT_GT(paintedPixels(middle), start.width() * start.height() / 10) << clip;
        EXPECT_NE(start, middle) << clip;
        // The still first frame is the loop's start, so stopping and replaying does not jump.
        EXPECT_EQ(frameImage(clip, 0), start) << clip;
    }
}

}  // namespace
}  // namespace tarvex::deco
