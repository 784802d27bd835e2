// Reading the settings file without blocking on whatever is in its place, and replacing it the
// way every save of the program does.
#include "platform/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_replace.h"

namespace tarvex {

namespace {

constexpr std::size_t kReadChunk = 64 * 1024;

}  // namespace

SettingsFileRead ReadSettingsFile(const std::string& path) {
    using State = SettingsFileRead::State;
    // Not blocking: a FIFO in the file's place must not hang the program.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {errno == ENOENT || errno == ENOTDIR ? State::Missing : State::Unusable, {}};
    SettingsFileRead file{State::Read, {}};
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return {State::Unusable, {}};
    }
    std::string chunk(kReadChunk, '\0');
    for (;;) {
        const ssize_t got = ::read(fd, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            file = {State::Unusable, {}};
            break;
        }
        if (got == 0)
            break;
        file.bytes.append(chunk, 0, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return file;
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
