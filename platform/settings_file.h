// The settings file on disk: read afresh at every call, replaced whole so that it always holds
// the old content or the new one.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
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

// The same reading, the bytes handed over piece by piece as they are read instead of kept, so that
// a huge file takes no room: the pieces make the whole file only when this gives Read.
SettingsFileRead::State ReadSettingsFilePieces(const std::string& path,
                                               const std::function<void(std::string_view)>& piece);

// What tells one state of the file from another without reading it: which file it is, its size,
// and when its content and its status last changed (to the nanosecond the file system keeps).
struct SettingsFileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanoseconds = 0;
    friend bool operator==(const SettingsFileStamp&, const SettingsFileStamp&) = default;
};

// The stamp of the regular file at path (links followed); nothing for anything else.
std::optional<SettingsFileStamp> StampSettingsFile(const std::string& path);

// Puts the bytes in place of the file as every save of the program does (ReplaceFileContents),
// making a missing folder. False when it failed; the file is then as it was.
bool ReplaceSettingsFile(const std::string& path, std::string_view bytes);

}  // namespace tarvex
