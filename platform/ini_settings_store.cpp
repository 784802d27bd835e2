// QSettings over the INI file, opened afresh for every read and write.
#include "platform/ini_settings_store.h"

#include <QDir>
#include <QSettings>
#include <QStringList>

namespace tarvex {

namespace {

QString entryOf(std::string_view key) {
    const QString name = QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
    return name + QLatin1Char('/') + name;
}

}  // namespace

std::optional<QString> IniSettingsStore::read(std::string_view key) const {
    const QSettings file(filePath_, QSettings::IniFormat);
    const QVariant value = file.value(entryOf(key));
    if (!value.isValid())
        return std::nullopt;
    // A value with a comma in it comes back from the INI reader as a list; the store keeps text.
    if (value.userType() == QMetaType::QStringList) {
        return value.toStringList().join(QLatin1Char(','));
    }
    return value.toString();
}

void IniSettingsStore::write(std::string_view key, const QString& text) {
    // QSettings writes through a temporary file and renames it, so a write that fails leaves
    // the old file whole; lines it cannot read are dropped, the values it could read are kept.
    QSettings file(filePath_, QSettings::IniFormat);
    file.setValue(entryOf(key), text);
    file.sync();
}

int IniSettingsStore::readInt(std::string_view key, int fallback) const {
    const std::optional<QString> text = read(key);
    if (!text)
        return fallback;
    return LeadingInteger(text->toStdString()).value_or(fallback);
}

std::string IniSettingsStore::readText(std::string_view key, std::string_view fallback) const {
    const std::optional<QString> text = read(key);
    return text ? text->toStdString() : std::string(fallback);
}

void IniSettingsStore::writeInt(std::string_view key, int value) {
    write(key, QString::number(value));
}

void IniSettingsStore::writeText(std::string_view key, std::string_view text) {
    write(key, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

QString SettingsFilePath(const QString& programName) {
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (folder.isEmpty() || QDir::isRelativePath(folder)) {
        folder = QDir::homePath() + QStringLiteral("/.config");
    }
    return folder + QLatin1Char('/') + programName + QStringLiteral(".INI");
}

}  // namespace tarvex
