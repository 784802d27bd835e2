// Finding and editing a key in the settings file's text, over its bytes or its UTF-16 units
// alike: the file is seen as a row of units after its byte-order mark.
#include "platform/ini_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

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

// UTF-16 units as UTF-8; a lone surrogate reads as U+FFFD.
template <class UnitAt>
std::string utf8OfUtf16(std::size_t count, const UnitAt& unitAt) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        const char32_t unit = unitAt(i);
        const bool high = unit >= kHighSurrogateFirst && unit < kLowSurrogateFirst;
        const bool low = unit >= kLowSurrogateFirst && unit < kSurrogateEnd;
        if (high && i + 1 < count && unitAt(i + 1) >= kLowSurrogateFirst &&
            unitAt(i + 1) < kSurrogateEnd) {
            appendUtf8(text, kFirstSupplementary + ((unit - kHighSurrogateFirst) << 10) +
                                 (unitAt(i + 1) - kLowSurrogateFirst));
            ++i;
        } else {
            appendUtf8(text, high || low ? kReplacement : unit);
        }
    }
    return text;
}

struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
};

enum class Encoding { Bytes, Utf16Little, Utf16Big };

struct Mark {
    Encoding encoding = Encoding::Bytes;
    std::size_t size = 0;
};

// The encoding the file's first bytes give and the length of its mark; nothing while too few
// bytes are there to tell, unless they are all the file holds.
std::optional<Mark> markOf(std::string_view head, bool wholeFile) {
    if (head.starts_with(kUtf16LittleMark))
        return Mark{Encoding::Utf16Little, kUtf16LittleMark.size()};
    if (head.starts_with(kUtf16BigMark))
        return Mark{Encoding::Utf16Big, kUtf16BigMark.size()};
    if (head.starts_with(kUtf8Mark))
        return Mark{Encoding::Bytes, kUtf8Mark.size()};
    const bool couldStartAMark = kUtf16LittleMark.starts_with(head) ||
                                 kUtf16BigMark.starts_with(head) || kUtf8Mark.starts_with(head);
    if (couldStartAMark && !wholeFile)
        return std::nullopt;
    return Mark{};
}

// The file's units after the byte-order mark.
class Units {
  public:
    explicit Units(std::string_view file) : file_(file) {
        const Mark mark = *markOf(file, true);
        encoding_ = mark.encoding;
        origin_ = mark.size;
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
        return utf8OfUtf16(span.end - span.begin,
                           [&](std::size_t i) { return (*this)[span.begin + i]; });
    }

  private:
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

// Whether WriteValue can put the value in at all, whatever the file says: the file whole, the
// names usable, no line break in the value. (Text that is not UTF-8 is refused later, when a
// UTF-16 file needs it as UTF-16.)
bool editable(const Units& units, std::string_view section, std::string_view key,
              std::string_view value) {
    return units.whole() && usableName(section, ']') && usableName(key, '=') &&
           key.front() != '[' && value.find_first_of("\r\n") == std::string_view::npos;
}

// Blanks at the ends of a value would not be read back; they are left out.
std::string_view withoutEndBlanks(std::string_view value) {
    while (!value.empty() && isBlank(static_cast<unsigned char>(value.front())))
        value.remove_prefix(1);
    while (!value.empty() && isBlank(static_cast<unsigned char>(value.back())))
        value.remove_suffix(1);
    return value;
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
    if (!editable(units, section, key, value))
        return std::nullopt;
    const auto sectionUnits = units.unitsOf(section);
    const auto keyUnits = units.unitsOf(key);
    if (!sectionUnits || !keyUnits)
        return std::nullopt;
    value = withoutEndBlanks(value);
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

namespace {

// ---- One pass over the file for the names asked for. Only the first section of a name and its
// first key of a name are ever read or written, so the pass keeps those of the names asked and
// nothing of the rest of the file; it reads the file in pieces, a line's parts in as many pieces
// as the line spans.

struct WantedKey {
    UnitString name;
    bool found = false;
    Span value;                   // as ReadValue finds it: empty after the "=" when all blanks
    std::size_t afterEquals = 0;  // the unit after the "="
    std::string bytes;            // the value's units as they came, when its text is wanted
    std::u16string units;         // the same for a UTF-16 file
};

struct WantedSection {
    UnitString name;
    std::vector<WantedKey> keys;
    bool found = false;
    std::size_t lastFeed = 0;  // the line feed (or the end) of its last line that is not blank
    // The first section line of the file sorting after the name: where it begins, its name.
    std::optional<std::size_t> laterLine;
    Span laterName;
};

bool sameName(const UnitString& first, std::size_t firstSize, const UnitString& second) {
    if (firstSize != second.size())
        return false;
    for (std::size_t i = 0; i < firstSize; ++i) {
        if (asciiUpper(first[i]) != asciiUpper(second[i]))
            return false;
    }
    return true;
}

// Names given as UTF-8: the same test on their units, as an ASCII letter is one byte in UTF-8 and
// one unit in UTF-16 alike.
bool sameName(std::string_view first, std::string_view second) {
    return std::equal(first.begin(), first.end(), second.begin(), second.end(), [](char a, char b) {
        return asciiUpper(static_cast<unsigned char>(a)) ==
               asciiUpper(static_cast<unsigned char>(b));
    });
}

// sortsAfter for a name of which the first units are known, as many as the other name has and one
// more.
bool sortsAfter(const UnitString& first, std::size_t firstSize, const UnitString& second) {
    for (std::size_t i = 0; i < second.size(); ++i) {
        if (i == firstSize)
            return false;
        if (first[i] != second[i])
            return first[i] > second[i];
    }
    return firstSize > second.size();
}

// The first unit from `from` up to `to` that is the ASCII character, or `to`.
std::size_t findUnit(const unsigned char* units, std::size_t from, std::size_t to, char unit) {
    const void* hit = std::memchr(units + from, unit, to - from);
    return hit == nullptr
               ? to
               : static_cast<std::size_t>(static_cast<const unsigned char*>(hit) - units);
}

std::size_t findUnit(const char16_t* units, std::size_t from, std::size_t to, char unit) {
    while (from < to && units[from] != static_cast<char16_t>(unit)) ++from;
    return from;
}

class Scanner {
  public:
    // With placeNewSections, it also finds for each section asked the first section line that
    // sorts after its name, where a write would add the section.
    Scanner(std::vector<WantedSection> wanted, bool keepValues, bool placeNewSections)
        : wanted_(std::move(wanted)), keepValues_(keepValues), placeNewSections_(placeNewSections) {
        for (const WantedSection& section : wanted_) {
            kept_ = std::max(kept_, section.name.size() + 1);
            for (const WantedKey& key : section.keys) kept_ = std::max(kept_, key.name.size() + 1);
        }
    }

    // The file's next units.
    template <class Unit>
    void feed(const Unit* units, std::size_t count) {
        for (std::size_t at = 0; at < count;) {
            const std::size_t feed = findUnit(units, at, count, '\n');
            readPart(units, at, feed);
            if (feed == count)
                break;
            endLine(position_ + feed, true);
            at = feed + 1;
            startLine(position_ + at);
        }
        position_ += count;
    }

    void finish() {
        if (lineBegin_ < position_)
            endLine(position_, false);
    }

    std::vector<WantedSection>& wanted() { return wanted_; }
    std::optional<std::size_t> firstLineFeed() const { return firstLineFeed_; }

  private:
    // What is left to find on the line.
    enum class Phase {
        Lead,         // its first unit that is not blank
        SectionName,  // after "[": the name up to the first "]"
        KeyName,      // the name up to the first "="
        ValueLead,    // after the "=" of a key asked for: the value's first unit
        Value,        // the value's last unit that is not blank
        Rest,         // nothing
    };

    void startLine(std::size_t begin) {
        lineBegin_ = begin;
        phase_ = Phase::Lead;
        blank_ = true;
        sectionLine_ = false;
        nameBegin_.reset();
        nameLast_.reset();
        name_.clear();
        equals_ = 0;
        valueBegin_.reset();
        valueLast_ = 0;
        key_ = nullptr;
    }

    template <class Unit>
    void readPart(const Unit* units, std::size_t at, std::size_t to) {
        while (at < to) {
            switch (phase_) {
                case Phase::Lead:
                    while (at < to && isBlank(units[at])) ++at;
                    if (at == to)
                        return;
                    blank_ = false;
                    if (units[at] == '[') {
                        phase_ = Phase::SectionName;
                        ++at;
                    } else if (section_ != nullptr) {
                        phase_ = Phase::KeyName;
                        nameBegin_ = position_ + at;
                    } else {
                        phase_ = Phase::Rest;
                    }
                    break;
                case Phase::SectionName: {
                    const std::size_t close = findUnit(units, at, to, ']');
                    readName(units, at, close);
                    if (close == to)
                        return;
                    sectionLine_ = true;
                    phase_ = Phase::Rest;
                    at = close + 1;
                    break;
                }
                case Phase::KeyName: {
                    const std::size_t equals = findUnit(units, at, to, '=');
                    readName(units, at, equals);
                    if (equals == to)
                        return;
                    equals_ = position_ + equals;
                    key_ = askedKey();
                    phase_ = key_ != nullptr ? Phase::ValueLead : Phase::Rest;
                    at = equals + 1;
                    break;
                }
                case Phase::ValueLead:
                    while (at < to && isBlank(units[at])) ++at;
                    if (at == to)
                        return;
                    valueBegin_ = position_ + at;
                    phase_ = Phase::Value;
                    break;
                case Phase::Value: {
                    std::size_t last = to;
                    while (last > at && isBlank(units[last - 1])) --last;
                    if (last > at)
                        valueLast_ = position_ + last - 1;
                    if (keepValues_)
                        keep(units + at, to - at);
                    return;
                }
                case Phase::Rest:
                    return;
            }
        }
    }

    // A part of the name's units: its first ones kept, its last unit that is not blank noted.
    template <class Unit>
    void readName(const Unit* units, std::size_t at, std::size_t to) {
        if (!nameBegin_) {
            while (at < to && isBlank(units[at])) ++at;
            if (at == to)
                return;
            nameBegin_ = position_ + at;
        }
        for (std::size_t i = at; i < to && name_.size() < kept_; ++i) name_ += units[i];
        std::size_t last = to;
        while (last > at && isBlank(units[last - 1])) --last;
        if (last > at)
            nameLast_ = position_ + last - 1;
    }

    std::size_t nameSize() const { return nameLast_ ? *nameLast_ + 1 - *nameBegin_ : 0; }

    void keep(const unsigned char* units, std::size_t count) {
        key_->bytes.append(reinterpret_cast<const char*>(units), count);
    }
    void keep(const char16_t* units, std::size_t count) { key_->units.append(units, count); }

    // The key of the section being read that was asked for and not found before.
    WantedKey* askedKey() {
        for (WantedKey& key : section_->keys) {
            if (!key.found && sameName(name_, nameSize(), key.name))
                return &key;
        }
        return nullptr;
    }

    void endLine(std::size_t feed, bool hasFeed) {
        if (lineBegin_ == 0 && hasFeed)
            firstLineFeed_ = feed;
        if (blank_)
            return;
        if (sectionLine_) {
            enterSection(feed);
            return;
        }
        if (section_ == nullptr)
            return;
        section_->lastFeed = feed;
        if (key_ == nullptr)
            return;
        key_->found = true;
        key_->afterEquals = equals_ + 1;
        key_->value = valueBegin_ ? Span{*valueBegin_, valueLast_ + 1}
                                  : Span{key_->afterEquals, key_->afterEquals};
        const std::size_t size = key_->value.end - key_->value.begin;
        key_->bytes.resize(std::min(key_->bytes.size(), size));
        key_->units.resize(std::min(key_->units.size(), size));
    }

    void enterSection(std::size_t feed) {
        const std::size_t size = nameSize();
        section_ = nullptr;
        for (WantedSection& section : wanted_) {
            if (placeNewSections_ && !section.laterLine && sortsAfter(name_, size, section.name)) {
                section.laterLine = lineBegin_;
                section.laterName = nameBegin_ ? Span{*nameBegin_, *nameBegin_ + size} : Span{};
            }
            if (sameName(name_, size, section.name) && !section.found) {
                section.found = true;
                section.lastFeed = feed;
                section_ = &section;
            }
        }
    }

    std::vector<WantedSection> wanted_;
    bool keepValues_;
    bool placeNewSections_;
    std::size_t kept_ = 1;  // the units of a name kept: the longest name asked for, and one
    std::optional<std::size_t> firstLineFeed_;
    std::size_t position_ = 0;          // units read before the piece being read
    WantedSection* section_ = nullptr;  // the first section of a name asked for, being read

    // The line being read.
    std::size_t lineBegin_ = 0;
    Phase phase_ = Phase::Lead;
    bool blank_ = true;
    bool sectionLine_ = false;
    std::optional<std::size_t> nameBegin_;
    std::optional<std::size_t> nameLast_;
    UnitString name_;
    std::size_t equals_ = 0;
    std::optional<std::size_t> valueBegin_;
    std::size_t valueLast_ = 0;
    WantedKey* key_ = nullptr;  // the key asked for that this line holds
};

// The sections asked for, each once whatever the case of its name, and their keys likewise.
// Gives for each name its section's index and its key's index there.
std::vector<std::pair<std::size_t, std::size_t>> gatherWanted(
    std::vector<WantedSection>& wanted,
    const std::vector<std::pair<UnitString, UnitString>>& names) {
    std::vector<std::pair<std::size_t, std::size_t>> places;
    for (const auto& [section, key] : names) {
        const auto sameAs = [](const UnitString& name) {
            return [&name](const auto& other) {
                return sameName(other.name, other.name.size(), name);
            };
        };
        auto found = std::find_if(wanted.begin(), wanted.end(), sameAs(section));
        if (found == wanted.end()) {
            found = wanted.insert(wanted.end(), WantedSection());
            found->name = section;
        }
        auto keyFound = std::find_if(found->keys.begin(), found->keys.end(), sameAs(key));
        if (keyFound == found->keys.end()) {
            keyFound = found->keys.insert(found->keys.end(), WantedKey());
            keyFound->name = key;
        }
        places.emplace_back(found - wanted.begin(), keyFound - found->keys.begin());
    }
    return places;
}

// ---- Several writes at once: each edit is found by the pass and kept beside the file, and the
// changes go into the bytes in place at the end, the last first.

// A key line a write adds to a section: the line break that goes before it, then KEY=value.
struct AddedKey {
    std::string lineBreak;
    std::string key;
    std::string value;
};

bool setIfThere(std::vector<AddedKey>& keys, std::string_view key, std::string_view value) {
    for (AddedKey& added : keys) {
        if (sameName(added.key, key)) {
            added.value = value;
            return true;
        }
    }
    return false;
}

std::string linesOf(const std::vector<AddedKey>& keys) {
    std::string lines;
    for (const AddedKey& added : keys) lines += added.lineBreak + added.key + "=" + added.value;
    return lines;
}

// A section a write adds, with its keys.
struct AddedSection {
    std::size_t wanted = 0;  // the section asked for, whose name places it among the others
    std::string name;
    bool atEnd = false;  // added at the end of the file after `lead`; else before a later section
    std::string lead;
    std::vector<AddedKey> keys;  // the first one's line break ends the section line
    std::string trailing;

    std::string text() const { return "[" + name + "]" + linesOf(keys) + trailing; }
};

// A run of the file's units, or text a write puts in.
struct Piece {
    bool fromFile = true;
    Span units;
    std::string text;  // UTF-8
};

// What the edits so far change, over the file and what the pass found in it.
class Batch {
  public:
    Batch(const Units& units, Scanner& scan) : units_(units), scan_(scan) {}

    // Makes the edit, asked for at the place given, as WriteValue makes it on the file as the
    // edits before it left it.
    void apply(const Edit& edit, std::string_view value, std::size_t sectionAt, std::size_t keyAt) {
        const std::vector<Change> now = changes();
        const std::vector<Piece> all = piecesOf(now);
        const std::string lineBreak(lineBreakOf(all));
        WantedSection& section = scan_.wanted()[sectionAt];

        if (section.found) {
            if (section.keys[keyAt].found) {
                setValue(sectionAt, keyAt, value);
                return;
            }
            for (auto& [at, added] : addedKeys_) {
                if (at.first == sectionAt && setIfThere(added, edit.key, value))
                    return;
            }
            addedKeys_[{sectionAt, keyPlace(sectionAt, now)}].push_back(
                {lineBreak, std::string(edit.key), std::string(value)});
            return;
        }
        const auto added =
            std::find_if(addedSections_.begin(), addedSections_.end(),
                         [&](const AddedSection& other) { return other.wanted == sectionAt; });
        if (added != addedSections_.end()) {
            if (!setIfThere(added->keys, edit.key, value))
                added->keys.push_back({lineBreak, std::string(edit.key), std::string(value)});
            return;
        }
        // A new section goes before the first section line that sorts after its name, whether
        // the file's or one added before, or at the end.
        const auto laterAdded = std::partition_point(
            addedSections_.begin(), addedSections_.end(),
            [&](const AddedSection& other) { return !(nameOf(other) > section.name); });
        AddedSection block;
        block.wanted = sectionAt;
        block.name = edit.section;
        block.keys.push_back({lineBreak, std::string(edit.key), std::string(value)});
        if (section.laterLine || laterAdded != addedSections_.end()) {
            block.trailing = lineBreak + lineBreak;
        } else {
            block.atEnd = true;
            block.lead = endingBeforeSection(all, lineBreak);
            block.trailing = lineBreak;
        }
        addedSections_.insert(laterAdded, std::move(block));
    }

    // Puts the changes into the file's bytes, from the last to the first so that each goes where
    // the pass found it; false when they leave every byte as it was.
    bool makeChanges(std::string& file) const {
        struct Replacement {
            std::size_t from = 0;  // in bytes
            std::size_t size = 0;
            std::string bytes;
        };
        std::vector<Replacement> all;
        std::size_t room = file.size();
        bool changed = false;
        for (const Change& change : changes()) {
            const std::size_t from = units_.byteAt(change.begin);
            const std::size_t size = units_.byteAt(change.end) - from;
            all.push_back({from, size, *units_.bytesOf(change.text)});  // checked in WriteValues
            room += all.back().bytes.size();
            changed = changed || std::string_view(file).substr(from, size) != all.back().bytes;
        }
        if (!changed)
            return false;
        // Room taken at once, so that the bytes move as few times as there are changes.
        file.reserve(room);
        for (auto change = all.rbegin(); change != all.rend(); ++change)
            file.replace(change->from, change->size, change->bytes);
        return true;
    }

  private:
    // A change at a place in the file: units from begin to end give way to the text. Changes at
    // the same place go in the order of their kind: a value is part of the line that key lines
    // are added after, and sections come after both.
    enum class Kind { Value, KeyLines, SectionsBeforeLine, SectionsAtEnd };
    struct Change {
        std::size_t begin = 0;
        std::size_t end = 0;
        Kind kind = Kind::Value;
        std::string text;
    };
    struct NewValue {
        std::string text;
        bool beforeBlanks = false;  // put in after the "=", before the blanks that stood before it
    };

    const UnitString& nameOf(const AddedSection& added) const {
        return scan_.wanted()[added.wanted].name;
    }
    const WantedKey& keyOf(std::pair<std::size_t, std::size_t> at) const {
        return scan_.wanted()[at.first].keys[at.second];
    }

    void setValue(std::size_t sectionAt, std::size_t keyAt, std::string_view value) {
        const WantedKey& line = keyOf({sectionAt, keyAt});
        const auto [at, first] = newValues_.try_emplace({sectionAt, keyAt});
        NewValue& now = at->second;
        // An empty value is read where the blanks after the "=" start, as they end the line's
        // text: a value put in then goes before them.
        const bool empty = first ? line.value.begin == line.value.end : now.text.empty();
        if (empty && line.afterEquals < line.value.begin)
            now.beforeBlanks = true;
        now.text = value;
    }

    // Where a key line added to the file's section goes: at the end of the section's last line
    // that is not blank, which is before its line feed (or the file's end) and before a CR just
    // before that. Key lines added before go there too, unless the file ends with a CR that a
    // CRLF added after it has moved into the line.
    std::size_t keyPlace(std::size_t sectionAt, const std::vector<Change>& now) const {
        const std::size_t feed = scan_.wanted()[sectionAt].lastFeed;
        const std::size_t size = units_.size();
        if (feed == size && textAtEndOpensWithCarriageReturn(now))
            return size;
        const auto next = addedKeys_.lower_bound({sectionAt + 1, 0});
        if (next != addedKeys_.begin() && std::prev(next)->first.first == sectionAt)
            return std::prev(next)->first.second;
        return carriageReturnBefore(sectionAt, feed).value_or(feed);
    }

    bool textAtEndOpensWithCarriageReturn(const std::vector<Change>& now) const {
        for (const Change& change : now) {
            if (change.begin == units_.size() && change.kind != Kind::Value && !change.text.empty())
                return change.text.front() == '\r';
        }
        return false;
    }

    // The CR just before the line feed (or the file's end) at feed, as the section's values now
    // stand: a value that reaches the line feed leaves the unit before it there when it is empty,
    // or moved before the blanks.
    std::optional<std::size_t> carriageReturnBefore(std::size_t sectionAt, std::size_t feed) const {
        std::size_t before = feed;
        for (const auto& [at, value] : newValues_) {
            const WantedKey& line = keyOf(at);
            if (at.first != sectionAt || line.value.end != feed)
                continue;
            if (!value.text.empty() && !value.beforeBlanks)
                return std::nullopt;
            before = line.value.begin;
        }
        if (before > 0 && units_[before - 1] == U'\r')
            return before - 1;
        return std::nullopt;
    }

    // The changes so far, in the file's order.
    std::vector<Change> changes() const {
        std::vector<Change> all;
        for (const auto& [at, value] : newValues_) {
            const WantedKey& line = keyOf(at);
            if (value.beforeBlanks) {
                all.push_back({line.afterEquals, line.afterEquals, Kind::Value, value.text});
                all.push_back({line.value.begin, line.value.end, Kind::Value, {}});
            } else {
                all.push_back({line.value.begin, line.value.end, Kind::Value, value.text});
            }
        }
        for (const auto& [at, keys] : addedKeys_)
            all.push_back({at.second, at.second, Kind::KeyLines, linesOf(keys)});
        addSectionChanges(all);
        std::stable_sort(all.begin(), all.end(), [](const Change& a, const Change& b) {
            return std::pair(a.begin, a.kind) < std::pair(b.begin, b.kind);
        });
        return all;
    }

    // The file as the changes make it, in order.
    std::vector<Piece> piecesOf(const std::vector<Change>& changes) const {
        std::vector<Piece> all;
        std::size_t cursor = 0;
        for (const Change& change : changes) {
            if (change.begin > cursor)
                all.push_back({true, {cursor, change.begin}, {}});
            if (!change.text.empty())
                all.push_back({false, {}, change.text});
            cursor = std::max(cursor, change.end);
        }
        if (cursor < units_.size())
            all.push_back({true, {cursor, units_.size()}, {}});
        return all;
    }

    // An added section stands before the next section after it in name order that is the file's
    // or was added at the end: the sections added before one line keep their name order.
    void addSectionChanges(std::vector<Change>& changes) const {
        std::map<std::size_t, std::string> beforeLine;        // by the line's first unit
        std::map<std::size_t, std::string> beforeAddedAtEnd;  // by the section's place in the list
        for (std::size_t i = 0; i < addedSections_.size(); ++i) {
            const AddedSection& added = addedSections_[i];
            if (added.atEnd)
                continue;
            const WantedSection& asked = scan_.wanted()[added.wanted];
            std::size_t atEnd = i + 1;
            while (atEnd < addedSections_.size() && !addedSections_[atEnd].atEnd) ++atEnd;
            const bool beforeFileLine =
                asked.laterLine &&
                (atEnd == addedSections_.size() ||
                 !sortsAfter(units_, asked.laterName, nameOf(addedSections_[atEnd])));
            if (beforeFileLine)
                beforeLine[*asked.laterLine] += added.text();
            else
                beforeAddedAtEnd[atEnd] += added.text();
        }
        for (auto& [line, text] : beforeLine)
            changes.push_back({line, line, Kind::SectionsBeforeLine, std::move(text)});
        std::string end;
        for (std::size_t i = 0; i < addedSections_.size(); ++i) {
            if (addedSections_[i].atEnd)
                end += addedSections_[i].lead + beforeAddedAtEnd[i] + addedSections_[i].text();
        }
        if (!end.empty())
            changes.push_back({units_.size(), units_.size(), Kind::SectionsAtEnd, std::move(end)});
    }

    // lineBreakOf over the pieces: the file's first line feed is the first of its units in them,
    // as no value holds a line feed; every added text holds one.
    std::string_view lineBreakOf(const std::vector<Piece>& all) const {
        bool carriageReturnBefore = false;
        const std::optional<std::size_t> feed = scan_.firstLineFeed();
        for (const Piece& piece : all) {
            if (!piece.fromFile) {
                const std::size_t at = piece.text.find('\n');
                if (at != std::string::npos) {
                    const bool carriageReturn =
                        at > 0 ? piece.text[at - 1] == '\r' : carriageReturnBefore;
                    return carriageReturn ? "\r\n" : "\n";
                }
                carriageReturnBefore = piece.text.back() == '\r';
                continue;
            }
            if (feed && *feed >= piece.units.begin && *feed < piece.units.end) {
                const bool carriageReturn =
                    *feed > piece.units.begin ? units_[*feed - 1] == U'\r' : carriageReturnBefore;
                return carriageReturn ? "\r\n" : "\n";
            }
            carriageReturnBefore = units_[piece.units.end - 1] == U'\r';
        }
        return "\n";
    }

    // endingBeforeSection over the pieces, read from their end: whether the last unit is a line
    // feed, and whether the last line holds anything but blanks.
    std::string endingBeforeSection(const std::vector<Piece>& all,
                                    std::string_view lineBreak) const {
        bool empty = true;
        bool broken = false;
        bool blank = true;
        // Each unit from the last on; false once the line's start or a unit that is not blank is
        // found.
        const auto seen = [&](char32_t unit) {
            if (empty) {
                empty = false;
                broken = unit == U'\n';
                if (broken)
                    return true;
            }
            if (unit == U'\n')
                return false;
            if (!isBlank(unit)) {
                blank = false;
                return false;
            }
            return true;
        };
        bool more = true;
        for (auto piece = all.rbegin(); more && piece != all.rend(); ++piece) {
            if (piece->fromFile) {
                for (std::size_t at = piece->units.end; more && at > piece->units.begin; --at)
                    more = seen(units_[at - 1]);
            } else {
                // Every byte of a character beyond ASCII is 0x80 or more: not blank, as its unit.
                for (auto byte = piece->text.rbegin(); more && byte != piece->text.rend(); ++byte)
                    more = seen(static_cast<unsigned char>(*byte));
            }
        }
        if (empty)
            return {};
        std::string ending;
        if (!broken)
            ending += lineBreak;
        if (!blank)
            ending += lineBreak;
        return ending;
    }

    const Units& units_;
    Scanner& scan_;
    std::map<std::pair<std::size_t, std::size_t>, NewValue> newValues_;  // by section, key asked
    // By the section asked and the place they go, in the order they were added.
    std::map<std::pair<std::size_t, std::size_t>, std::vector<AddedKey>> addedKeys_;
    std::vector<AddedSection> addedSections_;  // in name order
};

// The file's bytes after its mark handed to a scan as units, piece by piece: bytes as they are,
// UTF-16 in the byte order of the mark, a unit cut between two pieces put together.
class UnitFeeder {
  public:
    explicit UnitFeeder(Encoding encoding) : encoding_(encoding) {}

    void feed(Scanner& scan, std::string_view bytes) {
        if (encoding_ == Encoding::Bytes) {
            scan.feed(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
            return;
        }
        units_.clear();
        if (halfUnit_ && !bytes.empty()) {
            const char pair[] = {*halfUnit_, bytes.front()};
            units_ += unitOf(pair);
            halfUnit_.reset();
            bytes.remove_prefix(1);
        }
        for (; bytes.size() >= 2; bytes.remove_prefix(2)) units_ += unitOf(bytes.data());
        if (!bytes.empty())
            halfUnit_ = bytes.front();
        scan.feed(units_.data(), units_.size());
    }

  private:
    char16_t unitOf(const char* bytes) const {
        const auto first = static_cast<unsigned char>(bytes[0]);
        const auto second = static_cast<unsigned char>(bytes[1]);
        return static_cast<char16_t>(encoding_ == Encoding::Utf16Little ? first | (second << 8)
                                                                        : (first << 8) | second);
    }

    Encoding encoding_;
    std::optional<char> halfUnit_;  // the first byte of a unit, at the end of a piece
    std::u16string units_;          // a piece's units
};

// Pieces of the file handed to a scan, as large as a reading's; the buffer a UTF-16 piece's units
// go in stays small.
constexpr std::size_t kPiece = 64 * 1024;

}  // namespace

struct ValueScan::State {
    std::vector<KeyName> names;
    std::string head;  // the first bytes, until they tell the encoding
    std::optional<Mark> mark;
    std::optional<UnitFeeder> feeder;
    std::optional<Scanner> scan;
    // Where each name asked for is among those scanned; nothing for a name the file's encoding
    // cannot hold.
    std::vector<std::optional<std::pair<std::size_t, std::size_t>>> places;

    // The encoding is known: the names in its units, and the first bytes read.
    void start() {
        const Units units(std::string_view(head).substr(0, mark->size));
        std::vector<std::pair<UnitString, UnitString>> scanned;
        std::vector<std::size_t> which;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto section = units.unitsOf(names[i].section);
            const auto key = units.unitsOf(names[i].key);
            if (section && key) {
                scanned.emplace_back(*section, *key);
                which.push_back(i);
            }
        }
        std::vector<WantedSection> wanted;
        const auto found = gatherWanted(wanted, scanned);
        places.assign(names.size(), std::nullopt);
        for (std::size_t i = 0; i < which.size(); ++i) places[which[i]] = found[i];
        scan.emplace(std::move(wanted), true, false);
        feeder.emplace(mark->encoding);
        feeder->feed(*scan, std::string_view(head).substr(mark->size));
        head.clear();
    }
};

ValueScan::ValueScan(std::span<const KeyName> names) : state_(std::make_unique<State>()) {
    state_->names.assign(names.begin(), names.end());
}

ValueScan::~ValueScan() = default;

void ValueScan::feed(std::string_view bytes) {
    State& state = *state_;
    if (state.mark) {
        state.feeder->feed(*state.scan, bytes);
        return;
    }
    state.head.append(bytes);
    state.mark = markOf(state.head, false);
    if (state.mark)
        state.start();
}

std::vector<std::optional<std::string>> ValueScan::values() {
    State& state = *state_;
    if (!state.mark) {
        state.mark = markOf(state.head, true);
        state.start();
    }
    state.scan->finish();
    std::vector<std::optional<std::string>> values(state.names.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!state.places[i])
            continue;
        const auto [section, key] = *state.places[i];
        const WantedKey& found = state.scan->wanted()[section].keys[key];
        if (!found.found)
            continue;
        if (state.mark->encoding == Encoding::Bytes)
            values[i] = found.bytes;
        else
            values[i] =
                utf8OfUtf16(found.units.size(), [&](std::size_t at) { return found.units[at]; });
    }
    return values;
}

std::optional<std::string> WriteValues(std::string file, std::span<const Edit> edits) {
    const Units units(file);
    // The edits WriteValue would make, and the names they ask for.
    std::vector<std::pair<UnitString, UnitString>> names;
    std::vector<const Edit*> made;
    for (const Edit& edit : edits) {
        if (!editable(units, edit.section, edit.key, edit.value))
            continue;
        const auto section = units.unitsOf(edit.section);
        const auto key = units.unitsOf(edit.key);
        if (!section || !key || !units.bytesOf(withoutEndBlanks(edit.value)))
            continue;
        names.emplace_back(*section, *key);
        made.push_back(&edit);
    }
    if (made.empty())
        return std::nullopt;
    std::vector<WantedSection> wanted;
    const auto places = gatherWanted(wanted, names);
    Scanner scan(std::move(wanted), false, true);
    const std::string_view all = std::string_view(file).substr(units.byteAt(0));
    UnitFeeder feeder(markOf(file, true)->encoding);
    for (std::size_t at = 0; at < all.size(); at += kPiece)
        feeder.feed(scan, all.substr(at, kPiece));
    scan.finish();
    Batch batch(units, scan);
    for (std::size_t i = 0; i < made.size(); ++i)
        batch.apply(*made[i], withoutEndBlanks(made[i]->value), places[i].first, places[i].second);
    if (!batch.makeChanges(file))
        return std::nullopt;
    return file;
}

}  // namespace tarvex::ini
