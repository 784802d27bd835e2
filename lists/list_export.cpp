// The list file layouts and the save of a list.
#include "lists/list_export.h"

#include <cstdint>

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

SaveOutcome SaveList(const std::vector<std::string>& lines, const ListFileDefaults& defaults,
                     SaveFileChooser& chooser, FileWriter& files, Reporter& reporter) {
    const std::optional<std::string> path = chooser.chooseFile({defaults.fileName, defaults.title});
    if (!path)
        return SaveOutcome::NoFileChosen;
    const auto failure = files.write(*path, EncodeListFile(lines, defaults.layout));
    if (failure) {
        reporter.report(std::string(list_texts::kSaveFailed) + "\n" + *path + "\n" + *failure);
        return SaveOutcome::Refused;
    }
    return SaveOutcome::Written;
}

bool SaveListToFile(const std::vector<std::string>& lines, const ListFileDefaults& defaults,
                    SaveFileChooser& chooser, FileWriter& files, Reporter& reporter) {
    return SaveList(lines, defaults, chooser, files, reporter) == SaveOutcome::Written;
}

}  // namespace tarvex
