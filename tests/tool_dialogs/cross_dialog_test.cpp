// The cross-conversion window as a user drives it: a date typed and Enter, a refused date, the
// highlight following the radio buttons, the Friday colour of the weekday.
#include "tools/cross_dialog.h"

#include <QLabel>
#include <QRadioButton>

#include "calendar/messages.h"
#include "commands/command_texts.h"
#include "tests/recording_reporter.h"
#include "tool_dialog_test.h"

namespace tarvex::tools {
namespace {

using namespace testing;

const QColor kChosen(210, 255, 233);
const QColor kFriday(249, 128, 8);
const QColor kWhite(255, 255, 255);

class CrossDialogTest : public ::testing::Test {
  protected:
    void SetUp() override { ShowActive(window_); }

    // Chooses the calendar, types the date into its field and presses Enter there.
    void convert(const char* choice, const char* field, const QString& date) {
        QTest::mouseClick(Find<QRadioButton>(window_, choice), Qt::LeftButton);
        Type(window_, field, date);
        QTest::keyClick(Find<QLineEdit>(window_, field), Qt::Key_Return);
    }
    QString mark(const char* name) const { return Find<QLabel>(window_, name)->text(); }

    test::RecordingReporter messages_;
    CCusDlg window_{messages_};
};

TEST_F(CrossDialogTest, EnterConvertsIntoTheOtherFieldsWithWeekdayAndMarks) {
    struct Case {
        const char* choice;
        const char* field;
        const char* typed;
        const char* shamsi;
        const char* qamari;
        const char* miladi;
        const char* weekday;
        bool shamsiLeap, qamariLeap, miladiLeap;
    };
    const Case cases[] = {
        {"shamsiChoice", "shamsiField", "1403/01/01", "1403/01/01", "1445/09/11", "2024/03/20",
         "چهارشنبه", false, true, true},
        {"miladiChoice", "miladiField", "2025/03/21", "1404/01/02", "1446/09/22", "2025/03/21",
         "جمعه", true, false, false},
        {"qamariChoice", "qamariField", "1/01/01", "1/04/26", "1/01/01", "622/07/18", "پنجشنبه",
         false, false, false},
        // Before the first Qamari day the Qamari field holds the placeholder.
        {"shamsiChoice", "shamsiField", "1/01/01", "1/01/01", "0/00/00", "622/03/22", "جمعه", false,
         false, false},
    };
    const QString leap = qt(command_texts::kLeapMark);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        convert(c.choice, c.field, QString::fromUtf8(c.typed));
        EXPECT_EQ(FieldText(window_, "shamsiField"), QString::fromUtf8(c.shamsi));
        EXPECT_EQ(FieldText(window_, "qamariField"), QString::fromUtf8(c.qamari));
        EXPECT_EQ(FieldText(window_, "miladiField"), QString::fromUtf8(c.miladi));
        EXPECT_EQ(FieldText(window_, "weekdayField"), QString::fromUtf8(c.weekday));
        EXPECT_EQ(mark("shamsiMark"), c.shamsiLeap ? leap : QString());
        EXPECT_EQ(mark("qamariMark"), c.qamariLeap ? leap : QString());
        EXPECT_EQ(mark("miladiMark"), c.miladiLeap ? leap : QString());
    }
    EXPECT_TRUE(messages_.messages.empty());
    EXPECT_TRUE(window_.isVisible());
}

TEST_F(CrossDialogTest, ARefusedDateShowsItsMessageOnceAndEmptiesAllButTheTypedField) {
    convert("shamsiChoice", "shamsiField", QStringLiteral("1403/01/01"));
    ASSERT_EQ(FieldText(window_, "miladiField"), QStringLiteral("2024/03/20"));

    convert("miladiChoice", "miladiField", QStringLiteral("2011/02/29"));
    EXPECT_EQ(messages_.messages, std::vector<std::string>{std::string(messages::kMiladiNotLeap)});
    EXPECT_EQ(FieldText(window_, "miladiField"), QStringLiteral("2011/02/29"));
    for (const char* emptied : {"shamsiField", "qamariField", "weekdayField"}) {
        EXPECT_EQ(FieldText(window_, emptied), QString()) << emptied;
    }
    for (const char* emptied : {"shamsiMark", "qamariMark", "miladiMark"}) {
        EXPECT_EQ(mark(emptied), QString()) << emptied;
    }
    EXPECT_TRUE(window_.isVisible());
}

TEST_F(CrossDialogTest, TheHighlightFollowsTheChosenCalendar) {
    const char* const fields[] = {"shamsiField", "qamariField", "miladiField"};
    const char* const choices[] = {"shamsiChoice", "qamariChoice", "miladiChoice"};
    // Shamsi is chosen when the window opens.
    EXPECT_EQ(Background(window_, "shamsiField"), kChosen);
    for (int chosen : {2, 1, 0, 1}) {
        QTest::mouseClick(Find<QRadioButton>(window_, choices[chosen]), Qt::LeftButton);
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(Background(window_, fields[row]), row == chosen ? kChosen : kWhite)
                << "chosen " << chosen << ", row " << row;
        }
    }
}

TEST_F(CrossDialogTest, TheWeekdayTurnsOrangeOnlyWhileItShowsFriday) {
    EXPECT_EQ(Background(window_, "weekdayField"), kWhite);
    convert("shamsiChoice", "shamsiField", QStringLiteral("1403/01/03"));
    EXPECT_EQ(Background(window_, "weekdayField"), kFriday);
    convert("miladiChoice", "miladiField", QStringLiteral("2024/03/23"));
    EXPECT_EQ(Background(window_, "weekdayField"), kWhite);
    convert("qamariChoice", "qamariField", QStringLiteral("1445/09/13"));
    EXPECT_EQ(FieldText(window_, "miladiField"), QStringLiteral("2024/03/22"));
    EXPECT_EQ(Background(window_, "weekdayField"), kFriday);
    // A refusal empties the weekday and the colour goes with it.
    convert("qamariChoice", "qamariField", QString());
    EXPECT_EQ(Background(window_, "weekdayField"), kWhite);
}

}  // namespace
}  // namespace tarvex::tools
