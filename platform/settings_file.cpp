// Reading the settings file without blocking on whatever is in its place, whole or piece by
// piece, and replacing it the way every save of the program does.
#include "platform/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/file_replace.h"

namespace tarvex {

namespace {

constexpr std::size_t kReadChunk = 64 * 1024;
// Room taken ahead for the file's bytes, at most this: the size a file claims is only a hint (a
// sparse file may claim terabytes), and beyond it the bytes take room as they come.
constexpr std::size_t kMostRoomAhead = std::size_t{1} << 30;

// The pieces of the file at path, and its size as it was when opened (for room to be taken at
// once).
SettingsFileRead::State readPieces(const std::string& path,
                                   const std::function<void(std::size_t)>& opened,
                                   const std::function<void(std::string_view)>& piece) {
    using State = SettingsFileRead::State;
    // Not blocking: a FIFO in the file's place must not hang the program.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? State::Missing : State::Unusable;
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return State::Unusable;
    }
    opened(static_cast<std::size_t>(status.st_size));
    State state = State::Read;
    std::string chunk(kReadChunk, '\0');
    for (;;) {
        const ssize_t got = ::read(fd, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            state = State::Unusable;
            break;
        }
        if (got == 0)
            break;
        piece(std::string_view(chunk.data(), static_cast<std::size_t>(got)));
    }
    ::close(fd);
    return state;
}

}  // namespace

SettingsFileRead ReadSettingsFile(const std::string& path) {
    SettingsFileRead file;
    file.state = readPieces(
        path,
        // A little more room than the file takes, for a write's edits to go in place.
        [&](std::size_t size) { file.bytes.reserve(std::min(size, kMostRoomAhead) + kReadChunk); },
        [&](std::string_view piece) { file.bytes.append(piece); });
    if (file.state != SettingsFileRead::State::Read)
        file.bytes.clear();
    return file;
}

SettingsFileRead::State ReadSettingsFilePieces(const std::string& path,
                                               const std::function<void(std::string_view)>& piece) {
    return readPieces(
        path, [](std::size_t) {}, piece);
}

std::optional<SettingsFileStamp> StampSettingsFile(const std::string& path) {
    struct stat status;
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return SettingsFileStamp{status.st_dev,         status.st_ino,          status.st_size,
                             status.st_mtim.tv_sec, status.st_mtim.tv_nsec, status.st_ctim.tv_sec,
                             status.st_ctim.tv_nsec};
}

bool ReplaceSettingsFile(const std::string& path, std::string_view bytes) {
    return !ReplaceFileContents(path, bytes, MissingFolders::Make);
}

}  // namespace tarvex
