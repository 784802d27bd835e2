// Every message stands over the window it concerns, whether or not the program is the active one:
// the box is that window's own, blocks that window alone, and the tray and the program's other
// windows keep answering while it is open.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/tarvex_dlg.h"
#include "fake_tray.h"
#include "fakes.h"
#include "platform/message_box.h"
#include "tests/widget_test_kit.h"

namespace tarvex::app {
namespace {

using testing::FakeTray;
using testing::Find;
using testing::RecordingEnd;
using testing::RecordingReporter;
using testing::RecordingSettingsStore;
using testing::ScriptedColourChooser;

// Runs drive on the first modal window that opens while start runs, then lets start return.
void WhileModal(const std::function<void()>& start, const std::function<void(QWidget&)>& drive) {
    bool driven = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || driven)
            return;
        driven = true;
        drive(*modal);
        if (modal->isVisible())
            modal->close();
    });
    poll.start();
    start();
    EXPECT_TRUE(driven);
}

class MessageOwnerTest : public ::testing::Test {
  protected:
    template <typename Messages>
    std::unique_ptr<CTarvexDlg> open(Messages& messages) {
        auto window = std::make_unique<CTarvexDlg>(
            MainWindowServices{settings_, clock_, messages, ending_, tray_, colours_});
        tarvex::testing::ShowActive(*window);
        return window;
    }
    // A text no check lets through, typed into the main window and converted.
    static void pressRefused(QWidget& window) {
        auto* input = Find<QLineEdit>(window, "inputField");
        input->setText(QStringLiteral("abc"));
        Find<QPushButton>(window, "shamsiToMiladiButton")->click();
    }

    RecordingSettingsStore settings_;
    ScriptedColourChooser colours_;
    FixedClock clock_{{2024, 3, 20, 9, 0, 0, 0}};
    RecordingEnd ending_;
    FakeTray tray_;
};

TEST_F(MessageOwnerTest, EachWindowsMessagesAndColourChooserGoOverThatWindow) {
    RecordingReporter messages;
    const auto window = open(messages);
    pressRefused(*window);
    ASSERT_EQ(messages.owners.size(), 1u);
    EXPECT_EQ(messages.owners[0], window.get());

    // A tool window's refusals are its own, not the main window's.
    struct Case {
        const char* menuItem;
        std::function<void(QWidget&)> refuse;
    };
    const Case cases[] = {
        {"menuCrossConversion",
         [](QWidget& tool) { Find<QPushButton>(tool, "convertButton")->click(); }},
        {"menuDayNumber", [](QWidget& tool) { Find<QPushButton>(tool, "convertButton")->click(); }},
        {"menuSettings",
         [](QWidget& tool) {
             auto* glass = Find<QCheckBox>(tool, "glassBox");
             QTest::mouseClick(glass, Qt::LeftButton, {}, QPoint(8, glass->height() / 2));
             auto* level = Find<QLineEdit>(tool, "levelField");
             level->selectAll();
             QTest::keyClicks(level, QStringLiteral("20"));
             QTest::mouseClick(Find<QPushButton>(tool, "okButton"), Qt::LeftButton);
         }},
    };
    for (const Case& c : cases) {
        messages.owners.clear();
        QWidget* tool = nullptr;
        WhileModal([&] { Find<QAction>(*window, c.menuItem)->trigger(); },
                   [&](QWidget& open) {
                       tool = &open;
                       c.refuse(open);
                   });
        ASSERT_EQ(messages.owners.size(), 1u) << c.menuItem;
        EXPECT_EQ(messages.owners[0], tool) << c.menuItem;
    }

    // The settings window's colour chooser opens over the settings window.
    QWidget* settingsWindow = nullptr;
    WhileModal([&] { Find<QAction>(*window, "menuSettings")->trigger(); },
               [&](QWidget& open) {
                   settingsWindow = &open;
                   Find<QPushButton>(open, "chooseColourButton")->click();
               });
    ASSERT_EQ(colours_.owners.size(), 1u);
    EXPECT_EQ(colours_.owners[0], settingsWindow);
}

TEST_F(MessageOwnerTest, ABoxRaisedWhileNoWindowIsActiveBlocksOnlyItsWindowAndTheTrayRestores) {
    ModalMessageBox messages(QStringLiteral("tarvex"));
    const auto window = open(messages);
    // Another program is the active one.
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);

    WhileModal([&] { pressRefused(*window); },
               [&](QWidget& box) {
                   EXPECT_NE(qobject_cast<QMessageBox*>(&box), nullptr);
                   EXPECT_EQ(box.parentWidget(), window.get());
                   EXPECT_EQ(box.windowModality(), Qt::WindowModal);

                   // A window of the program's own that the box does not concern, as the tray
                   // icon is, still takes a click; a box modal to the whole program would
                   // swallow it.
                   QPushButton standIn(QStringLiteral("tray"));
                   standIn.show();
                   ASSERT_TRUE(QTest::qWaitForWindowExposed(&standIn));
                   QSignalSpy clicked(&standIn, &QPushButton::clicked);
                   QTest::mouseClick(standIn.windowHandle(), Qt::LeftButton, {},
                                     standIn.rect().center());
                   EXPECT_EQ(clicked.size(), 1);

                   // Into the tray and back: the window comes back with its box over it.
                   window->setWindowState(Qt::WindowMinimized);
                   EXPECT_FALSE(window->isVisible());
                   tray_.chooseShow();
                   EXPECT_TRUE(window->isVisible());
                   EXPECT_TRUE(box.isVisible());
                   EXPECT_EQ(QApplication::activeModalWidget(), &box);
               });
    EXPECT_TRUE(window->isVisible());
}

}  // namespace
}  // namespace tarvex::app
