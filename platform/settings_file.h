// The settings file on disk: read afresh at every call, replaced whole and atomically beside
// itself, so that it always holds the old content or the new one.
#pragma once

#include <string>
#include <string_view>

namespace tarvex {

struct SettingsFileRead {
    enum class State {
        Missing,   // nothing there, or a folder on the way is missing
        Read,      // the bytes are the file's
        Unusable,  // something is there that cannot be read as a file: a folder, a FIFO, a file
                   // without read permission, a loop of links
    };
    State state = State::Missing;
    std::string bytes;
};

SettingsFileRead ReadSettingsFile(const std::string& path);

// Puts the bytes in place of the file: a symbolic link is followed and the file it names is
// replaced (the link stays), through a temporary file in the same folder that is flushed to disk
// and renamed over it, keeping the old file's mode (and owner and group where the process may);
// a missing folder is made. Anything there that is not a plain file is refused. False when it
// failed; the file is then as it was and no temporary file is left.
bool ReplaceSettingsFile(const std::string& path, std::string_view bytes);

}  // namespace tarvex
