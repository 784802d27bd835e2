// The settings store over the INI file: a read opens the file again whenever it has changed, every
// write edits the one value in place and replaces the file atomically.
#include "platform/ini_settings_store.h"

#include <QDir>
#include <QFile>

#include "platform/ini_text.h"
#include "platform/settings_file.h"

namespace tarvex {

const SettingsFileRead& IniSettingsStore::contents() const {
    const std::string path = QFile::encodeName(filePath_).toStdString();
    // Stamped before reading: a change while reading makes the next stamp differ.
    const std::optional<SettingsFileStamp> stamp = StampSettingsFile(path);
    if (stamp && stamp == lastStamp_)
        return lastRead_;
    lastRead_ = ReadSettingsFile(path);
    lastStamp_ = lastRead_.state == SettingsFileRead::State::Read ? stamp : std::nullopt;
    return lastRead_;
}

std::optional<std::string> IniSettingsStore::read(std::string_view key) const {
    const SettingsFileRead& file = contents();
    if (file.state != SettingsFileRead::State::Read)
        return std::nullopt;
    return ini::ReadValue(file.bytes, key, key);
}

void IniSettingsStore::write(std::string_view key, std::string_view text) {
    // A file that cannot be read is never replaced, as its content would be lost; nor is one
    // the edit cannot go into without harm. Either way nothing is reported, and the next read
    // shows what the file holds.
    // The file is read afresh, and so is it at the next read: a replacement made within the
    // file system's clock step could otherwise look unchanged.
    lastStamp_.reset();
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
