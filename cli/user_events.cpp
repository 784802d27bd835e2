// Loading the program's events with one line on standard error a problem of the user's file.
#include "cli/user_events.h"

#include <string>

namespace tarvex::cli {

month::ProgramEvents LoadEventsTellingProblems(const Streams& io) {
    month::ProgramEvents events = month::LoadProgramEvents(month::UserEventsPath());
    for (const std::string& problem : month::EventsFileReport(events))
        WriteLine(io.err, "tarvex-cli: " + problem);
    return events;
}

}  // namespace tarvex::cli
