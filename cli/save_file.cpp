// The bytes tarvex-cli saves and the write that puts them in place.
#include "cli/save_file.h"

#include "lists/list_texts.h"
#include "platform/atomic_file_writer.h"

namespace tarvex::cli {

namespace {

constexpr std::string_view kUtf8 = "utf-8";

}  // namespace

// With no --save-encoding the window's layout is used, even without --save. A value is accepted
// only when it is exactly "utf-8" and --save is also given; anything else yields nullopt, which
// the caller reports as a usage problem.
std::optional<SaveEncoding> SaveEncodingOf(const CommandLine& line) {
    if (!line.saveEncoding)
        return SaveEncoding::AsTheWindow;
    if (*line.saveEncoding != kUtf8 || !line.save)
        return std::nullopt;
    return SaveEncoding::Utf8;
}

std::string ListFileBytes(const std::vector<std::string>& lines, SaveLayout layout,
                          SaveEncoding encoding) {
    if (encoding == SaveEncoding::AsTheWindow)
        return EncodeListFile(lines, layout);
    // The UTF-8 file ends every line with LF, the last one too, and layout plays no part; an empty
    // list gives an empty file.
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += '\n';
    }
    return bytes;
}

int SaveWhole(const Streams& io, std::string_view path, const std::string& bytes) {
    // The failure text, if any, becomes the third line of the refusal, after the save-failed
    // message and the path.
    if (const auto failure = WriteFileAtomically(std::string(path), bytes)) {
        return Refuse(
            io, std::string(list_texts::kSaveFailed) + "\n" + std::string(path) + "\n" + *failure);
    }
    return kExitOk;
}

}  // namespace tarvex::cli
