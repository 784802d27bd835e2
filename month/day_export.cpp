// Saving the month window's calendar files: the offer for the chosen day, the yearly events or
// the year's holidays made by the iCalendar model, and the save dialog, writer and messages.
#include "month/day_export.h"

#include <string_view>

#include "calendar/date_text.h"
#include "commands/command_texts.h"

namespace tarvex::month {

namespace {

namespace texts = month_texts;

// The name the save dialog offers: the date's numbers, or the year's.
std::string fileNameOf(std::string_view what) {
    std::string name = "tarvex-";
    for (const char c : what) name += c == '/' ? '-' : c;
    return name + std::string(texts::kCalendarFileExtension);
}

CalendarSave save(const std::string& fileName, std::string_view dialogTitle,
                  const std::string& bytes, const SaveServices& services) {
    const std::optional<std::string> path = services.chooser.chooseFile({fileName, dialogTitle});
    if (!path)
        return CalendarSave::NoFileChosen;
    if (const auto failure = services.files.write(*path, bytes)) {
        services.messages.report(std::string(command_texts::kSaveFailed) + "\n" + *path + "\n" +
                                 *failure);
        return CalendarSave::Failed;
    }
    return CalendarSave::Saved;
}

}  // namespace

DayExportOffer OfferForChosenDay(const MonthModel& model) {
    const ChosenDayView& chosen = model.view().chosen;
    DayExportOffer offer;
    offer.title = chosen.events.empty() ? chosen.shamsi : chosen.events.front().title;
    offer.hasQamari = DatesOfDay(model.rules(), model.chosenDay()).hasQamari();
    return offer;
}

CalendarSave SaveChosenDay(const MonthModel& model, bool byQamari, const std::string& title,
                           int years, const LocalDateTime& stamp, const SaveServices& services) {
    const DayDates day = DatesOfDay(model.rules(), model.chosenDay());
    const bool qamari = byQamari && day.hasQamari();
    const cal::Ymd& date = qamari ? day.qamari : day.shamsi;
    const YearlyDate yearly = {qamari ? EventCalendar::Qamari : EventCalendar::Shamsi,
                               date.month,
                               date.day,
                               date.year,
                               years,
                               title};
    if (const auto problem = YearlyDateProblem(model.rules(), yearly)) {
        services.messages.report(problem == YearlyProblem::EmptyTitle
                                     ? model.text(texts::kTypeATitle)
                                     : YearlyProblemText(*problem));
        return CalendarSave::Refused;
    }
    const YearlyOccurrences occurrences = OccurrencesOf(model.rules(), yearly);
    const CalendarSave saved =
        save(fileNameOf(cal::formatDate(date)), model.text(texts::kSaveCalendarTitle),
             IcsFile(YearlyEvents(yearly, occurrences), stamp), services);
    if (saved == CalendarSave::Saved && occurrences.leftOut > 0) {
        services.messages.report(std::string(model.text(texts::kYearsLeftOut)) +
                                 std::to_string(occurrences.leftOut));
    }
    return saved;
}

CalendarSave SavePageYearHolidays(const MonthModel& model, const LocalDateTime& stamp,
                                  const SaveServices& services) {
    const std::int64_t year = model.page().month.year;
    const std::vector<IcsEvent> holidays =
        HolidayEvents(model.rules(), model.events(), year, model.english());
    return save(fileNameOf("holidays-" + std::to_string(year)),
                model.text(texts::kSaveCalendarTitle), IcsFile(holidays, stamp), services);
}

}  // namespace tarvex::month
