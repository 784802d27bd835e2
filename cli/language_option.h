// The language a command's --lang options name: each value read as the window reads a typed
// number, the last one holding.
#pragma once

#include <optional>

#include "cli/cli.h"
#include "commands/language.h"

namespace tarvex::cli {

// The language of the last --lang N (Persian when none is given); nothing when one of them is not
// a number.
std::optional<Language> ReadLanguageOption(Args values);

}  // namespace tarvex::cli
