// Arbitrary bytes as a date word or a convert line of tarvex-cli. A word read leniently becomes a
// text whose reading by position gives the numbers typed in its three fields, and the quick
// convert line, where it takes a line, writes what the model's conversion of the same line
// writes, byte for byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/reporter.h"
#include "cli/date_input.h"
#include "cli/quick_conversion.h"
#include "commands/conversions.h"
#include "commands/date_entry.h"
#include "commands/language.h"

namespace {

constexpr tarvex::Command kCommands[] = {
    tarvex::Command::ShamsiToMiladi, tarvex::Command::MiladiToShamsi,
    tarvex::Command::ShamsiToQamari, tarvex::Command::MiladiToQamari,
    tarvex::Command::QamariToShamsi, tarvex::Command::QamariToMiladi,
};
// Fields of up to this many digits are compared with the reading: more saturate.
constexpr std::size_t kComparedDigits = 9;

void check(bool holds) {
    if (!holds)
        std::abort();
}

class QuietReporter final : public tarvex::Reporter {
  public:
    void report(std::string_view) override {}
};

// The value of a run of digits, as the reading rule adds them up.
int valueOf(std::u16string_view digits) {
    int value = 0;
    for (const char16_t unit : digits) value = value * 10 + tarvex::DigitValue(unit);
    return value;
}

// The lenient text of a word, read by position, holds the word's own three numbers.
void checkLenient(std::u16string_view word) {
    const std::optional<std::u16string> text = tarvex::cli::LenientDateText(word);
    if (!text)
        return;
    const std::size_t first = word.find_first_of(u"/-");
    const std::size_t second = word.find(word[first], first + 1);
    check(first != std::u16string_view::npos && second != std::u16string_view::npos);
    const std::u16string_view year = word.substr(0, first);
    const std::u16string_view month = word.substr(first + 1, second - first - 1);
    const std::u16string_view day = word.substr(second + 1);
    check(text->size() == year.size() + 6 && tarvex::HasDateSlashes(*text));
    const tarvex::DateTriple read = tarvex::ReadDateText(*text);
    check(read.month == valueOf(month) && read.day == valueOf(day));
    if (year.size() <= kComparedDigits)
        check(read.year == valueOf(year));
}

void checkQuickLine(std::string_view line, tarvex::Command command, tarvex::Language language) {
    const tarvex::cli::QuickConversion quick(command, language);
    char written[tarvex::cli::QuickConversion::kMaxLineBytes];
    const char* end = quick.convert(line, written);
    if (!end)
        return;
    QuietReporter reporter;
    const tarvex::ConversionOutcome outcome =
        tarvex::RunConversion(command, tarvex::Utf8ToUtf16(line), language, reporter);
    check(!outcome.failure);
    const tarvex::ConversionTexts& t = outcome.texts;
    const std::string model = t.result + '\t' + t.weekday + '\t' + t.inputLeapMark + '\t' +
                              t.resultLeapMark + '\t' + t.balloon + '\n';
    check(std::string_view(written, static_cast<std::size_t>(end - written)) == model);
}

}  // namespace

// The first byte picks the direction and the language; the rest is the word or line.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string_view line(reinterpret_cast<const char*>(data) + 1, size - 1);
    const tarvex::Command command = kCommands[data[0] % std::size(kCommands)];
    const tarvex::Language language = tarvex::Language::fromSetting(data[0] / 128);
    checkLenient(tarvex::Utf8ToUtf16(line));
    checkQuickLine(line, command, language);
    return 0;
}
