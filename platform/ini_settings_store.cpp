// The settings store over the INI file: every read opens the file afresh, every write edits the
// one value in place and replaces the file atomically.
#include "platform/ini_settings_store.h"

#include <QDir>
#include <QFile>

#include "platform/ini_text.h"
#include "platform/settings_file.h"

namespace tarvex {

std::optional<std::string> IniSettingsStore::read(std::string_view key) const {
    const SettingsFileRead file = ReadSettingsFile(QFile::encodeName(filePath_).toStdString());
    if (file.state != SettingsFileRead::State::Read)
        return std::nullopt;
    return ini::ReadValue(file.bytes, key, key);
}

void IniSettingsStore::write(std::string_view key, std::string_view text) {
    // A file that cannot be read is never replaced, as its content would be lost; nor is one
    // the edit cannot go into without harm. Either way nothing is reported, and the next read
    // shows what the file holds.
    const std::string path = QFile::encodeName(filePath_).toStdString();
    const SettingsFileRead file = ReadSettingsFile(path);
    if (file.state == SettingsFileRead::State::Unusable)
        return;
    const std::optional<std::string> edited = ini::WriteValue(file.bytes, key, key, text);
    if (!edited)
        return;
    if (file.state == SettingsFileRead::State::Read && *edited == file.bytes)
        return;
    (void)ReplaceSettingsFile(path, *edited);
}

int IniSettingsStore::readInt(std::string_view key, int fallback) const {
    const std::optional<std::string> text = read(key);
    if (!text)
        return fallback;
    return LeadingInteger(*text).value_or(fallback);
}

std::string IniSettingsStore::readText(std::string_view key, std::string_view fallback) const {
    return read(key).value_or(std::string(fallback));
}

void IniSettingsStore::writeInt(std::string_view key, int value) {
    write(key, std::to_string(value));
}

void IniSettingsStore::writeText(std::string_view key, std::string_view text) {
    write(key, text);
}

QString SettingsFilePath(const QString& programName) {
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (folder.isEmpty() || QDir::isRelativePath(folder)) {
        folder = QDir::homePath() + QStringLiteral("/.config");
    }
    return folder + QLatin1Char('/') + programName + QStringLiteral(".INI");
}

}  // namespace tarvex
