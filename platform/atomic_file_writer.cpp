// The all-or-nothing write over POSIX calls.
#include "platform/atomic_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tarvex {

namespace {

std::string reasonOf(int error) {
    return std::strerror(error);
}

}  // namespace

std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes) {
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return reasonOf(errno);
    // A replaced file keeps its permissions; a new one gets the usual ones for the user's umask.
    struct stat existing;
    mode_t mode = 0;
    if (::stat(path.c_str(), &existing) == 0) {
        mode = existing.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    std::optional<std::string> failure;
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0 && !failure) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno != EINTR)
                failure = reasonOf(errno);
            continue;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (!failure && ::fchmod(fd, mode) != 0)
        failure = reasonOf(errno);
    if (!failure && ::fsync(fd) != 0)
        failure = reasonOf(errno);
    if (::close(fd) != 0 && !failure)
        failure = reasonOf(errno);
    if (!failure && ::rename(temporary.c_str(), path.c_str()) != 0)
        failure = reasonOf(errno);
    if (failure)
        ::unlink(temporary.c_str());
    return failure;
}

}  // namespace tarvex
