// The desktop's configuration folder without Qt, for what tarvex-cli reads there too:
// $XDG_CONFIG_HOME, or ~/.config when that is unset or not an absolute path.
#pragma once

#include <string>

namespace tarvex {

std::string ConfigFolder();

}  // namespace tarvex
