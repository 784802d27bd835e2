// The settings store over the INI file: a read goes through the file again only when it has
// changed, a write puts all its values in with one reading and one replacement of the file.
#include "platform/ini_settings_store.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <vector>

#include "platform/ini_text.h"
#include "platform/settings_file.h"

namespace tarvex {

namespace {

class FileOnDisk final : public SettingsFileAccess {
  public:
    std::optional<SettingsFileStamp> stamp(const std::string& path) override {
        return StampSettingsFile(path);
    }
    SettingsFileRead read(const std::string& path) override { return ReadSettingsFile(path); }
    SettingsFileRead::State readPieces(
        const std::string& path, const std::function<void(std::string_view)>& piece) override {
        return ReadSettingsFilePieces(path, piece);
    }
    bool replace(const std::string& path, std::string_view bytes) override {
        return ReplaceSettingsFile(path, bytes);
    }
};

}  // namespace

SettingsFileAccess& SettingsFileOnDisk() {
    static FileOnDisk file;  // holds nothing: every call goes to the disk
    return file;
}

IniSettingsStore::IniSettingsStore(QString filePath, SettingsFileAccess& file)
    : filePath_(std::move(filePath)),
      path_(QFile::encodeName(filePath_).toStdString()),
      file_(file) {}

std::optional<std::string> IniSettingsStore::read(std::string_view key) const {
    // Stamped before reading: a change while reading makes the next stamp differ.
    const std::optional<SettingsFileStamp> stamp = file_.stamp(path_);
    if (!stamp || stamp != lastStamp_) {
        lastStamp_.reset();
        lastRead_.clear();
    }
    if (const auto found = lastRead_.find(key); found != lastRead_.end())
        return found->second;
    // One pass over the file finds every key the program keeps, and this one.
    std::vector<ini::KeyName> names;
    for (std::string_view kept : settings_keys::kAll) names.push_back({kept, kept});
    if (std::find(std::begin(settings_keys::kAll), std::end(settings_keys::kAll), key) ==
        std::end(settings_keys::kAll))
        names.push_back({key, key});
    ini::ValueScan scan(names);
    const SettingsFileRead::State state =
        file_.readPieces(path_, [&](std::string_view piece) { scan.feed(piece); });
    if (state != SettingsFileRead::State::Read)
        return std::nullopt;
    std::vector<std::optional<std::string>> values = scan.values();
    std::optional<std::string> value;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].key == key)
            value = values[i];
        if (stamp)
            lastRead_.insert_or_assign(std::string(names[i].key), std::move(values[i]));
    }
    lastStamp_ = stamp;
    return value;
}

void IniSettingsStore::write(std::span<const SettingsValue> values) {
    // A file that cannot be read is never replaced, as its content would be lost; nor does a
    // value go in that the file cannot take without harm (the others still do). Either way
    // nothing is reported, and the next read shows what the file holds.
    // The file is read afresh, and so is it at the next read: a replacement made within the
    // file system's clock step could otherwise look unchanged.
    lastStamp_.reset();
    lastRead_.clear();
    SettingsFileRead file = file_.read(path_);
    if (file.state == SettingsFileRead::State::Unusable)
        return;
    std::vector<ini::Edit> edits;
    edits.reserve(values.size());
    for (const SettingsValue& value : values) edits.push_back({value.key, value.key, value.text});
    // Nothing when no value goes in, or the file already holds them all.
    if (const std::optional<std::string> edited = ini::WriteValues(std::move(file.bytes), edits))
        (void)file_.replace(path_, *edited);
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

QString SettingsFilePath(const QString& programName) {
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (folder.isEmpty() || QDir::isRelativePath(folder)) {
        folder = QDir::homePath() + QStringLiteral("/.config");
    }
    return folder + QLatin1Char('/') + programName + QStringLiteral(".INI");
}

}  // namespace tarvex
