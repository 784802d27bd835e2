// The main window's model on its own: background, glass mode, language of the labels, what a
// press leaves in the fields, the Friday rule and the today panel.
#include "app/main_window_model.h"

#include <gtest/gtest.h>

#include "app/main_texts.h"
#include "commands/command_texts.h"
#include "fakes.h"
#include "platform/memory_settings_store.h"

namespace tarvex::app {
namespace {

using testing::RecordingReporter;
namespace keys = settings_keys;

struct ModelFixture {
    MemorySettingsStore settings;
    FixedClock clock{{2024, 3, 20, 12, 0, 0, 0}};
    RecordingReporter messages;
    MainWindowModel model{settings, clock, messages};
};

TEST(MainWindowModel, BackgroundComesFromTheStoredColourValue) {
    struct Case {
        std::optional<const char*> stored;
        Rgb expected;
    };
    const Case cases[] = {
        {std::nullopt, kDefaultBackground},
        {"", kDefaultBackground},
        {"0", kDefaultBackground},
        {"black", kDefaultBackground},
        {"255", {255, 0, 0}},
        {" 65280 green", {0, 255, 0}},
        {"16711680", {0, 0, 255}},
        {"16512754", {242, 246, 251}},
        {"4294967295", {255, 255, 255}},  // beyond 32 bits saturates; the low three bytes count
    };
    for (const Case& c : cases) {
        ModelFixture f;
        if (c.stored)
            f.settings.writeText(keys::kColor, *c.stored);
        EXPECT_EQ(f.model.background(), c.expected) << c.stored.value_or("(absent)");
    }
}

TEST(MainWindowModel, GlassModeOpacityIsTheLowByteRaisedToThirty) {
    struct Case {
        std::optional<int> glass;
        std::optional<int> opacity;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {std::nullopt, 200, std::nullopt},
        {0, 200, std::nullopt},
        {1, std::nullopt, kLeastOpacity},  // BTRANS=1 alone would make the window vanish
        {1, 0, kLeastOpacity},
        {1, 29, kLeastOpacity},
        {1, 30, 30},
        {1, 200, 200},
        {1, 255, 255},
        {2, 0x1C8, 200},  // only the low byte is an opacity
    };
    for (const Case& c : cases) {
        ModelFixture f;
        if (c.glass)
            f.settings.writeInt(keys::kGlass, *c.glass);
        if (c.opacity)
            f.settings.writeInt(keys::kOpacity, *c.opacity);
        EXPECT_EQ(f.model.glassOpacity(), c.expected)
            << c.glass.value_or(-1) << " " << c.opacity.value_or(-1);
    }
}

TEST(MainWindowModel, OnlyLanguageOneSwitchesTheLabelsToEnglish) {
    for (int language : {0, 1, 2, -1}) {
        ModelFixture f;
        f.settings.writeInt(keys::kLanguage, language);
        const LanguageView view = f.model.languageView();
        const bool english = language == 1;
        EXPECT_EQ(view.english, english) << language;
        EXPECT_EQ(view.title, english ? main_texts::kTitleEnglish : main_texts::kTitlePersian);
        EXPECT_EQ(view.buttons[1],
                  english ? main_texts::kMiladiToShamsiEnglish : main_texts::kMiladiToShamsi);
        EXPECT_EQ(view.buttons[6], english ? main_texts::kRefreshEnglish : main_texts::kRefresh);
    }
}

TEST(MainWindowModel, APressFillsEveryFieldAndGivesTheBalloon) {
    ModelFixture f;
    const std::optional<std::string> balloon =
        f.model.press(Command::ShamsiToMiladi, u"1403/01/01");
    ASSERT_TRUE(balloon.has_value());
    EXPECT_EQ(*balloon, "20مارس2024");
    const MainFields& fields = f.model.fields();
    EXPECT_EQ(fields.result, "2024/03/20");
    EXPECT_EQ(fields.weekday, "چهارشنبه");
    EXPECT_EQ(fields.inputCaption, command_texts::kShamsiWord);
    EXPECT_EQ(fields.resultCaption, command_texts::kMiladiWord);
    EXPECT_EQ(fields.inputLeapMark, "");
    EXPECT_EQ(fields.resultLeapMark, command_texts::kLeapMark);
    EXPECT_TRUE(f.messages.messages.empty());
}

TEST(MainWindowModel, LanguageIsReadAtEveryPress) {
    ModelFixture f;
    f.model.press(Command::MiladiToShamsi, u"2024/03/22");
    EXPECT_EQ(f.model.fields().weekday, "جمعه");
    // Any value but 0 asks for English weekday names, though the labels stay Persian for 2.
    f.settings.writeInt(keys::kLanguage, 2);
    f.model.press(Command::MiladiToShamsi, u"2024/03/22");
    EXPECT_EQ(f.model.fields().weekday, "Friday");
    EXPECT_EQ(f.model.weekdayBackground(), kWhite);
}

TEST(MainWindowModel, AFailedCheckShowsItsMessageThenEmptiesItsFields) {
    ModelFixture f;
    f.model.press(Command::ShamsiToMiladi, u"1403/01/01");
    ASSERT_FALSE(f.model.fields().result.empty());
    ASSERT_FALSE(f.model.fields().inputLeapMark.empty() && f.model.fields().resultLeapMark.empty());

    EXPECT_FALSE(f.model.press(Command::MiladiToShamsi, u"1389/1/05").has_value());
    EXPECT_EQ(f.messages.messages,
              std::vector<std::string>{std::string(command_texts::kBadFormat)});
    EXPECT_EQ(f.model.fields().result, "");
    EXPECT_EQ(f.model.fields().weekday, "");
    EXPECT_EQ(f.model.fields().input, u"1389/1/05");
    EXPECT_EQ(f.model.fields().inputLeapMark, "");
    EXPECT_EQ(f.model.fields().resultLeapMark, "");
}

TEST(MainWindowModel, FridayRuleComparesThePersianNameOnly) {
    ModelFixture f;
    f.model.press(Command::ShamsiToMiladi, u"1403/01/03");
    EXPECT_EQ(f.model.fields().weekday, "جمعه");
    EXPECT_EQ(f.model.weekdayBackground(), kFridayBackground);
    f.model.press(Command::ShamsiToMiladi, u"1403/01/04");
    EXPECT_EQ(f.model.weekdayBackground(), kWhite);
    f.model.press(Command::ShamsiToMiladi, u"1403/01/03");
    f.model.refresh();
    EXPECT_EQ(f.model.weekdayBackground(), kWhite);
    EXPECT_EQ(f.model.fields().inputCaption, command_texts::kInputCaptionStart);
    EXPECT_EQ(f.model.fields().resultCaption, command_texts::kResultCaptionStart);
    EXPECT_EQ(f.model.fields().input, u"");
}

TEST(MainWindowModel, TodayIsTheClocksDateInThreeCalendars) {
    ModelFixture f;
    EXPECT_EQ(f.model.today(), (TodayDates{"1403/01/01", "1445/09/11", "2024/03/20"}));
    f.clock.set({2024, 3, 19, 23, 59, 59, 999});
    EXPECT_EQ(f.model.today().shamsi, "1402/12/29");
    // A clock set before the program's years leaves the Shamsi and Qamari dates empty, without
    // a message box ten times a second.
    f.clock.set({600, 1, 1, 0, 0, 0, 0});
    EXPECT_EQ(f.model.today().shamsi, "");
    EXPECT_EQ(f.model.today().qamari, "");
    EXPECT_EQ(f.model.today().miladi, "600/01/01");
    EXPECT_TRUE(f.messages.messages.empty());
}

}  // namespace
}  // namespace tarvex::app
