// A configuration folder of the test's own, for the commands that read the user's events file:
// XDG_CONFIG_HOME names a fresh temporary folder during each test and is put back after it.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace tarvex::test {

class OwnConfigFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        static int made = 0;
        folder_ = std::filesystem::temp_directory_path() /
                  ("tarvex-config-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        std::filesystem::create_directories(folder_);
        if (const char* earlier = std::getenv("XDG_CONFIG_HOME"))
            earlier_ = earlier;
        ::setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
    }
    void TearDown() override {
        if (earlier_)
            ::setenv("XDG_CONFIG_HOME", earlier_->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        std::filesystem::remove_all(folder_);
    }

    // Writes the user's events file and gives its path.
    std::string writeEventsFile(std::string_view text) {
        const std::filesystem::path file = folder_ / "tarvex-events.tsv";
        std::ofstream(file) << text;
        return file.string();
    }

  private:
    std::filesystem::path folder_;
    std::optional<std::string> earlier_;
};

}  // namespace tarvex::test
