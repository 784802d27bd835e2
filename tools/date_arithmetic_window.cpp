// The date arithmetic window's two commands.
#include "tools/date_arithmetic_window.h"

namespace tarvex {

void DateArithmeticModel::span(Calendar fromCalendar, std::u16string_view from, Calendar toCalendar,
                               std::u16string_view to, Calendar in) {
    // The window is Persian: its messages are.
    const auto outcome = RunDateDiff(fromCalendar, from, toCalendar, to, in, Language());
    if (!outcome.value)
        messages_.report(outcome.message);
    texts_.span = outcome.value.value_or(SpanTexts{});
}

void DateArithmeticModel::move(Calendar calendar, std::u16string_view date,
                               std::u16string_view count, StepUnit unit, bool subtract) {
    const auto outcome = RunDateAdd(calendar, date, count, unit, subtract, Language());
    if (!outcome.value)
        messages_.report(outcome.message);
    texts_.moved = outcome.value.value_or(DateTexts{});
}

}  // namespace tarvex
