// The About box's model: its title and program line in the language of LANG.
#pragma once

#include <string_view>

#include "commands/language.h"
#include "platform/settings_store.h"

namespace tarvex::app {

struct AboutView {
    bool english = false;
    std::string_view title;
    std::string_view programLine;
    friend bool operator==(const AboutView&, const AboutView&) = default;
};

// English whenever LANG is not 0, read as the box opens.
AboutView ReadAboutView(const SettingsStore& settings);

}  // namespace tarvex::app
