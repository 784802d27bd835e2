// The calendar rule settings: what each stored value reads as, the engine's rules they give, and
// the round trip through the store.
#include "app/rule_choices.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/memory_settings_store.h"

namespace tarvex::app {
namespace {

namespace keys = settings_keys;

TEST(RuleChoices, StoredValuesReadAsTheirRulesAndAnythingElseAsTheDefaults) {
    struct Case {
        std::optional<const char*> shamsi;
        std::optional<const char*> qamari;
        std::optional<const char*> offset;
        const cal::ShamsiRule* shamsiRule;
        const cal::QamariRule* qamariRule;
        int qamariOffset;
    };
    const cal::ShamsiRule* const arithmetic = &cal::kShamsiCycleRule;
    const cal::ShamsiRule* const official = &cal::kShamsiOfficialRule;
    const cal::QamariRule* const tabular = &cal::kQamariCycleRule;
    const cal::QamariRule* const ummAlQura = &cal::kUmmAlQuraRule;
    const cal::QamariRule* const iran = &cal::kQamariIranRule;
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, arithmetic, tabular, 0},
        {"0", "0", "0", arithmetic, tabular, 0},
        {"1", "1", "-2", official, ummAlQura, -2},
        {" 1", "1 ", "+2", official, ummAlQura, 2},
        {"1x", "1.5", "-1 day", official, ummAlQura, -1},
        {"2", "-1", "3", arithmetic, tabular, 0},
        {"0", "2", "1", arithmetic, iran, 1},
        {"0", "3", "0", arithmetic, tabular, 0},
        {"official", "umalqura", "-3", arithmetic, tabular, 0},
        {"", "", "", arithmetic, tabular, 0},
        {"99999999999", "-99999999999", "2147483647", arithmetic, tabular, 0},
    };
    for (const Case& c : cases) {
        MemorySettingsStore settings;
        if (c.shamsi)
            settings.writeText(keys::kShamsiRule, *c.shamsi);
        if (c.qamari)
            settings.writeText(keys::kQamariRule, *c.qamari);
        if (c.offset)
            settings.writeText(keys::kQamariOffset, *c.offset);
        const cal::Rules rules = StoredRules(settings);
        const char* label = c.shamsi ? *c.shamsi : "(none)";
        EXPECT_EQ(rules.shamsi, c.shamsiRule) << label;
        EXPECT_EQ(rules.qamari, c.qamariRule) << label;
        EXPECT_EQ(rules.qamariDayOffset, c.qamariOffset) << label;
    }
}

TEST(RuleChoices, WrittenChoicesReadBackTheSame) {
    for (const RuleChoices choices :
         {RuleChoices{}, RuleChoices{ShamsiRuleChoice::Official, QamariRuleChoice::Tabular, -2},
          RuleChoices{ShamsiRuleChoice::Arithmetic, QamariRuleChoice::UmmAlQura, 1},
          RuleChoices{ShamsiRuleChoice::Official, QamariRuleChoice::Iran, -1}}) {
        MemorySettingsStore settings;
        settings.write(RuleChoiceValues(choices));
        EXPECT_EQ(ReadRuleChoices(settings), choices);
    }
}

}  // namespace
}  // namespace tarvex::app
