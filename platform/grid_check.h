// EnsureGridRegistered: before the all-dates table opens, the check that its grid can be made.
// On this desktop the grid is Qt's table widget, part of the program: nothing is copied and
// nothing is run.
#pragma once

namespace tarvex {

// True when a table widget can be created; needs the application object.
bool EnsureGridRegistered();

}  // namespace tarvex
