// The settings file on disk: read afresh at every call, replaced whole so that it always holds
// the old content or the new one.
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

// Puts the bytes in place of the file as every save of the program does (ReplaceFileContents),
// making a missing folder. False when it failed; the file is then as it was.
bool ReplaceSettingsFile(const std::string& path, std::string_view bytes);

}  // namespace tarvex
