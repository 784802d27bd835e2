// Reading, writing and applying the calendar rule settings.
#include "app/rule_choices.h"

namespace tarvex::app {

namespace {

// A stored choice 0 or 1; anything else the default, 0.
bool storedSecondChoice(const SettingsStore& settings, std::string_view key) {
    return settings.readInt(key, 0) == 1;
}

}  // namespace

RuleChoices ReadRuleChoices(const SettingsStore& settings) {
    RuleChoices choices;
    if (storedSecondChoice(settings, settings_keys::kShamsiRule))
        choices.shamsi = ShamsiRuleChoice::Official;
    if (storedSecondChoice(settings, settings_keys::kQamariRule))
        choices.qamari = QamariRuleChoice::UmmAlQura;
    const int offset = settings.readInt(settings_keys::kQamariOffset, 0);
    if (offset >= -cal::kQamariDayOffsetLimit && offset <= cal::kQamariDayOffsetLimit)
        choices.qamariOffset = offset;
    return choices;
}

std::array<SettingsValue, 3> RuleChoiceValues(const RuleChoices& choices) {
    return {
        {{settings_keys::kShamsiRule, choices.shamsi == ShamsiRuleChoice::Official ? "1" : "0"},
         {settings_keys::kQamariRule, choices.qamari == QamariRuleChoice::UmmAlQura ? "1" : "0"},
         {settings_keys::kQamariOffset, std::to_string(choices.qamariOffset)}}};
}

cal::Rules RulesOf(const RuleChoices& choices) {
    cal::Rules rules = cal::kDefaultRules;
    if (choices.shamsi == ShamsiRuleChoice::Official)
        rules.shamsi = &cal::kShamsiOfficialRule;
    if (choices.qamari == QamariRuleChoice::UmmAlQura)
        rules.qamari = &cal::kUmmAlQuraRule;
    rules.qamariDayOffset = choices.qamariOffset;
    return rules;
}

cal::Rules StoredRules(const SettingsStore& settings) {
    return RulesOf(ReadRuleChoices(settings));
}

}  // namespace tarvex::app
