// Replacing a file's content the way a careful editor saves: what stands at the path is respected
// and a failure leaves the old content whole and says why.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvex {

class FileCalls;

enum class MissingFolders {
    Refuse,  // a save into a folder that is not there fails
    Make,    // the folders on the way are made
};

// Puts the bytes in place of the file at path and gives the reason when it failed.
//
// The path is opened through the kernel, so its links are followed under the kernel's own rules
// (a link another user planted in a shared sticky folder is refused) and the save works on the
// file that was opened; a link stays a link and the file it names is replaced beside itself. A
// link to a file not yet there names where the new file goes. Anything there that is not a plain
// file (a folder, a FIFO, a device) is refused, and so is a file the user may not write, as the
// shell refuses it (the superuser may write what the superuser may). The new content goes to a
// temporary file in the same folder, is flushed to disk and renamed over the old one, which
// keeps its mode, and its owner and group where the process may set them; so the file holds the
// old content or the new one, never a part, and no temporary file is left.
//
// Two cases are written into the file itself instead: a file with other hard links (a rename
// would split them, leaving the other names on the old content) and a file the user may write in
// a folder they may not. The size limit and the free space are checked and the room taken before
// the first byte changes, and should a write fail after that all the same, the old bytes are put
// back; only a crash, or a second failure while putting them back, can leave a part.
std::optional<std::string> ReplaceFileContents(const std::string& path, std::string_view bytes,
                                               MissingFolders folders);

// The same, with the system calls that change the disk made through calls.
std::optional<std::string> ReplaceFileContents(const std::string& path, std::string_view bytes,
                                               MissingFolders folders, const FileCalls& calls);

// The start of the names of the temporary files that saves of the file named fileName (without
// its folder) make beside it. Short whatever the name's length, so that a name as long as the
// system allows still saves; the next save of the same file removes those an interrupted save
// left behind.
std::string TemporaryNamePrefix(std::string_view fileName);

}  // namespace tarvex
