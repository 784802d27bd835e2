// The file writer of the list saves: the program's careful save, which fails rather than make
// a missing folder.
#pragma once

#include "platform/file_replace.h"
#include "platform/file_writer.h"

namespace tarvex {

// Puts the bytes in place of the file at path (ReplaceFileContents). Gives the reason when it
// failed.
inline std::optional<std::string> WriteFileAtomically(const std::string& path,
                                                      std::string_view bytes) {
    return ReplaceFileContents(path, bytes, MissingFolders::Refuse);
}

class AtomicFileWriter final : public FileWriter {
  public:
    std::optional<std::string> write(const std::string& path, std::string_view bytes) override {
        return WriteFileAtomically(path, bytes);
    }
};

}  // namespace tarvex
