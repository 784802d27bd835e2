// The careful save over POSIX calls: links resolved by hand (a link to a file not yet there still
// names where the file goes), the temporary file locked while it is written so that another
// save can tell a leftover from a save in progress.
#include "platform/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace tarvex {

namespace {

constexpr int kMaxLinkHops = 40;  // as the kernel allows when it follows links itself
constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kNewFolderMode = 0777;
constexpr std::string_view kTemporaryMark = ".tvx";
constexpr std::string_view kRandomPart = "XXXXXX";  // filled in by mkostemp
// FNV-1a, 32 bits: a short fixed tag for a file name of any length.
constexpr std::uint32_t kHashStart = 2166136261u;
constexpr std::uint32_t kHashPrime = 16777619u;

std::string reasonOf(int error) {
    return std::strerror(error);
}

std::string refusalOf(mode_t mode) {
    if (S_ISDIR(mode))
        return reasonOf(EISDIR);
    const char* kind = S_ISFIFO(mode)                   ? "a FIFO"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                       : S_ISSOCK(mode)                 ? "a socket"
                                                        : "not a plain file";
    return std::string("Not a regular file (") + kind + "); nothing was written";
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows a chain of symbolic links to the path of the file it ends at, which may not exist
// yet; 0, or the error that stopped it (a loop, an unreadable link).
int followLinks(std::string& path) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat status;
        if (::lstat(path.c_str(), &status) != 0)
            return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(status.st_mode))
            return 0;
        std::string target(static_cast<std::size_t>(status.st_size) + 1, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0)
            return errno;
        if (length == 0 || static_cast<std::size_t>(length) >= target.size())
            return EIO;  // the link changed while it was read
        target.resize(static_cast<std::size_t>(length));
        path = target.front() == '/' ? target : folderOf(path) + "/" + target;
    }
    return ELOOP;
}

int makeFolders(const std::string& folder) {
    struct stat status;
    if (::stat(folder.c_str(), &status) == 0)
        return S_ISDIR(status.st_mode) ? 0 : ENOTDIR;
    const std::string parent = folderOf(folder);
    if (parent != folder) {
        if (const int error = makeFolders(parent))
            return error;
    }
    return ::mkdir(folder.c_str(), kNewFolderMode) == 0 || errno == EEXIST ? 0 : errno;
}

// Writes the bytes at the start of the file; 0 or the error.
int writeAll(int fd, std::string_view bytes) {
    off_t offset = 0;
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return 0;
}

mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return kNewFileMode & ~mask;
}

void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
}

// Removes the temporary files of earlier saves of the same file that nobody holds any more:
// a save in progress keeps its file locked.
void removeLeftovers(const std::string& folder, const std::string& prefix) {
    DIR* listing = ::opendir(folder.c_str());
    if (!listing)
        return;
    const int folderFd = ::dirfd(listing);
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(prefix) || name.size() != prefix.size() + kRandomPart.size())
            continue;
        const int fd =
            ::openat(folderFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat status;
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            ::unlinkat(folderFd, entry->d_name, 0);
        }
        ::close(fd);
    }
    ::closedir(listing);
}

// Writes the bytes into the file itself, keeping its inode and so every name, mode and owner.
std::optional<std::string> writeInPlace(const std::string& target, std::string_view bytes) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return reasonOf(errno);
    struct stat status;
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        return reasonOf(error);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return refusalOf(status.st_mode);
    }
    const auto oldSize = status.st_size;
    const auto newSize = static_cast<off_t>(bytes.size());
    int error = 0;
    // The room first: a full disk or a size limit refuses it before any old byte changes.
    if (newSize > oldSize) {
        error = ::posix_fallocate(fd, 0, newSize);
        if (error)
            (void)::ftruncate(fd, oldSize);
    }
    if (!error)
        error = writeAll(fd, bytes);
    if (!error && ::ftruncate(fd, newSize) != 0)
        error = errno;
    if (!error && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && !error)
        error = errno;
    return error ? std::optional(reasonOf(error)) : std::nullopt;
}

}  // namespace

std::string TemporaryNamePrefix(std::string_view fileName) {
    std::uint32_t hash = kHashStart;
    for (const char c : fileName) {
        hash ^= static_cast<unsigned char>(c);
        hash *= kHashPrime;
    }
    constexpr char kDigits[] = "0123456789abcdef";
    std::string prefix(kTemporaryMark);
    for (int shift = 28; shift >= 0; shift -= 4) prefix += kDigits[(hash >> shift) & 0xF];
    return prefix + ".";
}

std::optional<std::string> ReplaceFileContents(const std::string& path, std::string_view bytes,
                                               MissingFolders folders) {
    std::string target = path;
    if (const int error = followLinks(target))
        return reasonOf(error);
    struct stat old;
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (!replacing && errno != ENOENT)
        return reasonOf(errno);
    if (replacing && !S_ISREG(old.st_mode))
        return refusalOf(old.st_mode);
    if (replacing && old.st_nlink > 1)
        return writeInPlace(target, bytes);
    const std::string folder = folderOf(target);
    if (folders == MissingFolders::Make) {
        if (const int error = makeFolders(folder))
            return reasonOf(error);
    }

    const std::string prefix = TemporaryNamePrefix(nameOf(target));
    removeLeftovers(folder, prefix);
    std::string temporary = folder + "/" + prefix + std::string(kRandomPart);
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (replacing && (error == EACCES || error == EPERM))
            return writeInPlace(target, bytes);
        return reasonOf(error);
    }
    // Held until the file is renamed and closed: marks it as a save in progress for
    // removeLeftovers.
    (void)::flock(fd, LOCK_EX);
    // Keeping the owner is only possible for the superuser; anyone else may still keep the group
    // when they belong to it. The mode comes after, as a change of owner may clear some of its
    // bits.
    if (replacing && (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
    int error = writeAll(fd, bytes);
    if (!error && ::fchmod(fd, replacing ? old.st_mode & 07777 : newFileMode()) != 0)
        error = errno;
    if (!error && ::fsync(fd) != 0)
        error = errno;
    if (!error && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error) {
        ::unlink(temporary.c_str());
        ::close(fd);
        return reasonOf(error);
    }
    // The content reached the disk with the fsync; closing can no longer lose it.
    ::close(fd);
    // The rename itself reaches the disk with the folder.
    syncFolder(folder);
    return std::nullopt;
}

}  // namespace tarvex
