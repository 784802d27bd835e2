// The settings file's text read and edited in place: sections and keys found as the classic
// profile functions find them, a write that changes one value and leaves every other byte alone.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvex::ini {

// The value of the key in the section, trimmed of blanks, as UTF-8; nothing when the file has
// no such key. Names match without regard to ASCII case; the first matching section and, in it,
// the first matching key count. Lines are cut at LF (a CR before it is dropped); a section line
// is "[name]", a key line "key=value" to the end of the line (no quoting, no continuation, no
// escapes); any other line is skipped. A file starting with FF FE or FE FF is read as UTF-16 in
// that byte order, one starting with EF BB BF as bytes after that mark.
std::optional<std::string> ReadValue(std::string_view file, std::string_view section,
                                     std::string_view key);

// The file with the key's value set to the text (less the blanks at its ends, which reading
// drops): the value on the key's line replaced, or the key added at the end of its section, or
// a new section added before the first section whose name sorts after it (at the end when none
// does), in the file's own encoding and line ending. Every other byte stays as it was. Nothing
// when the file cannot take the value without harm: a name that is empty, has blanks at its ends
// or a character that would end it early, a value with a line break, a UTF-16 file cut in the
// middle of a unit, text that is not UTF-8 for a UTF-16 file.
std::optional<std::string> WriteValue(std::string_view file, std::string_view section,
                                      std::string_view key, std::string_view value);

// ReadValue and WriteValue go through the whole file at every call: they are the rules written
// out plainly. The program reads and writes through ValueScan and WriteValues, which give the same
// answers and the same bytes from one pass over the file for all the keys an operation reads or
// writes.

// A key in its section.
struct KeyName {
    std::string_view section;
    std::string_view key;
};

// The values of the keys named, read in one pass over the file's bytes handed over in pieces;
// each as ReadValue gives it. Nothing of the file is kept but those values, so that a huge file
// is never held whole.
class ValueScan {
  public:
    // The names' texts must outlive the scan.
    explicit ValueScan(std::span<const KeyName> names);
    ~ValueScan();
    ValueScan(const ValueScan&) = delete;
    ValueScan& operator=(const ValueScan&) = delete;

    // The file's next bytes.
    void feed(std::string_view bytes);
    // Once all the bytes are in: the values in the order of the names.
    std::vector<std::optional<std::string>> values();

  private:
    struct State;
    std::unique_ptr<State> state_;
};

// One value to write: the key in its section, and the text.
struct Edit {
    std::string_view section;
    std::string_view key;
    std::string_view value;
};

// The file with the edits made one after another, each as WriteValue makes it on what the edits
// before it left, the bytes changed in place; an edit that WriteValue refuses is left out and the
// others still go in. Nothing when no edit goes in or they leave every byte as it was.
std::optional<std::string> WriteValues(std::string file, std::span<const Edit> edits);

}  // namespace tarvex::ini
