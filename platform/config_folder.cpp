// The configuration folder as the settings file finds it: the home folder from $HOME, else from
// the password database.
#include "platform/config_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace tarvex {

namespace {

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return home;
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    return "/";
}

}  // namespace

std::string ConfigFolder() {
    if (const char* folder = std::getenv("XDG_CONFIG_HOME"); folder != nullptr && folder[0] == '/')
        return folder;
    std::string home = HomeFolder();
    if (home.empty() || home.back() != '/')
        home += '/';
    return home + ".config";
}

}  // namespace tarvex
