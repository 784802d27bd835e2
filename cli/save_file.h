// tarvex-cli's --save: the bytes of a saved file, as the window's save lays them out or, with
// --save-encoding utf-8, as UTF-8 text with LF line ends, and the whole-or-nothing write.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"
#include "lists/list_export.h"

namespace tarvex::cli {

enum class SaveEncoding {
    AsTheWindow,  // the window's layout: one byte a character or counted UTF-16, CR LF ends
    Utf8,         // UTF-8 text, each line ended by LF
};

// What --save-encoding says for a command line: nothing when its value names no encoding or it is
// given without --save.
std::optional<SaveEncoding> SaveEncodingOf(const CommandLine& line);
inline constexpr std::string_view kSaveEncodingNeeds =
    "--save-encoding takes utf-8, and goes with --save";

// A list's lines as a file in the encoding; layout is the window's for that list.
std::string ListFileBytes(const std::vector<std::string>& lines, SaveLayout layout,
                          SaveEncoding encoding);

// Writes the bytes whole in place of the file at path, or refuses with the window's message.
int SaveWhole(const Streams& io, std::string_view path, const std::string& bytes);

}  // namespace tarvex::cli
