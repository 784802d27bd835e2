// Writing a file whole: afterwards the path holds its old content or the new one, never a part.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvex {

class FileWriter {
  public:
    virtual ~FileWriter() = default;
    // Gives the reason when the write failed.
    virtual std::optional<std::string> write(const std::string& path, std::string_view bytes) = 0;
};

}  // namespace tarvex
