// The rules against ICU: the official Shamsi rule and ICU's persian calendar on 1 Farvardin of
// every year 1206 to 1498, and Umm al-Qura and ICU's islamic-umalqura on every month start of
// 1300 to 1600.
#include <gtest/gtest.h>

#include <memory>

#include <unicode/calendar.h>
#include <unicode/timezone.h>

#include "calendar/rules.h"

namespace {

namespace cal = tarvex::cal;

// Milliseconds of ICU's instants per day, and the absolute day of ICU's instant 0 (1 January
// 1970).
constexpr double kMillisecondsPerDay = 86400000.0;
constexpr std::int64_t kAbsoluteDayOf1970 = 719163;

class IcuCalendar {
  public:
    explicit IcuCalendar(const char* locale) {
        UErrorCode status = U_ZERO_ERROR;
        calendar_.reset(icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(),
                                                      icu::Locale(locale), status));
        if (U_FAILURE(status))
            calendar_.reset();
    }
    bool ready() const { return calendar_ != nullptr; }

    // The absolute day of a date of this calendar.
    std::int64_t absolute(int year, int month, int day) {
        UErrorCode status = U_ZERO_ERROR;
        calendar_->clear();
        calendar_->set(year, month - 1, day);  // ICU counts months from 0
        const UDate instant = calendar_->getTime(status);
        EXPECT_TRUE(U_SUCCESS(status));
        return static_cast<std::int64_t>(instant / kMillisecondsPerDay) + kAbsoluteDayOf1970;
    }

  private:
    std::unique_ptr<icu::Calendar> calendar_;
};

TEST(IcuAgreement, OfficialYearStartsOf1206To1498AreIcusPersian) {
    IcuCalendar persian("@calendar=persian");
    ASSERT_TRUE(persian.ready());
    for (int year = 1206; year <= 1498; ++year)
        EXPECT_EQ(cal::kShamsiOfficialRule.yearStart(year), persian.absolute(year, 1, 1)) << year;
}

TEST(IcuAgreement, UmmAlQuraMonthStartsOf1300To1600AreIcus) {
    IcuCalendar ummAlQura("@calendar=islamic-umalqura");
    ASSERT_TRUE(ummAlQura.ready());
    for (int year = 1300; year <= 1600; ++year) {
        for (int month = 1; month <= 12; ++month) {
            EXPECT_EQ(cal::kUmmAlQuraRule.monthStart(year, month) + 1,
                      ummAlQura.absolute(year, month, 1))
                << year << '/' << month;
        }
    }
}

}  // namespace
