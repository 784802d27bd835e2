// The events the program marks: Iran's holidays and notable days, built into the program from
// resources/events/iran.tsv, then the user's own file in the configuration folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "month/event_days.h"
#include "month/events_file.h"

namespace tarvex::month {

// The user's own events file: tarvex-events.tsv beside the settings file.
inline constexpr std::string_view kUserEventsFileName = "tarvex-events.tsv";
// A longer user file is not read: an events list is a few hundred lines.
inline constexpr std::size_t kMostUserFileBytes = 1 << 20;

// The shipped list's text, as the tree has it.
std::string_view ShippedEventsText();

struct ProgramEvents {
    EventIndex index;
    std::string userFile;  // the path looked at
    // The user file's skipped lines; the shipped list has none (a test reads it whole).
    std::vector<MalformedLine> malformed;
    // Why the user file was not read at all: None when it is missing (no report) or read.
    enum class Unreadable { None, NotAFile, TooLarge };
    Unreadable unreadable = Unreadable::None;
};

// The shipped events and those of the user's file at path.
ProgramEvents LoadProgramEvents(const std::string& userFile);

// The path of the user's file in the desktop's configuration folder.
std::string UserEventsPath();

// One line a problem of the user's file, to show once: "PATH, line 3 skipped: no such month",
// or in Persian for the Persian windows.
std::vector<std::string> EventsFileReport(const ProgramEvents& events, bool persian = false);

}  // namespace tarvex::month
