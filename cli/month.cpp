// tarvex-cli month: the month window's page as a grid in a terminal, like cal: the model's header
// texts, the weekday line and the weeks, Saturday at the left in English and at the right in
// Persian.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calendar/range.h"
#include "calendar/rules.h"
#include "cli/cli.h"
#include "cli/language_option.h"
#include "cli/output.h"
#include "cli/user_events.h"
#include "commands/date_entry.h"
#include "month/month_model.h"
#include "tools/number_field.h"

namespace tarvex::cli {

namespace {

using month::kDaysInWeek;

constexpr int kMonthsInYear = 12;
// Every column is as wide as the English weekday heads ("Sat"), its text at the right, with one
// blank between columns.
constexpr std::size_t kColumnWidth = 3;
constexpr char kColumnGap = ' ';
// A left-to-right mark (U+200E), which takes no column. Most terminals show bytes in the order
// they come, so the Persian grid is written with Saturday last to stand at the right. A terminal
// that reorders right-to-left text would take the weekday line, all Persian letters, for a
// right-to-left run and turn it round over the day lines, which hold only digits; the mark at the
// line's start and after each initial keeps the line left to right and each initial alone.
constexpr std::string_view kLeftToRightMark = "\xE2\x80\x8E";
// The terminal's marks (SGR parameters): reverse video for today, as cal marks it; red for a
// Friday or a holiday, as the window paints them.
constexpr std::string_view kTodayStyle = "7";
constexpr std::string_view kRedStyle = "31";
constexpr std::string_view kStyleStart = "\x1B[";
constexpr std::string_view kStyleEnd = "\x1B[0m";

struct TerminalMarks {
    bool today = false;
    bool red = false;
};

// Marks only on a terminal, never in a pipe or a file; NO_COLOR (no-color.org) turns off the
// colour, not the reverse video, which is none.
TerminalMarks marksFor(const Streams& io) {
    if (!io.outIsTerminal)
        return {};
    const char* noColor = std::getenv("NO_COLOR");
    return {true, noColor == nullptr || *noColor == '\0'};
}

std::string styleOf(const month::CellView& cell, TerminalMarks marks) {
    std::string style;
    if (marks.today && cell.today)
        style = kTodayStyle;
    if (marks.red && cell.red) {
        if (!style.empty())
            style += ';';
        style += kRedStyle;
    }
    return style;
}

// The columns a text takes: one a character (the digits and initials of the grid), none for the
// bytes that continue a UTF-8 character.
std::size_t columnsOf(std::string_view text) {
    std::size_t columns = 0;
    for (const char c : text) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return columns;
}

struct Column {
    std::string_view text;
    std::string style;
};

// One line of the grid, the columns Saturday first; right to left puts Saturday at the right.
// Blanks after the last text are left off. The mark, if any, opens the line and follows each text.
std::string gridLine(const std::array<Column, kDaysInWeek>& columns, bool rightToLeft,
                     std::string_view mark = {}) {
    const auto at = [&](int position) -> const Column& {
        return columns[rightToLeft ? kDaysInWeek - 1 - position : position];
    };
    int shown = kDaysInWeek;
    while (shown > 0 && at(shown - 1).text.empty()) --shown;
    std::string line(mark);
    for (int position = 0; position < shown; ++position) {
        const Column& column = at(position);
        if (position > 0)
            line += kColumnGap;
        const std::size_t width = columnsOf(column.text);
        line.append(width < kColumnWidth ? kColumnWidth - width : 0, ' ');
        if (!column.style.empty()) {
            line += kStyleStart;
            line += column.style;
            line += 'm';
        }
        line += column.text;
        if (!column.style.empty())
            line += kStyleEnd;
        line += mark;
    }
    return line;
}

// A number from the command line, in ASCII, Persian or Arabic-Indic digits, within low..high.
std::optional<int> readNumber(std::string_view word, int low, int high) {
    const auto value = ReadIntegerField(Utf8ToUtf16(word));
    if (!value || *value < low || *value > high)
        return std::nullopt;
    return *value;
}

void appendMember(std::string& out, std::string_view name, std::string_view text, Digits digits) {
    out += '"';
    out += name;
    out += "\":\"";
    AppendText(out, text, digits, true);
    out += '"';
}

void appendStrings(std::string& out, std::span<const std::string> texts, Digits digits) {
    out += '[';
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            out += ',';
        out += '"';
        AppendText(out, texts[i], digits, true);
        out += '"';
    }
    out += ']';
}

// The month as one JSON object: the three header texts, the weekday heads from Saturday and the
// weeks, each the days of its seven columns from Saturday, empty outside the month.
std::string monthObject(const month::MonthView& view, int weeks, Digits digits) {
    std::string out = "{";
    appendMember(out, "title", view.title, digits);
    out += ',';
    appendMember(out, "miladi", view.miladiSpan, digits);
    out += ',';
    appendMember(out, "qamari", view.qamariSpan, digits);
    out += ",\"weekdays\":";
    appendStrings(out, view.weekdayHeads, digits);
    out += ",\"weeks\":[";
    for (int week = 0; week < weeks; ++week) {
        std::array<std::string, kDaysInWeek> days;
        for (int column = 0; column < kDaysInWeek; ++column) {
            const month::CellView& cell = view.cells[week * kDaysInWeek + column];
            if (cell.inMonth)
                days[column] = cell.shamsiDay;
        }
        if (week > 0)
            out += ',';
        appendStrings(out, days, digits);
    }
    out += "]}\n";
    return out;
}

}  // namespace

int RunMonth(const CommandLine& line, const Streams& io, const Moment& now) {
    const Args args = line.words;
    if (!args.empty() && args.size() != 2)
        return UsageError(io, "month takes YEAR and MONTH, or nothing for this month", line.name);
    std::optional<month::ShamsiMonth> asked;
    if (args.size() == 2) {
        const auto year = readNumber(args[0], cal::kFirstShamsiYear, cal::kLastShamsiYear);
        const auto number = readNumber(args[1], 1, kMonthsInYear);
        if (!year || !number)
            return UsageError(io, "month needs a YEAR from 1 to 4000 and a MONTH from 1 to 12",
                              line.name);
        asked = month::ShamsiMonth{*year, *number};
    }
    const std::optional<Language> language = ReadLanguageOption(line.langs);
    if (!language)
        return UsageError(io, "--lang needs a whole number", line.name);

    const month::ProgramEvents events = LoadEventsTellingProblems(io);
    // The model opens on today's month (the range's first or last month for a moment beyond it)
    // and moves to the one asked for, as the window's buttons move it.
    month::MonthModel model(cal::rulesInForce(), *language, events.index, LocalDay(now));
    if (asked) {
        const month::ShamsiMonth shown = model.page().month;
        model.moveMonths((asked->year - shown.year) * kMonthsInYear + (asked->month - shown.month));
    }
    const month::MonthView& view = model.view();
    const month::MonthPage& page = model.page();
    Output output(line, io);
    // The weeks that hold a day of the month: from the first, which holds its 1st, to the one of
    // its last day.
    const int lastCell = month::CellOfDay(page, page.firstDay.absolute) + page.length - 1;
    const int weeks = lastCell / kDaysInWeek + 1;
    if (output.json()) {
        output.raw(monthObject(view, weeks, output.digits()));
        return kExitOk;
    }
    const bool rightToLeft = !model.english();
    const TerminalMarks marks = marksFor(io);

    std::string out = output.text(view.title) + '\n' + output.text(view.miladiSpan) + '\n' +
                      output.text(view.qamariSpan) + '\n';
    std::array<Column, kDaysInWeek> columns;
    std::array<std::string, kDaysInWeek> texts;
    for (int column = 0; column < kDaysInWeek; ++column) {
        texts[column] = output.text(view.weekdayHeads[column]);
        columns[column] = {texts[column], {}};
    }
    out += gridLine(columns, rightToLeft, rightToLeft ? kLeftToRightMark : std::string_view());
    out += '\n';
    for (int week = 0; week < weeks; ++week) {
        for (int column = 0; column < kDaysInWeek; ++column) {
            const month::CellView& cell = view.cells[week * kDaysInWeek + column];
            texts[column] = cell.inMonth ? output.text(cell.shamsiDay) : std::string();
            columns[column] = cell.inMonth ? Column{texts[column], styleOf(cell, marks)} : Column{};
        }
        out += gridLine(columns, rightToLeft);
        out += '\n';
    }
    output.raw(out);
    return kExitOk;
}

}  // namespace tarvex::cli
