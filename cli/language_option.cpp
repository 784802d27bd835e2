// Reading --lang as the settings' language field is read.
#include "cli/language_option.h"

#include "commands/date_entry.h"
#include "tools/number_field.h"

namespace tarvex::cli {

std::optional<Language> ReadLanguageOption(Args values) {
    Language language;
    for (std::string_view value : values) {
        const auto stored = ReadIntegerField(Utf8ToUtf16(value));
        if (!stored)
            return std::nullopt;
        language = Language::fromSetting(*stored);
    }
    return language;
}

}  // namespace tarvex::cli
