// Finding and editing a key in the settings file's text, over its bytes or its UTF-16 units
// alike: the file is seen as a row of units after its byte-order mark.
#include "platform/ini_text.h"

#include <cstdint>

namespace tarvex::ini {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogateFirst = 0xD800;
constexpr char32_t kLowSurrogateFirst = 0xDC00;
constexpr char32_t kSurrogateEnd = 0xE000;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

using UnitString = std::u32string;  // units of the file, bytes or UTF-16 units, widened

bool isBlank(char32_t unit) {
    return unit == U' ' || unit == U'\t' || unit == U'\v' || unit == U'\f' || unit == U'\r';
}

char32_t asciiUpper(char32_t unit) {
    return unit >= U'a' && unit <= U'z' ? unit - U'a' + U'A' : unit;
}

// UTF-8 to UTF-16 units; nothing for bytes that are not UTF-8.
std::optional<std::u16string> utf16Of(std::string_view text) {
    std::u16string units;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The lead byte gives the length and the first bits; each continuation byte six more.
        const int length = lead < 0x80   ? 1
                           : lead < 0xC2 ? 0
                           : lead < 0xE0 ? 2
                           : lead < 0xF0 ? 3
                           : lead < 0xF5 ? 4
                                         : 0;
        if (length == 0 || at + length > text.size())
            return std::nullopt;
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            point = (point << 6) | (next & 0x3F);
        }
        const char32_t shortest[] = {0, 0, 0x80, 0x800, kFirstSupplementary};
        if (point < shortest[length] || point > kLastCodePoint ||
            (point >= kHighSurrogateFirst && point < kSurrogateEnd))
            return std::nullopt;
        if (point < kFirstSupplementary) {
            units += static_cast<char16_t>(point);
        } else {
            point -= kFirstSupplementary;
            units += static_cast<char16_t>(kHighSurrogateFirst + (point >> 10));
            units += static_cast<char16_t>(kLowSurrogateFirst + (point & 0x3FF));
        }
        at += length;
    }
    return units;
}

void appendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < kFirstSupplementary) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The file's units after the byte-order mark.
class Units {
  public:
    explicit Units(std::string_view file) : file_(file) {
        if (file.starts_with(kUtf16LittleMark)) {
            encoding_ = Encoding::Utf16Little;
            origin_ = kUtf16LittleMark.size();
        } else if (file.starts_with(kUtf16BigMark)) {
            encoding_ = Encoding::Utf16Big;
            origin_ = kUtf16BigMark.size();
        } else if (file.starts_with(kUtf8Mark)) {
            origin_ = kUtf8Mark.size();
        }
        size_ = (file.size() - origin_) / width();
    }

    std::size_t size() const { return size_; }
    char32_t operator[](std::size_t i) const {
        const std::size_t at = byteAt(i);
        const auto first = static_cast<unsigned char>(file_[at]);
        if (encoding_ == Encoding::Bytes)
            return first;
        const auto second = static_cast<unsigned char>(file_[at + 1]);
        return encoding_ == Encoding::Utf16Little ? first | (second << 8) : (first << 8) | second;
    }
    std::size_t byteAt(std::size_t unit) const { return origin_ + unit * width(); }
    // No byte left over after the last unit.
    bool whole() const { return byteAt(size_) == file_.size(); }

    // Text given as UTF-8 in the file's units.
    std::optional<UnitString> unitsOf(std::string_view text) const {
        if (encoding_ == Encoding::Bytes) {
            UnitString units;
            for (char byte : text) units += static_cast<unsigned char>(byte);
            return units;
        }
        const auto units = utf16Of(text);
        if (!units)
            return std::nullopt;
        return UnitString(units->begin(), units->end());
    }
    // Text given as UTF-8 as the file's bytes.
    std::optional<std::string> bytesOf(std::string_view text) const {
        if (encoding_ == Encoding::Bytes)
            return std::string(text);
        const auto units = utf16Of(text);
        if (!units)
            return std::nullopt;
        std::string bytes;
        for (char16_t unit : *units) {
            const char high = static_cast<char>(unit >> 8);
            const char low = static_cast<char>(unit & 0xFF);
            bytes += encoding_ == Encoding::Utf16Little ? std::string{low, high}
                                                        : std::string{high, low};
        }
        return bytes;
    }
    // The units of the span as UTF-8; a lone surrogate reads as U+FFFD.
    std::string utf8Of(Span span) const {
        if (encoding_ == Encoding::Bytes)
            return std::string(file_.substr(byteAt(span.begin), span.end - span.begin));
        std::string text;
        for (std::size_t i = span.begin; i < span.end; ++i) {
            const char32_t unit = (*this)[i];
            const bool high = unit >= kHighSurrogateFirst && unit < kLowSurrogateFirst;
            const bool low = unit >= kLowSurrogateFirst && unit < kSurrogateEnd;
            if (high && i + 1 < span.end && (*this)[i + 1] >= kLowSurrogateFirst &&
                (*this)[i + 1] < kSurrogateEnd) {
                appendUtf8(text, kFirstSupplementary + ((unit - kHighSurrogateFirst) << 10) +
                                     ((*this)[i + 1] - kLowSurrogateFirst));
                ++i;
            } else {
                appendUtf8(text, high || low ? kReplacement : unit);
            }
        }
        return text;
    }

  private:
    enum class Encoding { Bytes, Utf16Little, Utf16Big };
    std::size_t width() const { return encoding_ == Encoding::Bytes ? 1 : 2; }

    std::string_view file_;
    Encoding encoding_ = Encoding::Bytes;
    std::size_t origin_ = 0;
    std::size_t size_ = 0;
};

// One line: its units up to the line feed, without a CR before it, and its text without the
// blanks at its ends.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t next = 0;  // the first unit of the next line
    Span text;
};

Span trimmed(const Units& units, std::size_t begin, std::size_t end) {
    while (begin < end && isBlank(units[begin])) ++begin;
    while (end > begin && isBlank(units[end - 1])) --end;
    return {begin, end};
}

Line lineAt(const Units& units, std::size_t begin) {
    Line line{begin, begin, begin, {}};
    while (line.next < units.size() && units[line.next] != U'\n') ++line.next;
    line.end = line.next;
    if (line.next < units.size())
        ++line.next;
    if (line.end > begin && units[line.end - 1] == U'\r')
        --line.end;
    line.text = trimmed(units, begin, line.end);
    return line;
}

enum class LineKind { Other, Section, Key };

struct ReadLine {
    LineKind kind = LineKind::Other;
    Span name;   // of the section or the key
    Span value;  // of a key; empty just after "=" when there is none
};

std::size_t find(const Units& units, Span span, char32_t unit) {
    for (std::size_t at = span.begin; at < span.end; ++at) {
        if (units[at] == unit)
            return at;
    }
    return span.end;
}

// "[name]" up to the first "]", or "key=value" up to the first "="; anything else is skipped.
ReadLine readLine(const Units& units, const Line& line) {
    const Span text = line.text;
    if (text.begin < text.end && units[text.begin] == U'[') {
        const std::size_t close = find(units, {text.begin + 1, text.end}, U']');
        if (close < text.end)
            return {LineKind::Section, trimmed(units, text.begin + 1, close), {}};
        return {};
    }
    const std::size_t equals = find(units, text, U'=');
    if (equals == text.end)
        return {};
    return {LineKind::Key, trimmed(units, text.begin, equals),
            trimmed(units, equals + 1, text.end)};
}

bool sameName(const Units& units, Span span, const UnitString& name) {
    if (span.end - span.begin != name.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (asciiUpper(units[span.begin + i]) != asciiUpper(name[i]))
            return false;
    }
    return true;
}

bool sortsAfter(const Units& units, Span span, const UnitString& name) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (span.begin + i == span.end)
            return false;
        if (units[span.begin + i] != name[i])
            return units[span.begin + i] > name[i];
    }
    return span.end - span.begin > name.size();
}

// Where a key is, or where it would go.
struct Place {
    std::optional<Span> value;
    std::optional<std::size_t> sectionEnd;    // after the section's last line that is not blank
    std::optional<std::size_t> laterSection;  // the first section line that sorts after the name
};

Place locate(const Units& units, const UnitString& section, const UnitString& key) {
    Place place;
    for (std::size_t at = 0; at < units.size();) {
        const Line line = lineAt(units, at);
        at = line.next;
        const ReadLine read = readLine(units, line);
        if (read.kind == LineKind::Section) {
            if (place.sectionEnd)
                return place;  // only the first section of the name counts
            if (sameName(units, read.name, section)) {
                place.sectionEnd = line.end;
                continue;
            }
            if (!place.laterSection && sortsAfter(units, read.name, section))
                place.laterSection = line.begin;
            continue;
        }
        if (!place.sectionEnd)
            continue;
        if (line.text.begin < line.text.end)
            place.sectionEnd = line.end;
        if (read.kind == LineKind::Key && sameName(units, read.name, key)) {
            place.value = read.value;
            return place;
        }
    }
    return place;
}

std::string_view lineBreakOf(const Units& units) {
    for (std::size_t at = 0; at < units.size(); ++at) {
        if (units[at] == U'\n')
            return at > 0 && units[at - 1] == U'\r' ? "\r\n" : "\n";
    }
    return "\n";
}

// What goes at the end of the file before a new section: a line break when the last line has
// none, then a blank line to set the section apart, unless the file is empty or already ends
// with a blank line.
std::string endingBeforeSection(const Units& units, std::string_view lineBreak) {
    const std::size_t size = units.size();
    if (size == 0)
        return {};
    const bool broken = units[size - 1] == U'\n';
    std::size_t lastBegin = broken ? size - 1 : size;
    while (lastBegin > 0 && units[lastBegin - 1] != U'\n') --lastBegin;
    const Line last = lineAt(units, lastBegin);
    const bool blank = last.text.begin == last.text.end;
    std::string ending;
    if (!broken)
        ending += lineBreak;
    if (!blank)
        ending += lineBreak;
    return ending;
}

bool usableName(std::string_view name, char stop) {
    if (name.empty() || isBlank(static_cast<unsigned char>(name.front())) ||
        isBlank(static_cast<unsigned char>(name.back())))
        return false;
    return name.find_first_of(std::string{'\n', '\r', stop}) == std::string_view::npos;
}

}  // namespace

std::optional<std::string> ReadValue(std::string_view file, std::string_view section,
                                     std::string_view key) {
    const Units units(file);
    const auto sectionUnits = units.unitsOf(section);
    const auto keyUnits = units.unitsOf(key);
    if (!sectionUnits || !keyUnits)
        return std::nullopt;
    const Place place = locate(units, *sectionUnits, *keyUnits);
    if (!place.value)
        return std::nullopt;
    return units.utf8Of(*place.value);
}

std::optional<std::string> WriteValue(std::string_view file, std::string_view section,
                                      std::string_view key, std::string_view value) {
    const Units units(file);
    if (!units.whole() || !usableName(section, ']') || !usableName(key, '=') ||
        key.front() == '[' || value.find_first_of("\r\n") != std::string_view::npos)
        return std::nullopt;
    const auto sectionUnits = units.unitsOf(section);
    const auto keyUnits = units.unitsOf(key);
    if (!sectionUnits || !keyUnits)
        return std::nullopt;
    // Blanks at the ends of a value would not be read back; they are left out.
    while (!value.empty() && isBlank(static_cast<unsigned char>(value.front())))
        value.remove_prefix(1);
    while (!value.empty() && isBlank(static_cast<unsigned char>(value.back())))
        value.remove_suffix(1);
    const Place place = locate(units, *sectionUnits, *keyUnits);
    const std::string_view lineBreak = lineBreakOf(units);
    const std::string keyLine = std::string(key) + "=" + std::string(value);
    const std::string sectionLines = "[" + std::string(section) + "]" + std::string(lineBreak) +
                                     keyLine + std::string(lineBreak);

    Span replaced;
    std::string inserted;
    if (place.value) {
        replaced = *place.value;
        inserted = value;
    } else if (place.sectionEnd) {
        replaced = {*place.sectionEnd, *place.sectionEnd};
        inserted = std::string(lineBreak) + keyLine;
    } else if (place.laterSection) {
        replaced = {*place.laterSection, *place.laterSection};
        inserted = sectionLines + std::string(lineBreak);
    } else {
        replaced = {units.size(), units.size()};
        inserted = endingBeforeSection(units, lineBreak) + sectionLines;
    }
    const auto bytes = units.bytesOf(inserted);
    if (!bytes)
        return std::nullopt;
    const std::size_t from = units.byteAt(replaced.begin);
    const std::size_t to = units.byteAt(replaced.end);
    std::string edited;
    edited.reserve(file.size() - (to - from) + bytes->size());
    edited.append(file.substr(0, from)).append(*bytes).append(file.substr(to));
    return edited;
}

}  // namespace tarvex::ini
