// The year day list windows: Enter on a leap, a common and a refused year, Persian and English,
// and the save of the list.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calendar/names.h"
#include "calendar/shamsi.h"
#include "commands/command_texts.h"
#include "lists/list_texts.h"
#include "lists/year_list_dialog.h"
#include "platform/atomic_file_writer.h"
#include "platform/memory_settings_store.h"
#include "tests/list_dialogs/list_dialog_test.h"
#include "widgets/decorations/clip_player.h"
#include "widgets/decorations/palette.h"

namespace tarvex::lists::testing {
namespace {

const QColor kLeapColour(255, 198, 255);
const QColor kWhite(255, 255, 255);

void EnterYear(QWidget& window, const QString& year) {
    auto* field = Find<QLineEdit>(window, "yearField");
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, year);
    QTest::keyClick(field, Qt::Key_Return);
}

QColor FieldColour(const QWidget& window) {
    return Find<QLineEdit>(window, "yearField")->palette().color(QPalette::Base);
}

QColor TextColour(const deco::ColourList& list, int line) {
    return list.item(line)->foreground().color();
}

int AnimalClip(int year) {
    return names::kAnimals[static_cast<std::size_t>(((year + 5) % 12 + 12) % 12)].clip;
}

struct ShamsiFixture {
    MemorySettingsStore settings;
    FakeChooser chooser;
    AtomicFileWriter files;
    test::RecordingReporter messages;
};

TEST(ShamsiYearList, EnterListsALeapYearWithFridaysRedAndTheAnimal) {
    ShamsiFixture f;
    CListYearDayDlg window(f.settings, f.chooser, f.files, f.messages);
    ShowActive(window);
    EXPECT_EQ(window.windowTitle(), qt(list_texts::kShamsiListCaption));
    auto* list = Find<deco::ColourList>(window, "dayList");
    EXPECT_EQ(list->lineCount(), 0);

    // Typed with a leading zero: the lines carry the text as typed.
    EnterYear(window, QStringLiteral("01404"));
    ASSERT_TRUE(CShamsi::IsShamsiLeap(1404));
    ASSERT_EQ(list->lineCount(), 366);
    EXPECT_TRUE(list->lineText(0).endsWith(QStringLiteral("    01404/01/01")));
    EXPECT_TRUE(list->lineText(365).endsWith(QStringLiteral("    01404/12/30")));
    EXPECT_EQ(FieldColour(window), kLeapColour);
    EXPECT_EQ(Find<QLabel>(window, "leapLabel")->text(), qt(list_texts::kLeapWord));
    EXPECT_EQ(Find<QPushButton>(window, "animalButton")->text(),
              qt(names::kAnimals[static_cast<std::size_t>((1404 + 5) % 12)].name));
    auto* clip = Find<deco::ClipPlayer>(window, "animalClip");
    EXPECT_EQ(clip->clip(), AnimalClip(1404));
    EXPECT_TRUE(clip->isPlaying());
    const QString friday = qt(names::kShamsiWeekdaysPersian[6]);
    int fridays = 0;
    for (int i = 0; i < list->lineCount(); ++i) {
        const bool isFriday = list->lineText(i).startsWith(friday + QStringLiteral("    "));
        fridays += isFriday ? 1 : 0;
        EXPECT_EQ(TextColour(*list, i), deco::paletteColour(isFriday ? 10 : 0)) << i;
    }
    EXPECT_GE(fridays, 52);

    // The year before is common: 365 lines, a white field and no leap word.
    EnterYear(window, QStringLiteral("1403"));
    ASSERT_FALSE(CShamsi::IsShamsiLeap(1403));
    EXPECT_EQ(list->lineCount(), 365);
    EXPECT_TRUE(list->lineText(364).endsWith(QStringLiteral("    1403/12/29")));
    EXPECT_EQ(FieldColour(window), kWhite);
    EXPECT_TRUE(Find<QLabel>(window, "leapLabel")->text().isEmpty());
    EXPECT_TRUE(f.messages.messages.empty());
}

TEST(ShamsiYearList, RefusedYearKeepsTheListButStillStartsItsAnimal) {
    ShamsiFixture f;
    CListYearDayDlg window(f.settings, f.chooser, f.files, f.messages);
    ShowActive(window);
    auto* list = Find<deco::ColourList>(window, "dayList");
    auto* clip = Find<deco::ClipPlayer>(window, "animalClip");
    EnterYear(window, QStringLiteral("1404"));
    const QString lastLine = list->lineText(365);

    // 0 and 4001 have an animal, 4002 has none.
    const struct {
        const char* year;
        int clip;
    } cases[] = {{"0", AnimalClip(0)}, {"4001", AnimalClip(4001)}, {"4002", AnimalClip(4001)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        f.messages.messages.clear();
        EnterYear(window, QLatin1String(c.year));
        ASSERT_EQ(f.messages.messages.size(), 1u);
        EXPECT_EQ(f.messages.messages[0], command_texts::kDateWrong);
        EXPECT_EQ(list->lineCount(), 366);
        EXPECT_EQ(list->lineText(365), lastLine);
        EXPECT_EQ(FieldColour(window), kLeapColour);
        EXPECT_EQ(clip->clip(), c.clip);
        EXPECT_TRUE(clip->isPlaying());
    }
}

TEST(ShamsiYearList, EnglishModeReadsTheSettingAsItOpens) {
    ShamsiFixture f;
    f.settings.writeInt(settings_keys::kLanguage, 1);
    CListYearDayDlg window(f.settings, f.chooser, f.files, f.messages);
    ShowActive(window);
    EXPECT_EQ(window.windowTitle(), qt(list_texts::kShamsiListCaptionEnglish));
    EXPECT_EQ(Find<QLabel>(window, "leapLabel")->text(), qt(list_texts::kYearEnglish));
    EXPECT_TRUE(Find<QLabel>(window, "yearLabel")->text().isEmpty());
    EXPECT_EQ(Find<QPushButton>(window, "saveButton")->text(), qt(list_texts::kSaveEnglish));

    EnterYear(window, QStringLiteral("1404"));
    auto* list = Find<deco::ColourList>(window, "dayList");
    ASSERT_EQ(list->lineCount(), 366);
    EXPECT_TRUE(list->lineText(0).endsWith(QStringLiteral("    1404/1/1")));
    EXPECT_TRUE(list->lineText(365).endsWith(QStringLiteral("    1404/12/30")));
    EXPECT_EQ(Find<QLabel>(window, "yearLabel")->text(), qt(list_texts::kLeapYearEnglish));
    EXPECT_EQ(Find<QLabel>(window, "leapLabel")->text(), qt(list_texts::kYearEnglish));
    for (int i = 0; i < list->lineCount(); ++i) {
        const bool isFriday = list->lineText(i).startsWith(qt(list_texts::kFridayEnglish));
        EXPECT_EQ(TextColour(*list, i), deco::paletteColour(isFriday ? 10 : 0)) << i;
    }

    // A refused year in English: the field and the leap label follow the year first.
    EnterYear(window, QStringLiteral("4001"));
    ASSERT_EQ(f.messages.messages.size(), 1u);
    EXPECT_EQ(f.messages.messages[0], list_texts::kIncorrectYearEnglish);
    EXPECT_EQ(list->lineCount(), 366);
    EXPECT_EQ(FieldColour(window), CShamsi::IsShamsiLeap(4001) ? kLeapColour : kWhite);
}

TEST(ShamsiYearList, SaveButtonWritesCountedUnicodeAndSelectsTheLastLine) {
    ShamsiFixture f;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("days.txt"));
    f.chooser.answer = path.toStdString();
    CListYearDayDlg window(f.settings, f.chooser, f.files, f.messages);
    ShowActive(window);
    EnterYear(window, QStringLiteral("1403"));
    QTest::mouseClick(Find<QPushButton>(window, "saveButton"), Qt::LeftButton);

    ASSERT_EQ(f.chooser.asked.size(), 1u);
    EXPECT_EQ(f.chooser.asked[0].title, list_files::kShamsiDates.title);
    auto* list = Find<deco::ColourList>(window, "dayList");
    QString expected;
    for (const QString& line : Lines(*list)) expected += line + QStringLiteral("\r\n");
    EXPECT_EQ(CountedText(ReadBytes(path)), expected);
    EXPECT_EQ(list->selectedLine(), 364);
}

TEST(MiladiYearList, EnterListsTheYearAndRefusesYearsOutsideTheRange) {
    FakeChooser chooser;
    AtomicFileWriter files;
    test::RecordingReporter messages;
    CStartDlg window(chooser, files, messages);
    ShowActive(window);
    EXPECT_EQ(window.windowTitle(), qt(list_texts::kMiladiListCaption));
    auto* list = Find<deco::ColourList>(window, "dayList");
    auto* leapLabel = Find<QLabel>(window, "leapLabel");

    EnterYear(window, QStringLiteral("2000"));
    ASSERT_EQ(list->lineCount(), 366);
    EXPECT_TRUE(list->lineText(59).endsWith(QStringLiteral("    2000/02/29")));
    // 1 January 2000 was a Saturday.
    EXPECT_TRUE(list->lineText(0).startsWith(qt(names::kShamsiWeekdaysPersian[0]) +
                                             QStringLiteral("    2000/01/01")));
    EXPECT_EQ(leapLabel->text(), qt(list_texts::kLeapWord));
    EXPECT_EQ(FieldColour(window), kLeapColour);
    for (int i = 0; i < list->lineCount(); ++i)
        EXPECT_EQ(TextColour(*list, i), deco::paletteColour(0)) << i;

    EnterYear(window, QStringLiteral("1900"));
    EXPECT_EQ(list->lineCount(), 365);
    EXPECT_TRUE(leapLabel->text().isEmpty());
    EXPECT_EQ(FieldColour(window), kWhite);

    for (const char* refused : {"99", "4623"}) {
        SCOPED_TRACE(refused);
        messages.messages.clear();
        EnterYear(window, QLatin1String(refused));
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0], command_texts::kDateWrong);
        EXPECT_EQ(list->lineCount(), 365);
    }
    for (const char* accepted : {"100", "4622"}) {
        messages.messages.clear();
        EnterYear(window, QLatin1String(accepted));
        EXPECT_TRUE(messages.messages.empty()) << accepted;
    }
}

}  // namespace
}  // namespace tarvex::lists::testing
