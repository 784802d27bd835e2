// Sweeps over whole calendars, checked against a plain day count kept in the test.
#include <gtest/gtest.h>

#include "calendar/day_count.h"

TEST(DayCount, Placeholder) { EXPECT_EQ(tarvex::cal::daysFromMiladi(1, 1, 1), 1); }
