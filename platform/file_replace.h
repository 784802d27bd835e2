// Replacing a file's content the way a careful editor saves: what stands at the path is respected
// and a failure leaves the old content whole and says why.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvex {

enum class MissingFolders {
    Refuse,  // a save into a folder that is not there fails
    Make,    // the folders on the way are made
};

// Puts the bytes in place of the file at path and gives the reason when it failed.
//
// A symbolic link is followed and the file it names is replaced beside itself (the link stays).
// Anything there that is not a plain file (a folder, a FIFO, a device) is refused. The new
// content goes to a temporary file in the same folder, is flushed to disk and renamed over the
// old one, which keeps its mode, and its owner and group where the process may set them; so the
// file holds the old content or the new one, never a part, and no temporary file is left.
//
// Two cases are written into the file itself instead: a file with other hard links (a rename
// would split them, leaving the other names on the old content) and a file the user may write in
// a folder they may not. Room for the new content is taken before the first byte changes, so a
// full disk or a size limit still leaves the old content whole; only a crash or an I/O error in
// the middle of that write can leave a part.
std::optional<std::string> ReplaceFileContents(const std::string& path, std::string_view bytes,
                                               MissingFolders folders);

// The start of the names of the temporary files that saves of the file named fileName (without
// its folder) make beside it. Short whatever the name's length, so that a name as long as the
// system allows still saves; the next save of the same file removes those an interrupted save
// left behind.
std::string TemporaryNamePrefix(std::string_view fileName);

}  // namespace tarvex
