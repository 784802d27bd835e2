// The list file layouts and the all-or-nothing write.
#include "lists/list_export.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "commands/date_entry.h"
#include "lists/list_texts.h"

namespace tarvex {

namespace {

constexpr std::u16string_view kLineEnd = u"\r\n";
constexpr std::size_t kOneByteCountLimit = 254;
constexpr std::size_t kTwoByteCountLimit = 65533;

void putLittleEndian(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::u16string listText(const std::vector<std::string>& lines) {
    std::u16string text;
    for (const std::string& line : lines) {
        text += Utf8ToUtf16(line);
        text += kLineEnd;
    }
    return text;
}

std::string reasonOf(int error) {
    return std::strerror(error);
}

}  // namespace

std::string EncodeListFile(const std::vector<std::string>& lines, SaveLayout layout) {
    const std::u16string text = listText(lines);
    std::string bytes;
    if (layout == SaveLayout::ByteText) {
        bytes.reserve(text.size());
        for (char16_t unit : text) bytes += static_cast<char>(unit & 0xFF);
        return bytes;
    }
    const std::size_t n = text.size();
    bytes.reserve(2 * n + 16);
    bytes += "\xFF\xFE\xFF";
    if (n <= kOneByteCountLimit) {
        putLittleEndian(bytes, n, 1);
    } else if (n <= kTwoByteCountLimit) {
        bytes += '\xFF';
        putLittleEndian(bytes, n, 2);
    } else {
        bytes += "\xFF\xFF\xFF";
        putLittleEndian(bytes, n, 4);
    }
    for (char16_t unit : text) putLittleEndian(bytes, unit, 2);
    return bytes;
}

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

bool SaveListToFile(const std::vector<std::string>& lines, const ListSaveSpec& spec,
                    SaveFileChooser& chooser, Reporter& reporter) {
    const std::optional<std::string> path = chooser.chooseFile(spec);
    if (!path)
        return false;
    const auto failure = WriteFileAtomically(*path, EncodeListFile(lines, spec.layout));
    if (failure) {
        reporter.report(std::string(list_texts::kSaveFailed) + "\n" + *path + "\n" + *failure);
        return false;
    }
    return true;
}

}  // namespace tarvex
