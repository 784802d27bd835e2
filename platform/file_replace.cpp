// The careful save over POSIX calls. The path is opened through the kernel, which follows its
// links under its own rules (a link planted in a shared sticky folder is not followed, every
// folder on the way is checked), and the save then works on the file that was opened: its real
// path read from the descriptor, its kind and permissions taken from the descriptor too. The
// temporary file is locked while it is written, so that another save can tell a leftover from a
// save in progress.
#include "platform/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/file_calls.h"

namespace tarvex {

namespace {

constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kNewFolderMode = 0777;
constexpr std::string_view kTemporaryMark = ".tvx";
constexpr std::string_view kRandomPart = "XXXXXX";  // filled in by mkostemp
// FNV-1a, 32 bits: a short fixed tag for a file name of any length.
constexpr std::uint32_t kHashStart = 2166136261u;
constexpr std::uint32_t kHashPrime = 16777619u;

class SystemCalls final : public FileCalls {
  public:
    int makeTemporary(char* pattern, int flags) const override {
        return ::mkostemp(pattern, flags);
    }
    int openAgain(const char* path, int flags) const override { return ::open(path, flags); }
    ssize_t readAt(int fd, void* bytes, std::size_t size, off_t offset) const override {
        return ::pread(fd, bytes, size, offset);
    }
    ssize_t writeAt(int fd, const void* bytes, std::size_t size, off_t offset) const override {
        return ::pwrite(fd, bytes, size, offset);
    }
    int allocate(int fd, off_t offset, off_t length) const override {
        return ::posix_fallocate(fd, offset, length);
    }
    int truncate(int fd, off_t length) const override { return ::ftruncate(fd, length); }
    int changeMode(int fd, mode_t mode) const override { return ::fchmod(fd, mode); }
    int sync(int fd) const override { return ::fsync(fd); }
    int rename(const char* from, const char* to) const override { return ::rename(from, to); }
    int freeSpace(int fd, struct statvfs* space) const override { return ::fstatvfs(fd, space); }
    int sizeLimit(rlimit* limit) const override { return ::getrlimit(RLIMIT_FSIZE, limit); }
};

// A descriptor closed when it goes.
class Descriptor {
  public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now and gives the error of the close, if any.
    int close() {
        const int fd = fd_;
        fd_ = -1;
        return fd >= 0 && ::close(fd) != 0 ? errno : 0;
    }

  private:
    int fd_ = -1;
};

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

// The name through which the file behind a descriptor is reached again, with every check the
// kernel makes on an open.
std::string reopenPath(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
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

// Writes the bytes at the start of the file, however short each write comes; 0 or the error.
int writeAll(const FileCalls& calls, int fd, std::string_view bytes) {
    off_t offset = 0;
    while (!bytes.empty()) {
        const ssize_t written = calls.writeAt(fd, bytes.data(), bytes.size(), offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return EIO;  // a write that makes no progress would never end
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return 0;
}

// The file's first size bytes; 0 or the error.
int readAll(const FileCalls& calls, int fd, off_t size, std::string& bytes) {
    bytes.assign(static_cast<std::size_t>(size), '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t read =
            calls.readAt(fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return errno;
        if (read == 0)
            return EIO;  // the file shrank under the save
        got += static_cast<std::size_t>(read);
    }
    return 0;
}

mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return kNewFileMode & ~mask;
}

void syncFolder(const FileCalls& calls, const std::string& folder) {
    const Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0)
        (void)calls.sync(fd.get());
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
        const Descriptor fd(
            ::openat(folderFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (fd.get() < 0)
            continue;
        struct stat status;
        if (::fstat(fd.get(), &status) == 0 && S_ISREG(status.st_mode) &&
            ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) {
            ::unlinkat(folderFd, entry->d_name, 0);
        }
    }
    ::closedir(listing);
}

// Whether the new length fits under the size limit and, beyond the old length, in the free
// space; 0 or the error that writing would meet half way.
int roomFor(const FileCalls& calls, int fd, off_t oldSize, off_t newSize) {
    rlimit limit;
    if (calls.sizeLimit(&limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        static_cast<rlim_t>(newSize) > limit.rlim_cur)
        return EFBIG;
    if (newSize <= oldSize)
        return 0;
    struct statvfs space;
    // Where the file system cannot say, taking the room below is the only check.
    if (calls.freeSpace(fd, &space) != 0 || space.f_frsize == 0)
        return 0;
    // The superuser may use the blocks kept back from everyone else.
    const auto blocks = ::geteuid() == 0 ? space.f_bfree : space.f_bavail;
    const auto needed = static_cast<std::uint64_t>(newSize - oldSize);
    if (blocks < (needed + space.f_frsize - 1) / space.f_frsize)
        return ENOSPC;
    return 0;
}

// Writes the bytes into the opened file itself, keeping its inode and so every name, mode and
// owner. Room is checked and taken before the first byte changes; should a write fail after
// that all the same, the old bytes are put back.
std::optional<std::string> writeInPlace(const FileCalls& calls, int opened,
                                        std::string_view bytes) {
    const std::string again = reopenPath(opened);
    // Read too where the user may, so that the old bytes can be put back.
    Descriptor fd(calls.openAgain(again.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    const bool readable = fd.get() >= 0;
    if (!readable && errno == EACCES)
        fd = Descriptor(
            calls.openAgain(again.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        return reasonOf(errno);
    struct stat status;
    if (::fstat(fd.get(), &status) != 0)
        return reasonOf(errno);
    if (!S_ISREG(status.st_mode))
        return refusalOf(status.st_mode);
    const off_t oldSize = status.st_size;
    const auto newSize = static_cast<off_t>(bytes.size());
    if (const int error = roomFor(calls, fd.get(), oldSize, newSize))
        return reasonOf(error);
    std::string old;
    if (readable) {
        if (const int error = readAll(calls, fd.get(), oldSize, old))
            return reasonOf(error);
    }
    if (newSize > oldSize) {
        if (const int error = calls.allocate(fd.get(), 0, newSize)) {
            (void)calls.truncate(fd.get(), oldSize);
            return reasonOf(error);
        }
    }
    int error = writeAll(calls, fd.get(), bytes);
    if (!error && calls.truncate(fd.get(), newSize) != 0)
        error = errno;
    if (!error && calls.sync(fd.get()) != 0)
        error = errno;
    if (error && readable) {
        // Put back what was there; only a second failure now can leave a part.
        if (writeAll(calls, fd.get(), old) == 0 && calls.truncate(fd.get(), oldSize) == 0)
            (void)calls.sync(fd.get());
    }
    if (const int closing = fd.close(); closing && !error)
        error = closing;
    return error ? std::optional(reasonOf(error)) : std::nullopt;
}

// What a save writes to: the file the kernel reached through the path, or where a new one goes.
struct Target {
    std::string path;   // the real path of the file, or the path as given for a new one
    Descriptor opened;  // the file the kernel reached, or nothing for a new one
    struct stat old {};
    bool existed = false;  // a file was there before the save
    bool made = false;     // the save made an empty file where a link pointed at nothing
};

// The path of the file behind the descriptor as the kernel reached it; 0 or the error.
int realPathOf(int fd, const struct stat& status, std::string& path) {
    if (status.st_nlink == 0)
        return ENOENT;  // removed since it was opened
    char found[PATH_MAX];
    const ssize_t length = ::readlink(reopenPath(fd).c_str(), found, sizeof found);
    if (length < 0)
        return errno;
    if (static_cast<std::size_t>(length) >= sizeof found)
        return ENAMETOOLONG;
    path.assign(found, static_cast<std::size_t>(length));
    return 0;
}

// Opens the path through the kernel: 0, or the error that stopped it.
int openTarget(const std::string& path, MissingFolders folders, Target& target) {
    target.opened = Descriptor(::open(path.c_str(), O_PATH | O_CLOEXEC));
    if (target.opened.get() < 0) {
        if (errno != ENOENT)
            return errno;
        struct stat link;
        if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
            target.path = path;
            return folders == MissingFolders::Make ? makeFolders(folderOf(path)) : 0;
        }
        // A link to a file not yet there names where the file goes; the kernel makes it there,
        // under its rules for links.
        target.opened = Descriptor(::open(
            path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, kNewFileMode));
        if (target.opened.get() < 0)
            return errno;
        target.made = true;
    }
    if (::fstat(target.opened.get(), &target.old) != 0)
        return errno;
    target.existed = !target.made;
    return realPathOf(target.opened.get(), target.old, target.path);
}

std::optional<std::string> replace(const std::string& path, std::string_view bytes,
                                   MissingFolders folders, const FileCalls& calls, Target& target) {
    if (const int error = openTarget(path, folders, target))
        return reasonOf(error);
    const bool existed = target.existed;
    if (existed && !S_ISREG(target.old.st_mode))
        return refusalOf(target.old.st_mode);
    // The file's own protection holds, as it does for the shell's ">>": a rename over it would
    // only ask the folder.
    if (existed &&
        ::faccessat(AT_FDCWD, reopenPath(target.opened.get()).c_str(), W_OK, AT_EACCESS) != 0)
        return reasonOf(errno);
    // A rename would split the names of a file with other hard links, leaving them on the old
    // content: the file itself is written.
    if (existed && target.old.st_nlink > 1)
        return writeInPlace(calls, target.opened.get(), bytes);

    const std::string folder = folderOf(target.path);
    const std::string prefix = TemporaryNamePrefix(nameOf(target.path));
    removeLeftovers(folder, prefix);
    std::string temporary = folder + "/" + prefix + std::string(kRandomPart);
    Descriptor fd(calls.makeTemporary(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        // A file the user may write in a folder they may not: written in place.
        const int error = errno;
        if (existed && (error == EACCES || error == EPERM))
            return writeInPlace(calls, target.opened.get(), bytes);
        return reasonOf(error);
    }
    // Held until the file is renamed and closed: marks it as a save in progress for
    // removeLeftovers.
    (void)::flock(fd.get(), LOCK_EX);
    // Keeping the owner is only possible for the superuser; anyone else may still keep the group
    // when they belong to it. The mode comes after, as a change of owner may clear some of its
    // bits.
    const struct stat& old = target.old;
    if (existed && (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) &&
        ::fchown(fd.get(), old.st_uid, old.st_gid) != 0) {
        // Where the group cannot be kept either, the file takes the user's own; the save goes
        // on. (A (void) cast does not quiet the unused-result warning of a fortified build.)
        [[maybe_unused]] const bool groupKept =
            ::fchown(fd.get(), static_cast<uid_t>(-1), old.st_gid) == 0;
    }
    int error = writeAll(calls, fd.get(), bytes);
    if (!error && calls.changeMode(fd.get(), existed ? old.st_mode & 07777 : newFileMode()) != 0)
        error = errno;
    if (!error && calls.sync(fd.get()) != 0)
        error = errno;
    if (!error && calls.rename(temporary.c_str(), target.path.c_str()) != 0)
        error = errno;
    if (error) {
        ::unlink(temporary.c_str());
        return reasonOf(error);
    }
    // The content reached the disk with the fsync; closing can no longer lose it.
    fd.close();
    target.made = false;  // the new content stands where the link points
    // The rename itself reaches the disk with the folder.
    syncFolder(calls, folder);
    return std::nullopt;
}

}  // namespace

const FileCalls& SystemFileCalls() {
    static const SystemCalls calls;
    return calls;
}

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
                                               MissingFolders folders, const FileCalls& calls) {
    Target target;
    std::optional<std::string> failure = replace(path, bytes, folders, calls, target);
    // A failed save leaves nothing behind, not even the empty file it made for a link.
    if (failure && target.made)
        ::unlink(target.path.c_str());
    return failure;
}

std::optional<std::string> ReplaceFileContents(const std::string& path, std::string_view bytes,
                                               MissingFolders folders) {
    return ReplaceFileContents(path, bytes, folders, SystemFileCalls());
}

}  // namespace tarvex
