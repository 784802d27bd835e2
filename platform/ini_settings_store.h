// The settings store in an INI file: one section per key holding one key of the same name
// ([LANG] then LANG=1), values as decimal text; a write changes that value and nothing else.
#pragma once

#include <QString>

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

    QString filePath_;
};

// NAME.INI in the desktop's configuration folder: $XDG_CONFIG_HOME, or ~/.config when that is
// unset or not an absolute path.
QString SettingsFilePath(const QString& programName);

}  // namespace tarvex
