// A save's system calls with one fault planted: the chosen call fails with the chosen error the
// nth time it is made, and writes may come up short. Every other call is the system's, except
// that syncs do not wait for the disk.
#pragma once

#include <cerrno>
#include <cstdint>

#include "platform/file_calls.h"

namespace tarvex::test {

enum class FileCall : std::uint8_t {
    MakeTemporary,
    OpenAgain,
    ReadAt,
    WriteAt,
    Allocate,
    Truncate,
    ChangeMode,
    Sync,
    Rename,
    FreeSpace,
    SizeLimit,
    None,  // no fault
};

struct FilePlan {
    FileCall failing = FileCall::None;
    int failAt = 0;                // the call to fail: 0 the first of its kind, 1 the second, ...
    int error = ENOSPC;            // what it fails with
    std::size_t longestWrite = 0;  // 0: writes take every byte
    bool diskFull = false;         // the file system says no block is free
};

class FaultyFileCalls final : public FileCalls {
  public:
    explicit FaultyFileCalls(FilePlan plan) : plan_(plan) {}

    int makeTemporary(char* pattern, int flags) const override {
        return fails(FileCall::MakeTemporary) ? -1 : system_.makeTemporary(pattern, flags);
    }
    int openAgain(const char* path, int flags) const override {
        return fails(FileCall::OpenAgain) ? -1 : system_.openAgain(path, flags);
    }
    ssize_t readAt(int fd, void* bytes, std::size_t size, off_t offset) const override {
        return fails(FileCall::ReadAt) ? -1 : system_.readAt(fd, bytes, size, offset);
    }
    ssize_t writeAt(int fd, const void* bytes, std::size_t size, off_t offset) const override {
        if (fails(FileCall::WriteAt))
            return -1;
        if (plan_.longestWrite != 0 && size > plan_.longestWrite)
            size = plan_.longestWrite;
        return system_.writeAt(fd, bytes, size, offset);
    }
    int allocate(int fd, off_t offset, off_t length) const override {
        return fails(FileCall::Allocate) ? plan_.error : system_.allocate(fd, offset, length);
    }
    int truncate(int fd, off_t length) const override {
        return fails(FileCall::Truncate) ? -1 : system_.truncate(fd, length);
    }
    int changeMode(int fd, mode_t mode) const override {
        return fails(FileCall::ChangeMode) ? -1 : system_.changeMode(fd, mode);
    }
    int sync(int) const override { return fails(FileCall::Sync) ? -1 : 0; }
    int rename(const char* from, const char* to) const override {
        return fails(FileCall::Rename) ? -1 : system_.rename(from, to);
    }
    int freeSpace(int fd, struct statvfs* space) const override {
        if (fails(FileCall::FreeSpace) || system_.freeSpace(fd, space) != 0)
            return -1;
        if (plan_.diskFull)
            space->f_bfree = space->f_bavail = 0;
        return 0;
    }
    int sizeLimit(rlimit* limit) const override {
        return fails(FileCall::SizeLimit) ? -1 : system_.sizeLimit(limit);
    }

    // Whether the planted fault was met.
    bool struck() const { return struck_; }

  private:
    bool fails(FileCall call) const {
        if (call != plan_.failing || seen_++ != plan_.failAt)
            return false;
        struck_ = true;
        errno = plan_.error;
        return true;
    }

    FilePlan plan_;
    const FileCalls& system_ = SystemFileCalls();
    mutable int seen_ = 0;
    mutable bool struck_ = false;
};

}  // namespace tarvex::test
