// Saving a list to a file: the six lists' default names, titles and layouts, the two layouts
// byte for byte, and a write that replaces the file whole or leaves it as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/reporter.h"

namespace tarvex {

enum class SaveLayout {
    ByteText,        // one byte a character: the low eight bits of its UTF-16 unit
    CountedUnicode,  // 0xFF 0xFE 0xFF, the count of UTF-16 units, then the units (little-endian)
};

struct ListSaveSpec {
    std::string_view fileName;  // offered in the save dialog
    std::string_view title;     // of the save dialog
    SaveLayout layout;
};

namespace save_specs {
inline constexpr ListSaveSpec kShamsiLeapYears{
    "Persian Leap Years", "Tarvex-Save Persian Leap Years", SaveLayout::ByteText};
inline constexpr ListSaveSpec kQamariLeapYears{"Hijri Leap Years", "Tarvex-Save Hijri Leap Years",
                                               SaveLayout::ByteText};
inline constexpr ListSaveSpec kMiladiLeapYears{"Julian Leap Years", "Tarvex-Save Julian Leap Years",
                                               SaveLayout::ByteText};
inline constexpr ListSaveSpec kShamsiDates{"Persian Dates List", "Tarvex-Save Persian Dates List",
                                           SaveLayout::CountedUnicode};
inline constexpr ListSaveSpec kMiladiDates{"Gregorian(Miladi) Dates List",
                                           "Tarvex-Save Gregorian(Miladi) Dates List",
                                           SaveLayout::CountedUnicode};
inline constexpr ListSaveSpec kAllDates{"All Dates List", "Tarvex-Save All Dates List",
                                        SaveLayout::CountedUnicode};
}  // namespace save_specs

// The bytes of a list file: the lines (UTF-8), each followed by CR LF, in the layout.
std::string EncodeListFile(const std::vector<std::string>& lines, SaveLayout layout);

// Writes the bytes to a new file beside path and renames it over path, so that path holds the
// old content or the new one, never a part. Gives the reason when it failed.
std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes);

// The save dialog: asks for the file (it asks before an existing file is replaced) and gives
// its path, or nothing when the user cancels.
class SaveFileChooser {
  public:
    virtual ~SaveFileChooser() = default;
    virtual std::optional<std::string> chooseFile(const ListSaveSpec& spec) = 0;
};

// Asks for a file and writes the list into it; a failed write is reported. True when written.
bool SaveListToFile(const std::vector<std::string>& lines, const ListSaveSpec& spec,
                    SaveFileChooser& chooser, Reporter& reporter);

}  // namespace tarvex
