// The date arithmetic window as a user drives it: its answers are tarvex-cli's diff and add
// fields for the same dates, a refusal shows its message once and empties the answers, Persian
// digits are typed, and the span's calendar follows the first date's.
#include "tools/date_arithmetic_dialog.h"

#include <QComboBox>
#include <QPushButton>

#include <string>
#include <vector>

#include "commands/command_texts.h"
#include "commands/date_arithmetic_texts.h"
#include "tests/cli/cli_run.h"
#include "tests/recording_reporter.h"
#include "tool_dialog_test.h"

namespace tarvex::tools {
namespace {

using namespace testing;

// tarvex-cli's names of the calendars, in the lists' order.
constexpr const char* kCliCalendars[] = {"shamsi", "miladi", "qamari"};
constexpr const char* kCliUnits[] = {"days", "weeks", "months", "years"};

class DateArithmeticDialogTest : public ::testing::Test {
  protected:
    void SetUp() override { ShowActive(window_); }

    void choose(const char* list, int index) {
        Find<QComboBox>(window_, list)->setCurrentIndex(index);
    }
    void click(const char* button) {
        QTest::mouseClick(Find<QPushButton>(window_, button), Qt::LeftButton);
    }
    // Types text as an input method enters it (Persian digits have no key of their own here).
    void enter(const char* field, const char* text) {
        QLineEdit* line = Find<QLineEdit>(window_, field);
        line->clear();
        line->insert(QString::fromUtf8(text));
    }
    void span(int fromCalendar, const char* from, int toCalendar, const char* to, int in) {
        choose("fromCalendar", fromCalendar);
        choose("toCalendar", toCalendar);
        choose("spanCalendar", in);
        enter("fromField", from);
        enter("toField", to);
        click("spanButton");
    }
    void move(int calendar, const char* date, const char* count, int unit, bool subtract) {
        choose("dateCalendar", calendar);
        choose("unitChoice", unit);
        enter("dateField", date);
        enter("countField", count);
        click(subtract ? "subtractButton" : "addButton");
    }
    // The fields as one line of tab-separated texts and a line end, as tarvex-cli writes them.
    std::string line(std::initializer_list<const char*> fields) const {
        std::string joined;
        for (const char* field : fields) joined += FieldText(window_, field).toStdString() + '\t';
        joined.back() = '\n';
        return joined;
    }
    std::string spanLine() const {
        return line({"daysField", "yearsField", "monthsField", "restDaysField", "weeksField",
                     "weekRestDaysField"});
    }

    test::RecordingReporter messages_;
    DateArithmeticDialog window_{messages_};
};

std::string withCalendar(int calendar, const char* date) {
    return std::string(kCliCalendars[calendar]) + ":" + date;
}

TEST_F(DateArithmeticDialogTest, TheSpanIsTheCommandLinesDiff) {
    struct Case {
        int fromCalendar;
        const char* from;
        int toCalendar;
        const char* to;
        int in;
        const char* expected;
    };
    const Case cases[] = {
        // 2025/03/21 is 1404/01/02 by the cycle: 31 Shahrivar + 6 months is 29 Esfand.
        {0, "1403/06/31", 1, "2025/03/21", 0, "181\t0\t6\t2\t25\t6\n"},
        {0, "1403/01/31", 0, "1403/02/30", 0, "30\t0\t0\t30\t4\t2\n"},
        {1, "2024/03/01", 1, "2024/01/31", 1, "-30\t0\t-1\t-1\t-4\t-2\n"},
        // 1404/01/01 is 1446/09/21; 30 Muharram + 7 months is 29 Sha'ban.
        {2, "1446/01/30", 0, "1404/01/01", 2, "227\t0\t7\t21\t32\t3\n"},
        {0, "۱۴۰۳/۰۱/۰۱", 2, "1445/09/11", 1, "0\t0\t0\t0\t0\t0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        span(c.fromCalendar, c.from, c.toCalendar, c.to, c.in);
        const test::CliRun cli =
            test::runCli({"diff", withCalendar(c.fromCalendar, c.from),
                          withCalendar(c.toCalendar, c.to), "--in", kCliCalendars[c.in]});
        EXPECT_EQ(cli, (test::CliRun{0, spanLine(), ""}));
        EXPECT_EQ(spanLine(), c.expected);
    }
    EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(DateArithmeticDialogTest, TheMovedDateIsTheCommandLinesAdd) {
    struct Case {
        int calendar;
        const char* date;
        const char* count;
        int unit;
        bool subtract;
        const char* expected;
    };
    const Case cases[] = {
        {0, "1403/06/31", "1", 2, false, "1403/07/30\tدوشنبه\n"},
        {0, "1404/12/30", "1", 3, true, "1403/12/29\tچهارشنبه\n"},
        {1, "2024/01/31", "۱", 2, false, "2024/02/29\tپنجشنبه\n"},
        {2, "1446/01/30", "1", 2, false, "1446/02/29\tسه شنبه\n"},
        {0, "1403/01/01", "-2", 1, true, "1403/01/15\tچهارشنبه\n"},
        {0, "1403/01/01", "10", 0, false, "1403/01/11\tشنبه\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        move(c.calendar, c.date, c.count, c.unit, c.subtract);
        // Subtracting is adding the count with its sign turned.
        std::string count = c.count;
        if (c.subtract)
            count = count.starts_with('-') ? count.substr(1) : "-" + count;
        const test::CliRun cli =
            test::runCli({"add", withCalendar(c.calendar, c.date), count, kCliUnits[c.unit]});
        EXPECT_EQ(cli, (test::CliRun{0, line({"resultField", "resultWeekdayField"}), ""}));
        EXPECT_EQ(line({"resultField", "resultWeekdayField"}), c.expected);
    }
    EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(DateArithmeticDialogTest, ARefusalShowsItsMessageOnceAndEmptiesTheAnswers) {
    span(0, "1403/01/01", 0, "1404/01/01", 0);
    move(0, "1403/01/01", "1", 0, false);
    ASSERT_EQ(FieldText(window_, "daysField"), QStringLiteral("365"));

    span(0, "1403/07/31", 0, "1404/01/01", 0);
    EXPECT_EQ(messages_.messages, std::vector<std::string>{std::string(command_texts::kDateWrong)});
    for (const char* emptied : {"daysField", "yearsField", "monthsField", "restDaysField",
                                "weeksField", "weekRestDaysField"}) {
        EXPECT_EQ(FieldText(window_, emptied), QString()) << emptied;
    }
    // The other frame keeps its answer.
    EXPECT_EQ(FieldText(window_, "resultField"), QStringLiteral("1403/01/02"));

    messages_.messages.clear();
    move(0, "4000/06/01", "1", 3, false);
    EXPECT_EQ(messages_.messages,
              std::vector<std::string>{std::string(date_arithmetic_texts::kOutsideRange)});
    EXPECT_EQ(FieldText(window_, "resultField"), QString());
    EXPECT_EQ(FieldText(window_, "resultWeekdayField"), QString());
    EXPECT_TRUE(window_.isVisible());
}

TEST_F(DateArithmeticDialogTest, EnterInAFieldRunsItsFramesCommandAndTheSpanFollowsTheFirstDate) {
    choose("fromCalendar", 1);
    EXPECT_EQ(Find<QComboBox>(window_, "spanCalendar")->currentIndex(), 1);
    choose("toCalendar", 1);
    Type(window_, "fromField", QStringLiteral("2024/01/31"));
    Type(window_, "toField", QStringLiteral("2024/03/01"));
    QTest::keyClick(Find<QLineEdit>(window_, "toField"), Qt::Key_Return);
    EXPECT_EQ(spanLine(), "30\t0\t1\t1\t4\t2\n");
    Type(window_, "dateField", QStringLiteral("1403/01/01"));
    Type(window_, "countField", QStringLiteral("1"));
    QTest::keyClick(Find<QLineEdit>(window_, "countField"), Qt::Key_Return);
    EXPECT_EQ(FieldText(window_, "resultField"), QStringLiteral("1403/01/02"));
    EXPECT_TRUE(window_.isVisible());
    EXPECT_EQ(window_.layoutDirection(), Qt::RightToLeft);
}

}  // namespace
}  // namespace tarvex::tools
