// The names tarvex-cli gives the calendar rules: the values of --shamsi and --qamari, and the
// Qamari rules rules-diff compares.
#pragma once

#include <cstddef>
#include <string_view>

#include "calendar/rules.h"

namespace tarvex::cli {

template <typename Rule>
struct RuleName {
    std::string_view name;
    const Rule* rule;
};

inline constexpr RuleName<cal::ShamsiRule> kShamsiRuleNames[] = {
    {"arithmetic", &cal::kShamsiCycleRule},
    {"official", &cal::kShamsiOfficialRule},
};
inline constexpr RuleName<cal::QamariRule> kQamariRuleNames[] = {
    {"tabular", &cal::kQamariCycleRule},
    {"umalqura", &cal::kUmmAlQuraRule},
    {"iran", &cal::kQamariIranRule},
    {"iran-computed", &cal::kQamariIranComputedRule},
};

// The rule of a name, or null for a name that is none of them.
template <typename Rule, std::size_t kCount>
constexpr const Rule* RuleNamed(const RuleName<Rule> (&names)[kCount], std::string_view name) {
    for (const RuleName<Rule>& known : names) {
        if (known.name == name)
            return known.rule;
    }
    return nullptr;
}

}  // namespace tarvex::cli
