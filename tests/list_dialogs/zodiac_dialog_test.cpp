// The zodiac windows: the twelve lines, the picture window a double click opens, its stop / play
// button, the chosen month taken once, and the balloon and where it stands.
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include "lists/list_texts.h"
#include "lists/zodiac_dialog.h"
#include "tests/list_dialogs/list_dialog_test.h"
#include "widgets/balloon_tip.h"
#include "widgets/decorations/clip_player.h"
#include "widgets/decorations/palette.h"

namespace tarvex::lists::testing {
namespace {

TEST(ZodiacMonths, ListsTheTwelveMonthsInTheirColours) {
    CFalakiDlg window;
    ShowActive(window);
    EXPECT_EQ(window.windowTitle(), qt(list_texts::kZodiacCaption));
    auto* list = Find<deco::ColourList>(window, "zodiacList");
    ASSERT_EQ(list->lineCount(), 12);
    for (int i = 0; i < 12; ++i) {
        const ZodiacMonth& month = kZodiacMonths[static_cast<std::size_t>(i)];
        EXPECT_EQ(list->lineText(i), qt(month.line));
        EXPECT_EQ(list->item(i)->foreground().color(), deco::paletteColour(month.colour));
    }
}

TEST(ZodiacMonths, DoubleClickShowsThatMonthsPictureEachTime) {
    CFalakiDlg window;
    ShowActive(window);
    auto* list = Find<deco::ColourList>(window, "zodiacList");
    // Libra and Scorpius share a clip and differ in the caption's leading blank.
    for (int line : {0, 5, 6, 7}) {
        SCOPED_TRACE(line);
        QString caption;
        int clip = 0;
        bool playing = false;
        QColor background;
        WhenModalOpens([&](QWidget& picture) {
            caption = picture.windowTitle();
            auto* player = Find<deco::ClipPlayer>(picture, "zodiacClip");
            clip = player->clip();
            playing = player->isPlaying();
            background = picture.palette().color(QPalette::Window);
        });
        DoubleClickLine(*list, line);
        const ZodiacMonth& month = kZodiacMonths[static_cast<std::size_t>(line)];
        EXPECT_EQ(caption, qt(month.caption));
        EXPECT_EQ(clip, month.clip);
        EXPECT_TRUE(playing);
        EXPECT_EQ(background, QColor(0, 0, 0));
    }
}

TEST(ZodiacPicture, TakesTheChoiceOnceAndClearsItAgainOnClosing) {
    ZodiacChoice choice;
    choice.choose(6);
    {
        CFalakiPicDlg picture(choice);
        EXPECT_EQ(picture.windowTitle(), qt(kZodiacMonths[6].caption));
        EXPECT_FALSE(choice.take().has_value());
        choice.choose(3);
        picture.show();
        picture.close();
        EXPECT_FALSE(choice.take().has_value());
    }
    CFalakiPicDlg empty(choice);
    EXPECT_EQ(empty.windowTitle(), qt(list_texts::kPictureCaption));
    EXPECT_EQ(Find<deco::ClipPlayer>(empty, "zodiacClip")->clip(), 0);
}

TEST(ZodiacPicture, StopThenPlayRestartsTheClipAtFrameOne) {
    ZodiacChoice choice;
    choice.choose(0);
    CFalakiPicDlg picture(choice);
    ShowActive(picture);
    auto* clip = Find<deco::ClipPlayer>(picture, "zodiacClip");
    auto* button = Find<QPushButton>(picture, "playButton");
    EXPECT_EQ(button->text(), qt(list_texts::kStop));
    ASSERT_TRUE(QTest::qWaitFor([clip] { return clip->currentFrame() > 1; }));

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(button->text(), qt(list_texts::kPlay));
    EXPECT_GT(clip->currentFrame(), 1);

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(button->text(), qt(list_texts::kStop));
}

// The balloon waits for a press on the frame or caption: none at opening, none for a click on the
// list, one for a press the desktop reports on the frame, and one for a press on the window's own
// margin around the list.
TEST(ZodiacMonths, BalloonShowsOnAPressOnTheFrameOnly) {
    CFalakiDlg window;
    ShowActive(window);
    QApplication::processEvents();
    EXPECT_EQ(ShownBalloon(window), nullptr);
    QTest::mouseClick(Find<deco::ColourList>(window, "zodiacList")->viewport(), Qt::LeftButton);
    EXPECT_EQ(ShownBalloon(window), nullptr);

    const QPoint onCaption(window.width() / 2, -10);
    QMouseEvent captionPress(QEvent::NonClientAreaMouseButtonPress, onCaption,
                             window.mapToGlobal(onCaption), Qt::LeftButton, Qt::LeftButton,
                             Qt::NoModifier);
    QApplication::sendEvent(&window, &captionPress);
    const widgets::BalloonTip* balloon = ShownBalloon(window);
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->text(), qt(list_texts::kZodiacHint));

    const_cast<widgets::BalloonTip*>(balloon)->hide();
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_NE(ShownBalloon(window), nullptr);
}

TEST(ZodiacMonths, EveryLineShowsWithoutAScrollBarUnderACaptionWithRoomToShowWhole) {
    CFalakiDlg window;
    ShowActive(window);
    auto* list = Find<deco::ColourList>(window, "zodiacList");
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    for (int i = 0; i < list->lineCount(); ++i)
        EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(i)))) << i;
    // The caption bar holds the title, drawn bold, beside the window's icon and buttons.
    QFont bold = window.font();
    bold.setBold(true);
    constexpr int kCaptionButtons = 3 * 24;
    EXPECT_GE(window.width(),
              QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + kCaptionButtons);
}

TEST(ZodiacMonths, TheBalloonStandsClearOfTheListAndOnTheScreenWhereverTheWindowIs) {
    CFalakiDlg window;
    ShowActive(window);
    const auto* list = Find<deco::ColourList>(window, "zodiacList");
    const QRect screen = window.screen()->availableGeometry();
    const QSize size = window.frameGeometry().size();
    const QPoint places[] = {
        screen.topLeft(),
        {screen.right() + 1 - size.width(), screen.top()},
        {screen.left(), screen.bottom() + 1 - size.height()},
        {screen.right() + 1 - size.width(), screen.bottom() + 1 - size.height()},
    };
    for (const QPoint& place : places) {
        window.move(place);
        QApplication::processEvents();
        window.showHint();
        const widgets::BalloonTip* balloon = ShownBalloon(window);
        ASSERT_NE(balloon, nullptr);
        const QRect at = balloon->geometry();
        EXPECT_TRUE(screen.contains(at)) << place.x() << "," << place.y();
        EXPECT_FALSE(at.intersects(QRect(list->mapToGlobal(QPoint(0, 0)), list->size())))
            << place.x() << "," << place.y();
    }
}

}  // namespace
}  // namespace tarvex::lists::testing
