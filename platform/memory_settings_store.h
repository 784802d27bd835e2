// A settings store held in memory, for tests and pictures: the same reading rules as the file,
// with no file.
#pragma once

#include <map>
#include <string>

#include "platform/settings_store.h"

namespace tarvex {

class MemorySettingsStore final : public SettingsStore {
  public:
    int readInt(std::string_view key, int fallback) const override {
        const auto found = values_.find(std::string(key));
        if (found == values_.end())
            return fallback;
        return LeadingInteger(found->second).value_or(fallback);
    }
    std::string readText(std::string_view key, std::string_view fallback) const override {
        const auto found = values_.find(std::string(key));
        return found == values_.end() ? std::string(fallback) : found->second;
    }
    void write(std::span<const SettingsValue> values) override {
        for (const SettingsValue& value : values) values_[std::string(value.key)] = value.text;
    }

  private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace tarvex
