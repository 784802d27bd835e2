// A save with one fault planted anywhere in it: any of the calls that change the disk failing the
// first, second, ... time with a chosen error, and writes coming a few bytes at a time. Whatever
// fails, the file holds its old bytes after a failure and the new ones after a success, never a
// mix, keeps its mode, and nothing is left beside it.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/file_replace.h"
#include "tests/faulty_file_calls.h"

namespace {

using tarvex::test::FaultyFileCalls;
using tarvex::test::FileCall;
using tarvex::test::FilePlan;

// How the save reaches the file.
enum class Way : std::uint8_t {
    Replaced,       // a plain file, replaced by a rename
    HardLinked,     // a file with a second name, written in place
    LinkToNothing,  // a link to a file not there yet, made by the save
    New,            // nothing there yet
};
constexpr int kWays = 4;
constexpr std::array kErrors = {ENOSPC, EFBIG, EIO, EINTR, EDQUOT, EACCES};
constexpr std::size_t kHeaderBytes = 6;
constexpr mode_t kOldMode = 0640;

std::string folder;

void check(bool holds) {
    if (!holds)
        std::abort();
}

std::string at(std::string_view name) {
    return folder + "/" + std::string(name);
}

bool exists(const std::string& path) {
    struct stat status;
    return ::lstat(path.c_str(), &status) == 0;
}

std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

std::set<std::string> names() {
    std::set<std::string> found;
    DIR* listing = ::opendir(folder.c_str());
    check(listing != nullptr);
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            found.emplace(name);
    }
    ::closedir(listing);
    return found;
}

void empty() {
    for (const std::string& name : names()) ::unlink(at(name).c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A folder in memory where there is one: every input makes, renames and removes files.
    const char* chosen = std::getenv("TMPDIR");
    struct stat status;
    if (!chosen || !*chosen)
        chosen = ::stat("/dev/shm", &status) == 0 && S_ISDIR(status.st_mode) ? "/dev/shm" : "/tmp";
    std::string pattern = std::string(chosen) + "/tarvex-fuzz-XXXXXX";
    check(::mkdtemp(pattern.data()) != nullptr);
    folder = pattern;
    std::atexit([] {
        empty();
        ::rmdir(folder.c_str());
    });
    return 0;
}

// Six bytes say how the save goes and what fails, the rest is the old content and the new one,
// split where the sixth byte says.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kHeaderBytes)
        return 0;
    const auto way = static_cast<Way>(data[0] % kWays);
    FilePlan plan;
    plan.failing = static_cast<FileCall>(data[1] % (static_cast<int>(FileCall::None) + 1));
    plan.failAt = data[2] % 8;
    plan.longestWrite = data[3] % 16;
    plan.error = kErrors[data[4] % kErrors.size()];
    plan.diskFull = data[4] >= 128;
    const std::string_view rest(reinterpret_cast<const char*>(data) + kHeaderBytes,
                                size - kHeaderBytes);
    const std::size_t split = rest.size() * data[5] / 255;
    const std::string old(rest.substr(0, split));
    const std::string fresh(rest.substr(split));

    empty();
    const std::string path = at(way == Way::LinkToNothing ? "link" : "list.txt");
    std::set<std::string> before;
    if (way == Way::LinkToNothing) {
        check(::symlink("list.txt", path.c_str()) == 0);
    } else if (way != Way::New) {
        std::ofstream(path, std::ios::binary) << old;
        check(::chmod(path.c_str(), kOldMode) == 0);
    }
    if (way == Way::HardLinked)
        check(::link(path.c_str(), at("other").c_str()) == 0);
    before = names();

    const FaultyFileCalls calls(plan);
    const auto failure =
        tarvex::ReplaceFileContents(path, fresh, tarvex::MissingFolders::Refuse, calls);
    const bool hadFile = way == Way::Replaced || way == Way::HardLinked;
    if (failure) {
        check(calls.struck() || plan.diskFull);
        check(hadFile ? read(at("list.txt")) == old : !exists(at("list.txt")));
        check(names() == before);
    } else {
        check(read(at("list.txt")) == fresh);
        if (way == Way::HardLinked)
            check(read(at("other")) == fresh);
        before.insert("list.txt");
        check(names() == before);
    }
    if (hadFile) {
        struct stat status;
        check(::stat(at("list.txt").c_str(), &status) == 0 && (status.st_mode & 07777) == kOldMode);
    }
    return 0;
}
