// Reading, writing and applying the calendar rule settings.
#include "app/rule_choices.h"

#include <iterator>
#include <string>

namespace tarvex::app {

namespace {

// A stored choice 0 or 1; anything else the default, 0.
bool storedSecondChoice(const SettingsStore& settings, std::string_view key) {
    return settings.readInt(key, 0) == 1;
}

// The Qamari calendar as stored, 0 to 2; anything else the default, 0.
QamariRuleChoice storedQamariChoice(const SettingsStore& settings) {
    const int stored = settings.readInt(settings_keys::kQamariRule, 0);
    return stored >= 0 && stored <= static_cast<int>(QamariRuleChoice::Iran)
               ? static_cast<QamariRuleChoice>(stored)
               : QamariRuleChoice::Tabular;
}

// The engine's rule of each Qamari choice, in the choices' order.
constexpr const cal::QamariRule* kQamariRules[] = {&cal::kQamariCycleRule, &cal::kUmmAlQuraRule,
                                                   &cal::kQamariIranRule};
static_assert(std::size(kQamariRules) == static_cast<std::size_t>(QamariRuleChoice::Iran) + 1);

}  // namespace

RuleChoices ReadRuleChoices(const SettingsStore& settings) {
    RuleChoices choices;
    if (storedSecondChoice(settings, settings_keys::kShamsiRule))
        choices.shamsi = ShamsiRuleChoice::Official;
    choices.qamari = storedQamariChoice(settings);
    const int offset = settings.readInt(settings_keys::kQamariOffset, 0);
    if (offset >= -cal::kQamariDayOffsetLimit && offset <= cal::kQamariDayOffsetLimit)
        choices.qamariOffset = offset;
    return choices;
}

std::array<SettingsValue, 3> RuleChoiceValues(const RuleChoices& choices) {
    return {{{settings_keys::kShamsiRule, choices.shamsi == ShamsiRuleChoice::Official ? "1" : "0"},
             {settings_keys::kQamariRule, std::to_string(static_cast<int>(choices.qamari))},
             {settings_keys::kQamariOffset, std::to_string(choices.qamariOffset)}}};
}

cal::Rules RulesOf(const RuleChoices& choices) {
    cal::Rules rules = cal::kDefaultRules;
    if (choices.shamsi == ShamsiRuleChoice::Official)
        rules.shamsi = &cal::kShamsiOfficialRule;
    rules.qamari = kQamariRules[static_cast<std::size_t>(choices.qamari)];
    rules.qamariDayOffset = choices.qamariOffset;
    return rules;
}

cal::Rules StoredRules(const SettingsStore& settings) {
    return RulesOf(ReadRuleChoices(settings));
}

}  // namespace tarvex::app
