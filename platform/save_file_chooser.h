// The save dialog as the list windows ask for it: it offers a file name under its own title, asks
// before an existing file is replaced, and gives the path chosen, or nothing when the user
// cancels. Tests hand in a chooser that answers from a script.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvex {

struct SaveRequest {
    std::string_view fileName;  // offered in the dialog
    std::string_view title;     // of the dialog
};

class SaveFileChooser {
  public:
    virtual ~SaveFileChooser() = default;
    virtual std::optional<std::string> chooseFile(const SaveRequest& request) = 0;
};

}  // namespace tarvex
