// Makes the engine's table of Iran's announced Qamari months at build time from
// scripts/generate/data/iran_hijri_months.tsv: each month's start as its shift in days from the
// tabular calendar's start of the same month. Usage: iran_hijri_months TSV HEADER.
//
// A line that is not a month after the one before it, 29 or 30 days after its start, stops the
// build with the line's number and what is wrong; the header is then left as it was.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/miladi_rule.h"
#include "calendar/qamari_cycle.h"
#include "calendar/qamari_shifted.h"

namespace {

namespace cal = tarvex::cal;

// The columns the table is made from; the source and note columns after them are for readers.
constexpr std::string_view kHeader = "hijri_year\tmonth\tgregorian_day1";
constexpr int kMonthsPerLine = 12;
constexpr std::int64_t kShortMonth = 29;
constexpr std::int64_t kLongMonth = 30;
// The engine finds a day's month one month either side of the tabular one at most.
constexpr std::int64_t kLargestShift = cal::kLargestMonthShift;

struct Month {
    std::int64_t year;
    std::int64_t month;
    std::int64_t start;  // absolute day of its first day
};

std::optional<std::int64_t> readNumber(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// YYYY-MM-DD of a Miladi day that exists.
std::optional<std::int64_t> readMiladi(std::string_view text) {
    constexpr std::size_t kLength = 10;
    if (text.size() != kLength || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto year = readNumber(text.substr(0, 4));
    const auto month = readNumber(text.substr(5, 2));
    const auto day = readNumber(text.substr(8, 2));
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 ||
        *day > cal::miladiMonthLength(*year, static_cast<int>(*month))) {
        return std::nullopt;
    }
    return cal::daysFromMiladi(*year, *month, *day);
}

// The first three tab-separated fields of a line.
std::optional<Month> readLine(std::string_view line) {
    std::string_view fields[3];
    for (std::string_view& field : fields) {
        const std::size_t tab = line.find('\t');
        field = line.substr(0, tab);
        line = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
    }
    const auto year = readNumber(fields[0]);
    const auto month = readNumber(fields[1]);
    const auto start = readMiladi(fields[2]);
    if (!year || *year < 1 || !month || *month < 1 || *month > 12 || !start)
        return std::nullopt;
    return Month{*year, *month, *start};
}

std::string name(std::int64_t year, std::int64_t month) {
    return std::to_string(year) + '/' + std::to_string(month);
}

// The months of the file in order, or the first fault as "FILE:LINE: what".
struct Reading {
    std::vector<Month> months;
    std::string fault;
};

Reading readMonths(const char* path) {
    Reading r;
    std::ifstream file(path);
    if (!file) {
        r.fault = std::string(path) + ": cannot be read";
        return r;
    }
    std::string line;
    int number = 0;
    const auto fault = [&](const std::string& what) {
        r.fault = std::string(path) + ':' + std::to_string(number) + ": " + what;
        return r;
    };
    while (std::getline(file, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (number == 1) {
            if (!line.starts_with(kHeader))
                return fault(
                    "the first line must be the header: hijri_year, month and "
                    "gregorian_day1, separated by tabs");
            continue;
        }
        const auto month = readLine(line);
        if (!month)
            return fault(
                "not a month: YEAR, MONTH (1 to 12) and a Miladi YYYY-MM-DD, "
                "separated by tabs, are needed");
        if (!r.months.empty()) {
            const Month& before = r.months.back();
            const std::int64_t year = before.month == 12 ? before.year + 1 : before.year;
            const std::int64_t next = before.month == 12 ? 1 : before.month + 1;
            if (month->year != year || month->month != next)
                return fault(name(month->year, month->month) + " follows " +
                             name(before.year, before.month) + "; the next line must be " +
                             name(year, next));
            const std::int64_t length = month->start - before.start;
            if (length != kShortMonth && length != kLongMonth)
                return fault(name(month->year, month->month) + " starts " + std::to_string(length) +
                             " days after " + name(before.year, before.month) +
                             "; a month has 29 or 30 days");
        }
        const std::int64_t shift =
            month->start - 1 - cal::qamariCycleMonthStart(month->year, month->month);
        if (shift < -kLargestShift || shift > kLargestShift)
            return fault(name(month->year, month->month) + " starts " + std::to_string(shift) +
                         " days from the tabular calendar's " + name(month->year, month->month) +
                         "; the table keeps at most " + std::to_string(kLargestShift) +
                         " either way");
        r.months.push_back(*month);
    }
    if (r.months.empty())
        return fault("no months");
    return r;
}

std::string header(const std::vector<Month>& months) {
    const Month& first = months.front();
    const Month& last = months.back();
    std::ostringstream out;
    out << "// Generated at build time by scripts/generate/iran_hijri_months.cpp from\n"
           "// scripts/generate/data/iran_hijri_months.tsv: Iran's announced Qamari months "
        << name(first.year, first.month) << " to " << name(last.year, last.month)
        << ",\n"
           "// each month's first day as its shift in days from the tabular calendar's.\n"
           "#pragma once\n"
           "\n"
           "#include <cstdint>\n"
           "\n"
           "namespace tarvex::cal {\n"
           "\n"
           "inline constexpr std::int64_t kIranTableFirstYear = "
        << first.year
        << ";\n"
           "inline constexpr std::int64_t kIranTableFirstMonth = "
        << first.month
        << ";\n"
           "\n"
           "inline constexpr std::int8_t kIranMonthShifts[] = {\n";
    for (std::size_t i = 0; i < months.size(); i += kMonthsPerLine) {
        out << "   ";
        for (std::size_t j = i; j < months.size() && j < i + kMonthsPerLine; ++j) {
            const Month& m = months[j];
            out << ' ' << m.start - 1 - cal::qamariCycleMonthStart(m.year, m.month) << ',';
        }
        out << "  // " << name(months[i].year, months[i].month) << '\n';
    }
    out << "};\n"
           "\n"
           "}  // namespace tarvex::cal\n";
    return out.str();
}

// The header replaces the old one whole, so that a stopped build leaves no half table.
bool write(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".new";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    if (std::fclose(file) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: iran_hijri_months TSV HEADER\n");
        return 2;
    }
    const Reading reading = readMonths(argv[1]);
    if (!reading.fault.empty()) {
        std::fprintf(stderr, "%s\n", reading.fault.c_str());
        return 1;
    }
    if (!write(argv[2], header(reading.months))) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
