// Saving a list to a file: the six lists' default names, titles and layouts, the two layouts
// byte for byte, the save through the chooser and the file writer, and the lines a window saves.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calendar/reporter.h"
// tarvex-cli saves a list with WriteFileAtomically itself.
#include "platform/file_writer.h"
#include "platform/save_file_chooser.h"

namespace tarvex {

enum class SaveLayout {
    ByteText,        // one byte a character: the low eight bits of its UTF-16 unit
    CountedUnicode,  // 0xFF 0xFE 0xFF, the count of UTF-16 units, then the units (little-endian)
};

struct ListFileDefaults {
    std::string_view fileName;  // offered in the save dialog
    std::string_view title;     // of the save dialog
    SaveLayout layout;
};

namespace list_files {
inline constexpr ListFileDefaults kShamsiLeapYears{
    "Persian Leap Years", "Tarvex-Save Persian Leap Years", SaveLayout::ByteText};
inline constexpr ListFileDefaults kQamariLeapYears{
    "Hijri Leap Years", "Tarvex-Save Hijri Leap Years", SaveLayout::ByteText};
inline constexpr ListFileDefaults kMiladiLeapYears{
    "Julian Leap Years", "Tarvex-Save Julian Leap Years", SaveLayout::ByteText};
inline constexpr ListFileDefaults kShamsiDates{
    "Persian Dates List", "Tarvex-Save Persian Dates List", SaveLayout::CountedUnicode};
inline constexpr ListFileDefaults kMiladiDates{"Gregorian(Miladi) Dates List",
                                               "Tarvex-Save Gregorian(Miladi) Dates List",
                                               SaveLayout::CountedUnicode};
inline constexpr ListFileDefaults kAllDates{"All Dates List", "Tarvex-Save All Dates List",
                                            SaveLayout::CountedUnicode};
}  // namespace list_files

// The bytes of a list file: the lines (UTF-8), each followed by CR LF, in the layout.
std::string EncodeListFile(const std::vector<std::string>& lines, SaveLayout layout);

enum class SaveOutcome {
    NoFileChosen,  // the chooser was cancelled; nothing was written
    Written,
    Refused,  // the write failed and was reported; the file is as it was
};

// Asks for a file and writes the list into it whole; a failed write is reported.
SaveOutcome SaveList(const std::vector<std::string>& lines, const ListFileDefaults& defaults,
                     SaveFileChooser& chooser, FileWriter& files, Reporter& reporter);
// The same, true when written.
bool SaveListToFile(const std::vector<std::string>& lines, const ListFileDefaults& defaults,
                    SaveFileChooser& chooser, FileWriter& files, Reporter& reporter);

// A list window's lines as its model made them: the window shows them and its save writes
// exactly them, as tarvex-cli writes the same model's lines. A window whose build is refused
// leaves them as they were.
class SavableList {
  public:
    explicit SavableList(const ListFileDefaults& defaults, std::vector<std::string> lines = {})
        : defaults_(defaults), lines_(std::move(lines)) {}

    const std::vector<std::string>& lines() const { return lines_; }
    void replace(std::vector<std::string> lines) { lines_ = std::move(lines); }

    SaveOutcome save(SaveFileChooser& chooser, FileWriter& files, Reporter& reporter) const {
        return SaveList(lines_, defaults_, chooser, files, reporter);
    }

  private:
    ListFileDefaults defaults_;
    std::vector<std::string> lines_;
};

}  // namespace tarvex
