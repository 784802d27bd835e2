// Reading the settings file without blocking on whatever is in its place, and replacing it the
// way a careful editor saves.
#include "platform/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

namespace tarvex {

namespace {

constexpr int kMaxLinkHops = 40;  // as the kernel allows when it follows links itself
constexpr std::size_t kReadChunk = 64 * 1024;
constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kNewFolderMode = 0777;

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The path of the file a chain of symbolic links ends at (which may not exist yet); nothing for
// a loop or an unreadable link.
std::optional<std::string> linkTarget(std::string path) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat status;
        if (::lstat(path.c_str(), &status) != 0)
            return errno == ENOENT ? std::optional(path) : std::nullopt;
        if (!S_ISLNK(status.st_mode))
            return path;
        std::string target(static_cast<std::size_t>(status.st_size) + 1, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size())
            return std::nullopt;
        target.resize(static_cast<std::size_t>(length));
        path = target.front() == '/' ? target : folderOf(path) + "/" + target;
    }
    return std::nullopt;
}

bool makeFolders(const std::string& folder) {
    struct stat status;
    if (::stat(folder.c_str(), &status) == 0)
        return S_ISDIR(status.st_mode);
    const std::string parent = folderOf(folder);
    if (parent != folder && !makeFolders(parent))
        return false;
    return ::mkdir(folder.c_str(), kNewFolderMode) == 0 || errno == EEXIST;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return kNewFileMode & ~mask;
}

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

bool ReplaceSettingsFile(const std::string& path, std::string_view bytes) {
    const std::optional<std::string> target = linkTarget(path);
    if (!target)
        return false;
    struct stat old;
    const bool replacing = ::stat(target->c_str(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode))
        return false;
    const std::string folder = folderOf(*target);
    if (!makeFolders(folder))
        return false;

    std::string temporary = *target + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    // Keeping the owner is only possible for the superuser; anyone else keeps their own. The
    // mode comes after it, as a change of owner may clear some of its bits.
    if (replacing && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())) {
        [[maybe_unused]] const int ownerKept = ::fchown(fd, old.st_uid, old.st_gid);
    }
    bool written = writeAll(fd, bytes) &&
                   ::fchmod(fd, replacing ? old.st_mode & 07777 : newFileMode()) == 0 &&
                   ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    written = written && ::rename(temporary.c_str(), target->c_str()) == 0;
    if (!written) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        (void)::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}

}  // namespace tarvex
