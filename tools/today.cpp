// Today's texts from the local date.
#include "tools/today.h"

#include "calendar/animal.h"
#include "calendar/date_text.h"
#include "calendar/day_count.h"
#include "calendar/names.h"
#include "calendar/shamsi.h"
#include "commands/date_entry.h"
#include "tools/today_texts.h"

namespace tarvex {

namespace {

int shamsiYearOf(const std::string& shamsi) {
    return ReadDateText(shamsi).year;
}

}  // namespace

void TodayModel::tick(const LocalDateTime& now) {
    CShamsi engine(reporter_);
    const std::string shamsi = engine.MiladiToShamsi(now.year, now.month, now.day);
    texts_.shamsiLine = shamsi + std::string(today_texts::kShamsiLabel);
    const DateTriple s = ReadDateText(shamsi);
    const std::int64_t passed = cal::shamsiDayOfYear(s.month, s.day);
    texts_.daysPassed = std::to_string(passed);
    texts_.daysLeft = std::to_string(cal::shamsiYearLength(s.year) - passed);
    texts_.miladiLine =
        cal::formatDate(now.year, now.month, now.day) + std::string(today_texts::kMiladiLabel);
    texts_.qamariLine = engine.MiladiToQamari(now.year, now.month, now.day) +
                        std::string(today_texts::kQamariLabel);
}

void TodayModel::open(const LocalDateTime& now) {
    tick(now);
    const int weekday = cal::miladiWeekdayIndex(cal::daysFromMiladi(now.year, now.month, now.day));
    texts_.weekday = names::kMiladiWeekdaysPersian[static_cast<std::size_t>(weekday)];

    CShamsi engine(reporter_);
    const std::string name =
        CAnimal().GetAnimalName(shamsiYearOf(engine.MiladiToShamsi(now.year, now.month, now.day)));
    texts_.animalName.clear();
    texts_.animalClip = 0;
    for (const names::Animal& animal : names::kAnimals) {
        if (animal.name != name)
            continue;
        texts_.animalClip = animal.clip;
        // The monkey is compared as the engine writes it and shown with the Arabic yeh.
        texts_.animalName =
            animal.clip == names::kMonkeyClip ? std::string(today_texts::kMonkeyShown) : name;
    }
}

}  // namespace tarvex
