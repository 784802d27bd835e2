// Qt's own texts (the standard buttons of a message box, a line edit's right-click menu) in the
// language of the program's windows.
#pragma once

#include <QTranslator>
#include <memory>

#include "platform/settings_store.h"

namespace tarvex::app {

// Where the settings' LANG asks for Persian windows (0, or nothing stored), installs Qt's Persian
// translations from the desktop's Qt; English windows keep Qt's own English. Qt speaks Persian
// while the returned translator lives; nothing is returned for English, or where the desktop has
// no Persian translations of Qt.
std::unique_ptr<QTranslator> InstallQtOwnTexts(const SettingsStore& settings);

}  // namespace tarvex::app
