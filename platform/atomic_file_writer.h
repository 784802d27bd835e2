// The file writer over POSIX: the bytes go to a new file beside the path, which is flushed to the
// disk and renamed over the path.
#pragma once

#include "platform/file_writer.h"

namespace tarvex {

// Writes the bytes to a new file beside path and renames it over path, so that path holds the
// old content or the new one, never a part. Gives the reason when it failed.
std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes);

class AtomicFileWriter final : public FileWriter {
  public:
    std::optional<std::string> write(const std::string& path, std::string_view bytes) override {
        return WriteFileAtomically(path, bytes);
    }
};

}  // namespace tarvex
