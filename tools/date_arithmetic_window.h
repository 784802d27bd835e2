// The date arithmetic window's model: the span between two typed dates (in days, in years,
// months and days of a chosen calendar, in weeks) and a typed date moved by a typed count of
// days, weeks, months or years, both by commands/date_arithmetic.h as tarvex-cli has them.
#pragma once

#include <string>
#include <string_view>

#include "calendar/reporter.h"
#include "commands/date_arithmetic.h"

namespace tarvex {

struct DateArithmeticWindowTexts {
    SpanTexts span;
    DateTexts moved;
};

class DateArithmeticModel {
  public:
    // Refusals go to messages, before the fields they empty.
    explicit DateArithmeticModel(Reporter& messages) : messages_(messages) {}

    // The span from the first date to the second, its years and months counted in the calendar
    // in; a refusal empties the span's fields.
    void span(Calendar fromCalendar, std::u16string_view from, Calendar toCalendar,
              std::u16string_view to, Calendar in);
    // The date moved by count units, back when subtract is set; a refusal empties the result.
    void move(Calendar calendar, std::u16string_view date, std::u16string_view count, StepUnit unit,
              bool subtract);

    const DateArithmeticWindowTexts& texts() const { return texts_; }

  private:
    Reporter& messages_;
    DateArithmeticWindowTexts texts_;
};

}  // namespace tarvex
