// The system calls through which a save changes what is on disk, behind one seam, so that a
// test can make any of them fail or come up short at any point of a save.
#pragma once

#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/types.h>

#include <cstddef>

namespace tarvex {

// Each call has the system call's own contract: -1 with errno set on failure, except
// allocate, which gives the error number as posix_fallocate does.
class FileCalls {
  public:
    virtual ~FileCalls() = default;
    virtual int makeTemporary(char* pattern, int flags) const = 0;
    virtual int openAgain(const char* path, int flags) const = 0;
    virtual ssize_t readAt(int fd, void* bytes, std::size_t size, off_t offset) const = 0;
    virtual ssize_t writeAt(int fd, const void* bytes, std::size_t size, off_t offset) const = 0;
    virtual int allocate(int fd, off_t offset, off_t length) const = 0;
    virtual int truncate(int fd, off_t length) const = 0;
    virtual int changeMode(int fd, mode_t mode) const = 0;
    virtual int sync(int fd) const = 0;
    virtual int rename(const char* from, const char* to) const = 0;
    virtual int freeSpace(int fd, struct statvfs* space) const = 0;
    virtual int sizeLimit(rlimit* limit) const = 0;
};

// The calls as the system makes them.
const FileCalls& SystemFileCalls();

}  // namespace tarvex
