// Qt's Persian translations, loaded from the folder the desktop's Qt keeps its translations in.
#include "app/qt_own_texts.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>

#include "commands/language.h"

namespace tarvex::app {

namespace {

// The catalogue of Qt's widgets and dialogs; the program uses no other Qt module with texts.
constexpr const char* kQtCatalogue = "qtbase";

}  // namespace

std::unique_ptr<QTranslator> InstallQtOwnTexts(const SettingsStore& settings) {
    // The message box's OK stands beside the check messages, so Qt speaks their language:
    // Persian on LANG 0 only.
    const Language language = Language::fromSetting(settings.readInt(settings_keys::kLanguage, 0));
    if (language.englishCommands())
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(QLocale::Persian, QLocale::Iran),
                          QString::fromLatin1(kQtCatalogue), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    // Qt's Persian catalogue would turn every window of the application right to left; each
    // window chooses its own direction, so the application keeps the one it has.
    QGuiApplication::setLayoutDirection(QGuiApplication::layoutDirection());
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

}  // namespace tarvex::app
