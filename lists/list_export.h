// Saving a list to a file: the six lists' default names, titles and layouts, the two layouts
// byte for byte, and the save through the chooser and the file writer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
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

// Asks for a file and writes the list into it whole; a failed write is reported. True when
// written.
bool SaveListToFile(const std::vector<std::string>& lines, const ListFileDefaults& defaults,
                    SaveFileChooser& chooser, FileWriter& files, Reporter& reporter);

}  // namespace tarvex
