// Fakes for the main window's services: a reporter that records each message and the window it
// was raised over, an ending that records the exit status, a settings store that records its writes
// and a colour chooser that answers from a script.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calendar/reporter.h"
#include "platform/colour_chooser.h"
#include "platform/memory_settings_store.h"
#include "platform/process_end.h"
#include "platform/window_messages.h"

namespace tarvex::testing {

// A model's reporter or the windows' messages; a message given straight to the reporter has no
// owner (null).
class RecordingReporter final : public Reporter, public WindowMessages {
  public:
    void report(std::string_view message) override {
        messages.emplace_back(message);
        owners.push_back(nullptr);
    }
    void report(QWidget& owner, std::string_view message) override {
        messages.emplace_back(message);
        owners.push_back(&owner);
    }
    std::vector<std::string> messages;
    std::vector<QWidget*> owners;  // one for each message
};

class RecordingEnd final : public ProcessEnd {
  public:
    void end(int status) override { statuses.push_back(status); }
    std::vector<int> statuses;
};

// Keeps its values in memory and records every value written, key and text, in order, and how
// many writes stored them.
class RecordingSettingsStore final : public SettingsStore {
  public:
    int readInt(std::string_view key, int fallback) const override {
        return values_.readInt(key, fallback);
    }
    std::string readText(std::string_view key, std::string_view fallback) const override {
        return values_.readText(key, fallback);
    }
    void write(std::span<const SettingsValue> values) override {
        values_.write(values);
        for (const SettingsValue& value : values) writes.emplace_back(value.key, value.text);
        ++operations;
    }
    // Values stored before the test, which are not counted as writes.
    void preset(std::string_view key, std::string_view text) { values_.writeText(key, text); }

    std::vector<std::pair<std::string, std::string>> writes;
    int operations = 0;

  private:
    MemorySettingsStore values_;
};

// Answers each call with the next scripted colour (nothing stands for Cancel) and records where
// it was asked to start and, asked as the windows' chooser, over which window.
class ScriptedColourChooser final : public ColourChooser, public WindowColourChooser {
  public:
    std::optional<Rgb> choose(QWidget& owner, Rgb start) override {
        owners.push_back(&owner);
        return choose(start);
    }
    std::optional<Rgb> choose(Rgb start) override {
        starts.push_back(start);
        if (answers.empty())
            return std::nullopt;
        std::optional<Rgb> next = answers.front();
        answers.pop_front();
        return next;
    }
    std::deque<std::optional<Rgb>> answers;
    std::vector<Rgb> starts;
    std::vector<QWidget*> owners;
};

}  // namespace tarvex::testing
