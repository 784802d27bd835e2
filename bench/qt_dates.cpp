// The calendars QtDates converts between, looked up once.
#include "bench/qt_dates.h"

namespace tarvex::bench {

QtDates::QtDates()
    : gregorian_(QCalendar::System::Gregorian),
      jalali_(QCalendar::System::Jalali),
      civil_(QCalendar::System::IslamicCivil) {}

}  // namespace tarvex::bench
