// The settings store in an INI file: one section per key holding one key of the same name
// ([LANG] then LANG=1), values as decimal text; a write changes that value and nothing else.
// Every read sees the file as it is now: the store keeps the bytes it last read and reads again
// when the file's stamp (which file, size, change times) differs.
#pragma once

#include <QString>

#include "platform/settings_file.h"
#include "platform/settings_store.h"

namespace tarvex {

class IniSettingsStore final : public SettingsStore {
  public:
    explicit IniSettingsStore(QString filePath) : filePath_(std::move(filePath)) {}

    int readInt(std::string_view key, int fallback) const override;
    std::string readText(std::string_view key, std::string_view fallback) const override;
    void writeInt(std::string_view key, int value) override;
    void writeText(std::string_view key, std::string_view text) override;

    const QString& filePath() const { return filePath_; }

  private:
    std::optional<std::string> read(std::string_view key) const;
    void write(std::string_view key, std::string_view text);
    // The file's bytes, from the last reading while the file's stamp is unchanged.
    const SettingsFileRead& contents() const;

    QString filePath_;
    mutable SettingsFileRead lastRead_;
    mutable std::optional<SettingsFileStamp> lastStamp_;  // nothing: read afresh next time
};

// NAME.INI in the desktop's configuration folder: $XDG_CONFIG_HOME, or ~/.config when that is
// unset or not an absolute path.
QString SettingsFilePath(const QString& programName);

}  // namespace tarvex
