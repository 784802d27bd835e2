// How a command writes its lines on standard output: tab-separated fields or one JSON object a
// line, digits as written, Latin or Persian, and dates as written or by --format. Every command
// writes through one Output, so these choices are made in this one place; a --save file never
// passes through it.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"
#include "cli/date_format.h"

namespace tarvex::cli {

enum class Digits {
    AsWritten,  // no --digits: each text keeps the digits the program writes it with
    Latin,      // Persian and Arabic-Indic digits written as 0..9
    Persian,    // 0..9 written as U+06F0..U+06F9
};

// A field of a line: its JSON member name, its text, and for a date the calendar it is of, so
// that --format can write it.
struct Field {
    std::string_view name;
    std::string_view text;
    std::optional<Calendar> date = std::nullopt;
};

// The problem with a command line's --digits or --format, if any (said as a usage error).
std::optional<std::string> OutputOptionsProblem(const CommandLine& line);

// Appends text with its digits written as digits asks; with json, escaped as the inside of a JSON
// string (quotes, backslash and control characters; UTF-8 kept, a byte that is not UTF-8 written
// as U+FFFD).
void AppendText(std::string& out, std::string_view text, Digits digits, bool json);

// The fields of a line the windows lay out in columns padded with blanks: the texts between runs
// of two or more blanks, without the blanks at either end.
std::vector<std::string_view> PaddedFields(std::string_view line);

class Output {
  public:
    // Reads --json, --digits and --format of a command line that OutputOptionsProblem passed;
    // weekday names of formatted dates are English when english is set.
    Output(const CommandLine& line, const Streams& io, bool english = false);
    ~Output() { flush(); }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    bool json() const { return json_; }
    Digits digits() const { return digits_; }
    const std::optional<DateFormat>& format() const { return format_; }

    // One line: the fields' texts separated by tabs, or a JSON object of their names.
    void record(std::initializer_list<Field> fields) {
        record(std::span(fields.begin(), fields.size()));
    }
    void record(std::span<const Field> fields);
    // The same appended to out, line end included.
    void appendRecord(std::string& out, std::span<const Field> fields);
    // A line of one text, for the lines that have no fields: in JSON its member is "line".
    void line(std::string_view text);
    // A line already made (a JSON object, a grid line), written as it is.
    void raw(std::string_view line);
    // The text with its digits as asked.
    std::string text(std::string_view text) const;

    // Writes what is kept; the lines go out in blocks.
    void flush();

  private:
    std::FILE* stream_;
    bool json_;
    Digits digits_ = Digits::AsWritten;
    std::optional<DateFormat> format_;
    bool english_;
    std::string pending_;
    // The most fields a line has (cross has seven), and their formatted dates.
    static constexpr std::size_t kMostFields = 16;
    std::array<std::string, kMostFields> formatted_;
};

}  // namespace tarvex::cli
