// The settings window driven as a user drives it: what it shows from the stored settings, typing
// in the colour fields, the colour chooser, the default colour, glass mode and its level, the
// desktop's messages for bad fields, the calendar rules, and what OK and Cancel hand back.
#include "app/settings_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <memory>

#include "commands/command_texts.h"
#include "fakes.h"
#include "tests/widget_test_kit.h"

namespace tarvex::app {
namespace {

using testing::RecordingReporter;
using testing::RecordingSettingsStore;
using testing::ScriptedColourChooser;
namespace keys = settings_keys;

const std::string kRangeMessage = "Enter an integer between 30 and 255.";

class SettingsWindowTest : public ::testing::Test {
  protected:
    void open() {
        window_ = std::make_unique<CColorDlgclr>(settings_, chooser_, messages_);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }

    template <typename T>
    T* find(const char* name) const {
        T* widget = window_->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* field(const char* name) const { return find<QLineEdit>(name); }
    QStringList colourFields() const {
        return {field("redField")->text(), field("greenField")->text(), field("blueField")->text()};
    }
    QColor preview() const { return field("previewBox")->palette().color(QPalette::Base); }
    // Replaces the field's text key by key, as a user selecting it and typing over it.
    void retype(const char* name, const QString& text) const {
        QLineEdit* target = field(name);
        target->setFocus();
        target->selectAll();
        if (text.isEmpty())
            QTest::keyClick(target, Qt::Key_Backspace);
        else
            QTest::keyClicks(target, text);
    }
    void press(const char* button) const {
        QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton);
    }
    // A click on the box's square, which stands on the right in a right-to-left window.
    void clickBox(const char* box) const {
        QCheckBox* target = find<QCheckBox>(box);
        QStyleOptionButton option;
        option.initFrom(target);
        const QRect square =
            target->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, target);
        QTest::mouseClick(target, Qt::LeftButton, {}, square.center());
    }

    RecordingSettingsStore settings_;
    ScriptedColourChooser chooser_;
    RecordingReporter messages_;
    std::unique_ptr<CColorDlgclr> window_;
};

TEST_F(SettingsWindowTest, FirstRunShowsTheDefaultColourGlassOffAtThirtyAndDaylightOff) {
    open();
    EXPECT_EQ(colourFields(), (QStringList{"242", "246", "251"}));
    EXPECT_EQ(preview(), QColor(242, 246, 251));
    EXPECT_FALSE(find<QCheckBox>("glassBox")->isChecked());
    EXPECT_EQ(field("levelField")->text(), QStringLiteral("30"));
    EXPECT_FALSE(field("levelField")->isEnabled());
    EXPECT_FALSE(find<QCheckBox>("daylightBox")->isChecked());
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("تنظيمات"));
}

TEST_F(SettingsWindowTest, OpensOnTheStoredSettings) {
    struct Case {
        const char* colour;
        const char* glass;
        const char* level;
        const char* daylight;
        QStringList fields;
        bool glassOn;
        const char* levelShown;
    };
    const Case cases[] = {
        {"255", nullptr, nullptr, nullptr, {"255", "0", "0"}, false, "30"},
        {"16512754", "0", "200", "0", {"242", "246", "251"}, false, "30"},
        {" 65280 green", "1", "200", "1", {"0", "255", "0"}, true, "200"},
        {"not a number", "1", nullptr, "1", {"0", "0", "0"}, true, "0"},
        {"-5", "7", "40", nullptr, {"0", "0", "0"}, true, "40"},
        {"4294967296", nullptr, nullptr, nullptr, {"255", "255", "255"}, false, "30"},
    };
    for (const Case& c : cases) {
        settings_ = RecordingSettingsStore();
        settings_.preset(keys::kColor, c.colour);
        if (c.glass)
            settings_.preset(keys::kGlass, c.glass);
        if (c.level)
            settings_.preset(keys::kOpacity, c.level);
        if (c.daylight)
            settings_.preset(keys::kDaylight, c.daylight);
        open();
        EXPECT_EQ(colourFields(), c.fields) << c.colour;
        EXPECT_EQ(preview(), QColor(c.fields[0].toInt(), c.fields[1].toInt(), c.fields[2].toInt()))
            << c.colour;
        EXPECT_EQ(find<QCheckBox>("glassBox")->isChecked(), c.glassOn) << c.colour;
        EXPECT_EQ(field("levelField")->isEnabled(), c.glassOn) << c.colour;
        EXPECT_EQ(field("levelField")->text(), QString::fromLatin1(c.levelShown)) << c.colour;
        EXPECT_EQ(find<QCheckBox>("daylightBox")->isChecked(), c.daylight && *c.daylight == '1')
            << c.colour;
    }
}

TEST_F(SettingsWindowTest, TypedComponentsCountByTheirLowByteInPreviewAndValue) {
    struct Case {
        const char* field;
        const char* typed;
        QColor shown;
    };
    const Case cases[] = {
        {"redField", "256", QColor(0, 246, 251)},
        {"greenField", "300", QColor(242, 44, 251)},
        {"blueField", "0", QColor(242, 246, 0)},
    };
    for (const Case& c : cases) {
        open();
        retype(c.field, QString::fromUtf8(c.typed));
        EXPECT_EQ(preview(), c.shown) << c.field << " " << c.typed;
        press("okButton");
        EXPECT_EQ(window_->result(), QDialog::Accepted) << c.typed;
        const auto colour = static_cast<std::uint32_t>(c.shown.red() + 256 * c.shown.green() +
                                                       65536 * c.shown.blue());
        EXPECT_EQ(window_->values().colour, colour) << c.typed;
    }
    EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(SettingsWindowTest, ABadColourFieldSaysEnterAPositiveIntegerAtOnceAndKeepsTheFocus) {
    // One key that leaves the field without a whole number: cleared, a sign, a letter.
    const char* const bad[] = {"", "-", "x", "."};
    open();
    for (const char* typed : bad) {
        messages_.messages.clear();
        retype("greenField", QString::fromLatin1(typed));
        EXPECT_EQ(messages_.messages,
                  std::vector<std::string>{std::string(command_texts::kEnterPositiveInteger)})
            << typed;
        EXPECT_EQ(window_->focusWidget(), field("greenField")) << typed;
        // The refused text is selected, so the next key types over it.
        EXPECT_EQ(field("greenField")->selectedText(), QString::fromLatin1(typed)) << typed;
        EXPECT_EQ(preview(), QColor(242, 246, 251)) << typed;
        press("okButton");
        EXPECT_TRUE(window_->isVisible()) << typed;
    }
    EXPECT_TRUE(settings_.writes.empty());
}

TEST_F(SettingsWindowTest, APastedColourMustBeAWholeNumberOfThirtyTwoBits) {
    const char* const bad[] = {"1.5", "12x", "-1", "4294967296"};
    for (const char* pasted : bad) {
        open();
        messages_.messages.clear();
        field("blueField")->selectAll();
        field("blueField")->insert(QString::fromLatin1(pasted));
        EXPECT_EQ(messages_.messages,
                  std::vector<std::string>{std::string(command_texts::kEnterPositiveInteger)})
            << pasted;
        EXPECT_EQ(preview(), QColor(242, 246, 251)) << pasted;
        press("okButton");
        EXPECT_TRUE(window_->isVisible()) << pasted;
    }
}

TEST_F(SettingsWindowTest, TheLevelTakesThirtyToTwoHundredFiftyFive) {
    struct Case {
        const char* typed;
        std::optional<std::string> message;
    };
    const Case cases[] = {
        {"20", kRangeMessage},
        {"29", kRangeMessage},
        {"256", kRangeMessage},
        {"-40", kRangeMessage},
        {"abc", std::string(command_texts::kEnterInteger)},
        {"", std::string(command_texts::kEnterInteger)},
        {"99999999999", std::string(command_texts::kEnterInteger)},
        {"30", std::nullopt},
        {"255", std::nullopt},
    };
    for (const Case& c : cases) {
        messages_.messages.clear();
        open();
        clickBox("glassBox");
        ASSERT_TRUE(field("levelField")->isEnabled());
        retype("levelField", QString::fromLatin1(c.typed));
        press("okButton");
        if (c.message) {
            EXPECT_EQ(messages_.messages, std::vector<std::string>{*c.message}) << c.typed;
            EXPECT_TRUE(window_->isVisible()) << c.typed;
            EXPECT_EQ(window_->focusWidget(), field("levelField")) << c.typed;
        } else {
            EXPECT_TRUE(messages_.messages.empty()) << c.typed;
            EXPECT_EQ(window_->result(), QDialog::Accepted) << c.typed;
            EXPECT_EQ(window_->values().level, QString::fromLatin1(c.typed).toInt());
        }
    }
}

TEST_F(SettingsWindowTest, AStoredLevelOutOfRangeIsCheckedBeforeEveryAction) {
    // Glass mode stored without a level shows 0, which no action lets pass.
    settings_.preset(keys::kGlass, "1");
    open();
    press("defaultColourButton");
    press("showColourButton");
    press("okButton");
    EXPECT_EQ(messages_.messages, (std::vector<std::string>(3, kRangeMessage)));
    EXPECT_TRUE(window_->isVisible());
    retype("levelField", QStringLiteral("128"));
    press("okButton");
    EXPECT_EQ(window_->result(), QDialog::Accepted);
    EXPECT_EQ(window_->values(), (SettingsValues{16512754, true, 128, false, {}}));
}

TEST_F(SettingsWindowTest, TheGlassBoxEnablesTheLevelAndOffKeepsTheLevelShown) {
    open();
    clickBox("glassBox");
    EXPECT_TRUE(field("levelField")->isEnabled());
    retype("levelField", QStringLiteral("77"));
    clickBox("glassBox");
    EXPECT_FALSE(field("levelField")->isEnabled());
    EXPECT_EQ(field("levelField")->text(), QStringLiteral("77"));
    clickBox("daylightBox");
    press("okButton");
    EXPECT_EQ(window_->values(), (SettingsValues{16512754, false, 77, true, {}}));
    EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(SettingsWindowTest, TheChooserStartsAtBlackAndItsColourFillsTheFields) {
    chooser_.answers = {Rgb{10, 20, 30}, std::nullopt};
    open();
    press("chooseColourButton");
    EXPECT_EQ(colourFields(), (QStringList{"10", "20", "30"}));
    EXPECT_EQ(preview(), QColor(10, 20, 30));
    press("chooseColourButton");  // cancelled: nothing changes
    EXPECT_EQ(colourFields(), (QStringList{"10", "20", "30"}));
    EXPECT_EQ(preview(), QColor(10, 20, 30));
    EXPECT_EQ(chooser_.starts, (std::vector<Rgb>(2, Rgb{0, 0, 0})));
    press("okButton");
    EXPECT_EQ(window_->values().colour, 10u + 256u * 20u + 65536u * 30u);
}

TEST_F(SettingsWindowTest, ShowColourCatchesUpAfterARefusalAndDefaultColourPutsTheDefaultBack) {
    settings_.preset(keys::kColor, "255");
    open();
    clickBox("glassBox");
    retype("levelField", QStringLiteral("20"));
    // The level is read with the colour and refuses it, so the preview stays behind.
    retype("blueField", QStringLiteral("9"));
    EXPECT_EQ(messages_.messages, std::vector<std::string>{kRangeMessage});
    EXPECT_EQ(preview(), QColor(255, 0, 0));
    retype("levelField", QStringLiteral("40"));
    press("showColourButton");
    EXPECT_EQ(preview(), QColor(255, 0, 9));
    press("defaultColourButton");
    EXPECT_EQ(colourFields(), (QStringList{"242", "246", "251"}));
    EXPECT_EQ(preview(), QColor(242, 246, 251));
    EXPECT_EQ(messages_.messages.size(), 1u);
}

TEST_F(SettingsWindowTest, DefaultColourThenCancelOrEscapeStoresNothing) {
    for (const bool escape : {false, true}) {
        settings_.preset(keys::kColor, "255");
        open();
        press("defaultColourButton");
        if (escape)
            QTest::keyClick(window_.get(), Qt::Key_Escape);
        else
            press("cancelButton");
        EXPECT_EQ(window_->result(), QDialog::Rejected);
        EXPECT_FALSE(window_->isVisible());
        EXPECT_TRUE(settings_.writes.empty());
        EXPECT_EQ(settings_.readText(keys::kColor, ""), "255");
    }
}

TEST_F(SettingsWindowTest, ThePreviewHandsTheFocusOnToOkOrToAFieldThatFails) {
    open();
    field("previewBox")->setFocus();
    EXPECT_EQ(window_->focusWidget(), find<QPushButton>("okButton"));
    retype("redField", QStringLiteral("x"));
    messages_.messages.clear();
    field("previewBox")->setFocus();
    EXPECT_EQ(window_->focusWidget(), field("redField"));
    EXPECT_EQ(messages_.messages,
              std::vector<std::string>{std::string(command_texts::kEnterPositiveInteger)});
}

TEST_F(SettingsWindowTest, OpensOnTheStoredCalendarRulesAndBadValuesShowTheDefaults) {
    struct Case {
        const char* shamsi;
        const char* qamari;
        const char* offset;
        int shamsiShown;
        int qamariShown;
        int offsetShown;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, 0, 0, 0},
        {"1", "1", "-2", 1, 1, -2},
        {"0", "1", "2", 0, 1, 2},
        {"2", "x", "3", 0, 0, 0},
        {"-1", "", "-3", 0, 0, 0},
    };
    for (const Case& c : cases) {
        settings_ = RecordingSettingsStore();
        if (c.shamsi)
            settings_.preset(keys::kShamsiRule, c.shamsi);
        if (c.qamari)
            settings_.preset(keys::kQamariRule, c.qamari);
        if (c.offset)
            settings_.preset(keys::kQamariOffset, c.offset);
        open();
        const char* label = c.shamsi ? c.shamsi : "(none)";
        EXPECT_EQ(find<QComboBox>("shamsiRuleBox")->currentIndex(), c.shamsiShown) << label;
        EXPECT_EQ(find<QComboBox>("qamariRuleBox")->currentIndex(), c.qamariShown) << label;
        EXPECT_EQ(find<QSpinBox>("qamariOffsetBox")->value(), c.offsetShown) << label;
        press("okButton");
        EXPECT_EQ(window_->values().rules,
                  (RuleChoices{static_cast<ShamsiRuleChoice>(c.shamsiShown),
                               static_cast<QamariRuleChoice>(c.qamariShown), c.offsetShown}))
            << label;
    }
}

TEST_F(SettingsWindowTest, TheCalendarGroupOffersBothRulesAndOffsetsFromMinusTwoToTwo) {
    open();
    auto* shamsi = find<QComboBox>("shamsiRuleBox");
    auto* qamari = find<QComboBox>("qamariRuleBox");
    auto* offset = find<QSpinBox>("qamariOffsetBox");
    EXPECT_EQ(shamsi->itemText(0), QStringLiteral("حسابی (چرخه ۲۸۲۰ ساله)"));
    EXPECT_EQ(shamsi->itemText(1), QStringLiteral("رسمی (نجومی، مرکز تقویم)"));
    EXPECT_EQ(qamari->itemText(0), QStringLiteral("جدولی"));
    EXPECT_EQ(qamari->itemText(1), QStringLiteral("ام\u200cالقری"));
    // Chosen from the keyboard; the offset stops at its ends.
    QTest::keyClick(shamsi, Qt::Key_Down);
    QTest::keyClick(qamari, Qt::Key_Down);
    for (int i = 0; i < 3; ++i) QTest::keyClick(offset, Qt::Key_Down);
    EXPECT_EQ(offset->value(), -2);
    press("okButton");
    EXPECT_EQ(window_->result(), QDialog::Accepted);
    EXPECT_EQ(window_->values().rules,
              (RuleChoices{ShamsiRuleChoice::Official, QamariRuleChoice::UmmAlQura, -2}));
    for (int i = 0; i < 5; ++i) QTest::keyClick(offset, Qt::Key_Up);
    EXPECT_EQ(offset->value(), 2);
}

// Iran's calendar, the third Qamari choice: chosen, stored as 2 under QAMARIRULE, and shown
// again when the window opens next.
TEST_F(SettingsWindowTest, IransCalendarIsStoredAsTheThirdChoiceAndReadBack) {
    open();
    auto* qamari = find<QComboBox>("qamariRuleBox");
    ASSERT_EQ(qamari->count(), 3);
    EXPECT_EQ(qamari->itemText(2), QStringLiteral("ايران (تقويم رسمي)"));
    // Its tip says what the rule is past the announced months: the computed ones.
    const QString tip = qamari->itemData(2, Qt::ToolTipRole).toString();
    EXPECT_TRUE(tip.contains(QStringLiteral("اعلام")) && tip.contains(QStringLiteral("محاسبه")))
        << tip.toStdString();
    QTest::keyClick(qamari, Qt::Key_Down);
    QTest::keyClick(qamari, Qt::Key_Down);
    press("okButton");
    EXPECT_EQ(window_->values().rules.qamari, QamariRuleChoice::Iran);
    StoreSettings(settings_, window_->values());
    EXPECT_EQ(ReadRuleChoices(settings_).qamari, QamariRuleChoice::Iran);
    EXPECT_EQ(settings_.readInt(keys::kQamariRule, 0), 2);
    open();
    EXPECT_EQ(find<QComboBox>("qamariRuleBox")->currentIndex(), 2);
}

TEST_F(SettingsWindowTest, ChangedCalendarRulesThenCancelStoreNothing) {
    settings_.preset(keys::kShamsiRule, "1");
    open();
    QTest::keyClick(find<QComboBox>("shamsiRuleBox"), Qt::Key_Up);
    QTest::keyClick(find<QComboBox>("qamariRuleBox"), Qt::Key_Down);
    QTest::keyClick(find<QSpinBox>("qamariOffsetBox"), Qt::Key_Up);
    press("cancelButton");
    EXPECT_EQ(window_->result(), QDialog::Rejected);
    EXPECT_TRUE(settings_.writes.empty());
    EXPECT_EQ(ReadRuleChoices(settings_),
              (RuleChoices{ShamsiRuleChoice::Official, QamariRuleChoice::Tabular, 0}));
}

TEST_F(SettingsWindowTest, TheTrayDayBoxShowsTheStoredSettingInTheLabelsLanguageAndOkHandsItBack) {
    struct Case {
        const char* stored;  // nullptr: the key is missing
        const char* language;
        bool checked;
        const char* caption;
    };
    const Case cases[] = {
        {nullptr, nullptr, false, "روز امروز در آيکون"}, {"1", "0", true, "روز امروز در آيکون"},
        {"1", "1", true, "Today's day on the icon"},     {"x", "2", false, "روز امروز در آيکون"},
        {"2", "1", false, "Today's day on the icon"},
    };
    for (const Case& c : cases) {
        settings_ = RecordingSettingsStore();
        if (c.stored)
            settings_.preset(keys::kTrayDay, c.stored);
        if (c.language)
            settings_.preset(keys::kLanguage, c.language);
        open();
        const char* label = c.stored ? c.stored : "(missing)";
        auto* box = find<QCheckBox>("trayDayBox");
        EXPECT_EQ(box->isChecked(), c.checked) << label;
        EXPECT_EQ(box->text(), QString::fromUtf8(c.caption)) << label;
        clickBox("trayDayBox");
        press("okButton");
        EXPECT_EQ(window_->result(), QDialog::Accepted) << label;
        EXPECT_EQ(window_->values().trayDay, !c.checked) << label;
    }
    EXPECT_TRUE(settings_.writes.empty());
}

TEST_F(SettingsWindowTest, ThePersianDigitsBoxShowsTheStoredSettingInTheLabelsLanguage) {
    struct Case {
        const char* stored;  // nullptr: the key is missing
        const char* language;
        bool checked;
        const char* caption;
    };
    const Case cases[] = {
        {nullptr, nullptr, false, "ارقام فارسي"}, {"1", "0", true, "ارقام فارسي"},
        {"1", "1", true, "Persian digits"},       {"x", "2", false, "ارقام فارسي"},
        {"2", "1", false, "Persian digits"},      {"0", "0", false, "ارقام فارسي"},
    };
    for (const Case& c : cases) {
        settings_ = RecordingSettingsStore();
        if (c.stored)
            settings_.preset(keys::kPersianDigits, c.stored);
        if (c.language)
            settings_.preset(keys::kLanguage, c.language);
        open();
        const char* label = c.stored ? c.stored : "(missing)";
        auto* box = find<QCheckBox>("persianDigitsBox");
        EXPECT_EQ(box->isChecked(), c.checked) << label;
        EXPECT_EQ(box->text(), QString::fromUtf8(c.caption)) << label;
        clickBox("persianDigitsBox");
        press("okButton");
        EXPECT_EQ(window_->result(), QDialog::Accepted) << label;
        EXPECT_EQ(window_->values().persianDigits, !c.checked) << label;
        // The tray's day is a setting of its own.
        EXPECT_EQ(window_->values().trayDay, false) << label;
    }
    EXPECT_TRUE(settings_.writes.empty());
}

// With Persian digits in force the numbers the window puts in its fields are in them; what the user
// types, in either digits, stays as typed and reads.
TEST_F(SettingsWindowTest, PersianDigitsShownInTheFieldsAndTypedTextKept) {
    const tarvex::testing::DigitsShown digits(true);
    settings_.preset(keys::kQamariOffset, "-1");
    open();
    EXPECT_EQ(colourFields(),
              (QStringList{QStringLiteral("۲۴۲"), QStringLiteral("۲۴۶"), QStringLiteral("۲۵۱")}));
    EXPECT_EQ(field("levelField")->text(), QStringLiteral("۳۰"));
    auto* offset = find<QSpinBox>("qamariOffsetBox");
    EXPECT_EQ(offset->text(), QStringLiteral("-۱"));

    retype("redField", QStringLiteral("100"));
    EXPECT_EQ(field("redField")->text(), QStringLiteral("100"));
    EXPECT_EQ(preview(), QColor(100, 246, 251));
    press("defaultColourButton");
    EXPECT_EQ(field("redField")->text(), QStringLiteral("۲۴۲"));

    QTest::keyClick(offset, Qt::Key_Up);
    EXPECT_EQ(offset->text(), QStringLiteral("۰"));
    offset->setFocus();
    QTest::keyClick(offset, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(offset, QStringLiteral("2"));
    QTest::keyClick(offset, Qt::Key_Tab);
    EXPECT_EQ(offset->value(), 2);
    EXPECT_EQ(offset->text(), QStringLiteral("۲"));
    press("okButton");
    EXPECT_EQ(window_->result(), QDialog::Accepted);
    EXPECT_EQ(window_->values().colour, 16512754u);
    EXPECT_EQ(window_->values().rules.qamariOffset, 2);
    EXPECT_TRUE(messages_.messages.empty());
}

TEST(StoreSettings, WritesColourGlassLevelDaylightTheCalendarRulesTrayDayThenDigitsInOneWrite) {
    RecordingSettingsStore store;
    StoreSettings(store, {16512754, true, 200, false, {}});
    StoreSettings(store, {255,
                          false,
                          30,
                          true,
                          {ShamsiRuleChoice::Official, QamariRuleChoice::UmmAlQura, -1},
                          true,
                          true});
    using Writes = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(store.writes, (Writes{{"COLOR", "16512754"},
                                    {"BTRANS", "1"},
                                    {"255", "200"},
                                    {"DAYLIGHT", "0"},
                                    {"SHAMSIRULE", "0"},
                                    {"QAMARIRULE", "0"},
                                    {"QAMARIOFFSET", "0"},
                                    {"TRAYDAY", "0"},
                                    {"PERSIANDIGITS", "0"},
                                    {"COLOR", "255"},
                                    {"BTRANS", "0"},
                                    {"255", "30"},
                                    {"DAYLIGHT", "1"},
                                    {"SHAMSIRULE", "1"},
                                    {"QAMARIRULE", "1"},
                                    {"QAMARIOFFSET", "-1"},
                                    {"TRAYDAY", "1"},
                                    {"PERSIANDIGITS", "1"}}));
    EXPECT_EQ(store.operations, 2);
}

}  // namespace
}  // namespace tarvex::app
