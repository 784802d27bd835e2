// The language setting LANG and the two rules it is read by: the labels turn English on 1 only,
// the commands on anything but 0.
#pragma once

namespace tarvex {

class Language {
  public:
    // Persian, as when nothing is stored.
    constexpr Language() = default;
    // The value stored under LANG or given to tarvex-cli's --lang, whatever number it is.
    static constexpr Language fromSetting(int stored) { return Language(stored); }

    // The main window's captions and the Shamsi year list's texts: English on LANG 1 only.
    constexpr bool englishLabels() const { return stored_ == kEnglishLabelsSetting; }
    // The check messages, the weekday of a result and the About box: English on any LANG but 0.
    constexpr bool englishCommands() const { return stored_ != kPersianSetting; }

  private:
    static constexpr int kPersianSetting = 0;
    static constexpr int kEnglishLabelsSetting = 1;

    explicit constexpr Language(int stored) : stored_(stored) {}

    int stored_ = kPersianSetting;
};

}  // namespace tarvex
