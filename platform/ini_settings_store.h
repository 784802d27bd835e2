// The settings store in an INI file: one section per key holding one key of the same name
// ([LANG] then LANG=1), values as decimal text; a write changes those values and nothing else.
// Every read sees the file as it is now: the store reads the file once for every key the program
// keeps, holds their values, and reads again when the file's stamp (which file, size, change
// times) differs.
#pragma once

#include <QString>
#include <functional>
#include <map>

#include "platform/settings_file.h"
#include "platform/settings_store.h"

namespace tarvex {

// How the store reaches its file on disk (as settings_file.h does); tests count the readings and
// replacements.
class SettingsFileAccess {
  public:
    virtual ~SettingsFileAccess() = default;
    virtual std::optional<SettingsFileStamp> stamp(const std::string& path) = 0;
    virtual SettingsFileRead read(const std::string& path) = 0;
    virtual SettingsFileRead::State readPieces(
        const std::string& path, const std::function<void(std::string_view)>& piece) = 0;
    // False when the file was left as it was.
    virtual bool replace(const std::string& path, std::string_view bytes) = 0;
};

// The file itself, through settings_file.h.
SettingsFileAccess& SettingsFileOnDisk();

class IniSettingsStore final : public SettingsStore {
  public:
    explicit IniSettingsStore(QString filePath, SettingsFileAccess& file = SettingsFileOnDisk());

    int readInt(std::string_view key, int fallback) const override;
    std::string readText(std::string_view key, std::string_view fallback) const override;
    // Reads the file once and replaces it once, whatever the number of values.
    void write(std::span<const SettingsValue> values) override;

    const QString& filePath() const { return filePath_; }

  private:
    std::optional<std::string> read(std::string_view key) const;

    QString filePath_;
    std::string path_;  // as the system takes it
    SettingsFileAccess& file_;
    // The values read while the file had the stamp, by key; a key is missing there until read.
    mutable std::map<std::string, std::optional<std::string>, std::less<>> lastRead_;
    mutable std::optional<SettingsFileStamp> lastStamp_;  // nothing: read afresh next time
};

// NAME.INI in the desktop's configuration folder: $XDG_CONFIG_HOME, or ~/.config when that is
// unset or not an absolute path.
QString SettingsFilePath(const QString& programName);

}  // namespace tarvex
