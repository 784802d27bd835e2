// The events for the commands that show them: the shipped list and the user's own file, whose
// problems are told on standard error as the month window tells them once.
#pragma once

#include "cli/cli.h"
#include "month/program_events.h"

namespace tarvex::cli {

// Loads the events; each problem of the user's file is one line on standard error, and the run
// goes on without the lines skipped.
month::ProgramEvents LoadEventsTellingProblems(const Streams& io);

}  // namespace tarvex::cli
