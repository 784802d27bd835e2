// The calendar rules as the settings keep them: the Shamsi rule, the Qamari calendar and the
// Qamari day offset, read with the defaults for anything missing or out of range.
#pragma once

#include <array>

#include "calendar/rules.h"
#include "platform/settings_store.h"

namespace tarvex::app {

enum class ShamsiRuleChoice { Arithmetic, Official };
// Numbered as stored: 0, 1, 2.
enum class QamariRuleChoice { Tabular, UmmAlQura, Iran };

struct RuleChoices {
    ShamsiRuleChoice shamsi = ShamsiRuleChoice::Arithmetic;
    QamariRuleChoice qamari = QamariRuleChoice::Tabular;
    int qamariOffset = 0;  // -2..2
    friend bool operator==(const RuleChoices&, const RuleChoices&) = default;
};

// SHAMSIRULE, QAMARIRULE and QAMARIOFFSET as stored; a value missing, without a number or out of
// its range reads as the default.
RuleChoices ReadRuleChoices(const SettingsStore& settings);

// The three keys in that order, as they are written.
std::array<SettingsValue, 3> RuleChoiceValues(const RuleChoices& choices);

// The engine's rules for the choices.
cal::Rules RulesOf(const RuleChoices& choices);

// The engine's rules for what the settings hold.
cal::Rules StoredRules(const SettingsStore& settings);

}  // namespace tarvex::app
