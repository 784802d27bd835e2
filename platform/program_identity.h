// The program's name: the executable's base name. It titles every message box and names the
// settings file.
#pragma once

#include <QString>

namespace tarvex {

// Needs the application object.
QString ProgramName();

}  // namespace tarvex
