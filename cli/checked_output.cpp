// The checked standard output over a stdio cookie stream, so that every writer of the commands
// is checked without knowing it.
#include "cli/checked_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "cli/cli.h"

namespace tarvex::cli {

namespace {

// A write that fails ends the program at once: a command has nothing to undo, and a filter fed
// without end must not go on reading after its output is gone.
[[noreturn]] void endOnFailure(int error) {
    if (error == EPIPE)
        std::_Exit(kExitBrokenPipe);
    std::fprintf(stderr, "tarvex-cli: cannot write to standard output: %s\n", std::strerror(error));
    std::fflush(stderr);
    std::_Exit(kExitOutputFailed);
}

int fdOf(void* cookie) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(cookie));
}

ssize_t writeChecked(void* cookie, const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t written = ::write(fdOf(cookie), data + done, size - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            endOnFailure(errno);
        done += static_cast<std::size_t>(written);
    }
    return static_cast<ssize_t>(size);
}

int closeChecked(void* cookie) {
    if (::close(fdOf(cookie)) != 0 && errno != EINTR)
        endOnFailure(errno);
    return 0;
}

}  // namespace

std::FILE* OpenCheckedOutput(int fd) {
    const cookie_io_functions_t functions{nullptr, writeChecked, nullptr, closeChecked};
    std::FILE* stream =
        ::fopencookie(reinterpret_cast<void*>(static_cast<std::intptr_t>(fd)), "w", functions);
    if (!stream)
        endOnFailure(errno);
    std::setvbuf(stream, nullptr, ::isatty(fd) ? _IOLBF : _IOFBF, BUFSIZ);
    return stream;
}

void CloseCheckedOutput(std::FILE* stream) {
    std::fclose(stream);
}

}  // namespace tarvex::cli
