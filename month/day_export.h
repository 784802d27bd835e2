// The month window's calendar files: the chosen day as an event of each year, and the page's
// Shamsi year's holidays, saved as iCalendar files through the program's save dialog.
#pragma once

#include <optional>
#include <string>

#include "calendar/reporter.h"
#include "month/ics_export.h"
#include "month/month_model.h"
#include "platform/file_writer.h"
#include "platform/local_date_time.h"
#include "platform/save_file_chooser.h"

namespace tarvex::month {

// What the add-to-calendar window opens with for the chosen day: the day's first event as the
// title (else its Shamsi date), the usual number of years, and whether it has a Qamari date.
struct DayExportOffer {
    std::string title;
    int years = kDefaultIcsYears;
    bool hasQamari = false;
};
DayExportOffer OfferForChosenDay(const MonthModel& model);

// The save dialog and the writer a file goes through, and where its messages are shown.
struct SaveServices {
    SaveFileChooser& chooser;
    FileWriter& files;
    Reporter& messages;
};

enum class CalendarSave { Saved, NoFileChosen, Refused, Failed };

// The chosen day by its Shamsi (or Qamari) month and day, from its year on, as one all-day event
// a year. A title or a number of years the file cannot take is told and nothing is asked; years
// past the range are told after the save.
CalendarSave SaveChosenDay(const MonthModel& model, bool byQamari, const std::string& title,
                           int years, const LocalDateTime& stamp, const SaveServices& services);

// The holidays of the page's Shamsi year, titled in the window's language.
CalendarSave SavePageYearHolidays(const MonthModel& model, const LocalDateTime& stamp,
                                  const SaveServices& services);

}  // namespace tarvex::month
