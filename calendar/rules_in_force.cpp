// The one place the rules in force change: the rules kept, and the range recomputed under them.
#include <algorithm>

#include "calendar/range.h"
#include "calendar/rules.h"

namespace tarvex::cal {

namespace {
Rules chosenRules = kDefaultRules;
Range chosenRange = kDefaultRange;
}  // namespace

void setRulesInForce(const Rules& rules) {
    chosenRules = rules;
    chosenRules.qamariDayOffset =
        std::clamp(rules.qamariDayOffset, -kQamariDayOffsetLimit, kQamariDayOffsetLimit);
    const bool isDefault = chosenRules.shamsi == kDefaultRules.shamsi &&
                           chosenRules.qamari == kDefaultRules.qamari &&
                           chosenRules.qamariDayOffset == kDefaultRules.qamariDayOffset;
    detail::rulesInForce = isDefault ? &kDefaultRules : &chosenRules;
    chosenRange = rangeOf(chosenRules);
    detail::rangeInForce = isDefault ? &kDefaultRange : &chosenRange;
}

}  // namespace tarvex::cal
