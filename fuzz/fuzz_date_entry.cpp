// Arbitrary bytes as a typed date: read as UTF-8 and as raw UTF-16 units, through the reading
// rule, the slash test and all six conversions in both languages.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "commands/conversions.h"
#include "commands/language.h"

namespace {
class SilentReporter : public tarvex::Reporter {
  public:
    void report(std::string_view message) override { last_ = message; }

  private:
    std::string last_;
};

constexpr tarvex::Command kCommands[] = {
    tarvex::Command::ShamsiToMiladi, tarvex::Command::MiladiToShamsi,
    tarvex::Command::ShamsiToQamari, tarvex::Command::MiladiToQamari,
    tarvex::Command::QamariToShamsi, tarvex::Command::QamariToMiladi,
};

void exercise(std::u16string_view text) {
    SilentReporter reporter;
    (void)tarvex::ReadDateText(text);
    (void)tarvex::HasDateSlashes(text);
    for (tarvex::Command command : kCommands) {
        for (int stored : {0, 1}) {
            const auto outcome = tarvex::RunConversion(
                command, text, tarvex::Language::fromSetting(stored), reporter);
            (void)tarvex::BalloonText(outcome.texts.result, command);
        }
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    exercise(tarvex::Utf8ToUtf16(bytes));
    std::u16string units(size / 2, u'\0');
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        units[i / 2] = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    }
    exercise(units);
    return 0;
}
