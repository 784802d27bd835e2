// The About box's texts by language.
#include "app/about_model.h"

#include "app/about_texts.h"

namespace tarvex::app {

AboutView ReadAboutView(const SettingsStore& settings) {
    // The About box follows the commands' rule: English on any LANG but 0.
    const Language language = Language::fromSetting(settings.readInt(settings_keys::kLanguage, 0));
    if (language.englishCommands())
        return {true, about_texts::kTitleEnglish, about_texts::kProgramLineEnglish};
    return {false, about_texts::kTitlePersian, about_texts::kProgramLinePersian};
}

}  // namespace tarvex::app
