// The day-number window as a user drives it: which fields each tool enables and where the focus
// goes, a number that cannot be read, and the four tools with their weekday balloons.
#include "tools/serial_dialog.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "commands/command_texts.h"
#include "tests/recording_reporter.h"
#include "tool_dialog_test.h"

namespace tarvex::tools {
namespace {

using namespace testing;

constexpr const char* kFieldNames[] = {"dayNumberField", "dateTextField", "isoYearField",
                                       "isoMonthField",  "isoDayField",   "nField",
                                       "monthField",     "yearField"};

class SerialDialogTest : public ::testing::Test {
  protected:
    void SetUp() override { ShowActive(window_); }

    void choose(const char* tool) {
        QTest::mouseClick(Find<QRadioButton>(window_, tool), Qt::LeftButton);
    }
    void press() { QTest::mouseClick(Find<QPushButton>(window_, "convertButton"), Qt::LeftButton); }
    bool enabled(const char* name) const { return Find<QWidget>(window_, name)->isEnabled(); }

    test::RecordingReporter messages_;
    CSerialDlg window_{messages_};
};

// In the right-to-left window every number field, N above all, reads a signed number left to
// right: -1 shows as -1, not 1-.
TEST_F(SerialDialogTest, SignedNumbersReadLeftToRightInEveryField) {
    for (const char* name : kFieldNames) {
        EXPECT_TRUE(ShowsSignedNumberLeftToRight(*Find<QLineEdit>(window_, name))) << name;
    }
    EXPECT_TRUE(ShowsSignedNumberLeftToRight(*Find<QLineEdit>(window_, "resultField")));
}

TEST_F(SerialDialogTest, EachToolEnablesOnlyItsFieldsAndTheFirstTwoTakeTheFocus) {
    struct Case {
        const char* tool;
        std::vector<const char*> enabled;
        const char* focus;  // nullptr: the choice keeps it
    };
    const Case cases[] = {
        {"dateToDayChoice", {"dateTextField"}, "dateTextField"},
        {"miladiToIsoChoice", {"isoYearField", "isoMonthField", "isoDayField"}, nullptr},
        {"nthWeekdayChoice", {"nField", "monthField", "yearField"}, nullptr},
        {"dayToDateChoice", {"dayNumberField"}, "dayNumberField"},
    };
    // The window opens on the first tool.
    EXPECT_TRUE(Find<QRadioButton>(window_, "dayToDateChoice")->isChecked());
    for (const char* name : kFieldNames) {
        EXPECT_EQ(enabled(name), std::string_view(name) == "dayNumberField") << name;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        choose(c.tool);
        for (const char* name : kFieldNames) {
            const bool wanted =
                std::find_if(c.enabled.begin(), c.enabled.end(), [&](const char* e) {
                    return std::string_view(e) == name;
                }) != c.enabled.end();
            EXPECT_EQ(enabled(name), wanted) << name;
        }
        EXPECT_TRUE(enabled("weekdayList"));
        EXPECT_TRUE(enabled("convertButton"));
        const QWidget* focus = QApplication::focusWidget();
        if (c.focus != nullptr)
            EXPECT_EQ(focus, Find<QWidget>(window_, c.focus));
        else
            EXPECT_EQ(focus, Find<QWidget>(window_, c.tool));
    }
}

TEST_F(SerialDialogTest, AnUnreadableNumberStopsWithTheDesktopsWordAndTheFocusOnIt) {
    struct Case {
        const char* tool;
        const char* field;
        const char* typed;
        std::string_view message;
    };
    const Case cases[] = {
        {"dayToDateChoice", "dayNumberField", "-5", command_texts::kEnterPositiveInteger},
        {"dayToDateChoice", "dayNumberField", "12x", command_texts::kEnterPositiveInteger},
        {"miladiToIsoChoice", "isoMonthField", "3.5", command_texts::kEnterInteger},
        {"nthWeekdayChoice", "yearField", "", command_texts::kEnterInteger},
    };
    choose("dayToDateChoice");
    Type(window_, "dayNumberField", QStringLiteral("1"));
    press();
    ASSERT_EQ(FieldText(window_, "resultField"), QStringLiteral("1/01/01"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        messages_.messages.clear();
        choose(c.tool);
        Type(window_, c.field, QString::fromUtf8(c.typed));
        QTest::keyClick(Find<QWidget>(window_, c.field), Qt::Key_Return);
        EXPECT_EQ(messages_.messages, std::vector<std::string>{std::string(c.message)});
        EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>(window_, c.field));
        // The result keeps what it showed and the field what was typed.
        EXPECT_EQ(FieldText(window_, "resultField"), QStringLiteral("1/01/01"));
        EXPECT_EQ(FieldText(window_, c.field), QString::fromUtf8(c.typed));
        // Put right again for the next case, as every field is read on each press.
        Type(window_, c.field, QStringLiteral("1"));
    }
    EXPECT_TRUE(window_.isVisible());
}

TEST_F(SerialDialogTest, TheToolsGiveTheirResultsAndDatesTheirWeekdayBalloon) {
    choose("dayToDateChoice");
    Type(window_, "dayNumberField", QStringLiteral("738965"));
    press();
    EXPECT_EQ(FieldText(window_, "resultField"), QStringLiteral("2024/03/20"));
    const widgets::BalloonTip* balloon = ShownBalloon(window_);
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->text(), QStringLiteral("چهارشنبه"));

    choose("dateToDayChoice");
    Type(window_, "dateTextField", QStringLiteral("2024/03/20"));
    press();
    EXPECT_EQ(FieldText(window_, "resultField"), QStringLiteral("738965"));

    choose("miladiToIsoChoice");
    Type(window_, "isoYearField", QStringLiteral("2021"));
    Type(window_, "isoMonthField", QStringLiteral("1"));
    Type(window_, "isoDayField", QStringLiteral("1"));
    press();
    EXPECT_EQ(FieldText(window_, "resultField"), QStringLiteral("2020-53-5"));

    choose("nthWeekdayChoice");
    Type(window_, "nField", QStringLiteral("-1"));
    Type(window_, "monthField", QStringLiteral("3"));
    Type(window_, "yearField", QStringLiteral("2024"));
    // No weekday chosen counts as Saturday.
    press();
    EXPECT_EQ(FieldText(window_, "resultField"), QStringLiteral("2024/03/30"));
    Find<QComboBox>(window_, "weekdayList")->setCurrentIndex(5);
    press();
    EXPECT_EQ(FieldText(window_, "resultField"), QStringLiteral("2024/03/29"));
    balloon = ShownBalloon(window_);
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->text(), QStringLiteral("جمعه"));
    EXPECT_TRUE(messages_.messages.empty());
}

}  // namespace
}  // namespace tarvex::tools
