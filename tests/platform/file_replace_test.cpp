// The careful save: what stands at the path is respected, the old content survives every
// failure, and temporary files are short, hidden and cleaned up.
#include "platform/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <system_error>

#include "tests/faulty_file_calls.h"
#include "tests/ordinary_user.h"

namespace tarvex {
namespace {

using test::AsAnOrdinaryUser;
using test::FaultyFileCalls;
using test::FileCall;
using test::FilePlan;

// The size limit lowered while it lives, with the signal a write past it would send ignored.
class SizeLimit {
  public:
    explicit SizeLimit(rlim_t bytes) : savedSignal_(std::signal(SIGXFSZ, SIG_IGN)) {
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &saved_), 0);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    }
    ~SizeLimit() {
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &saved_), 0);
        std::signal(SIGXFSZ, savedSignal_);
    }
    SizeLimit(const SizeLimit&) = delete;
    SizeLimit& operator=(const SizeLimit&) = delete;

  private:
    rlimit saved_{};
    void (*savedSignal_)(int);
};

// Lines of a list, so that a mix of old and new content would show.
std::string numberedLines(int from, int count) {
    std::string lines;
    for (int line = from; line < from + count; ++line) lines += std::to_string(line) + "\r\n";
    return lines;
}

class FileReplaceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/tarvex-replace-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        ::chmod(dir_.c_str(), 0700);
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    std::string at(const std::string& name) const { return dir_ + "/" + name; }
    static void put(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    // Every name in the folder, hidden ones too.
    std::set<std::string> names() const {
        std::set<std::string> found;
        DIR* listing = ::opendir(dir_.c_str());
        EXPECT_NE(listing, nullptr);
        while (const dirent* entry = listing ? ::readdir(listing) : nullptr) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..")
                found.emplace(name);
        }
        if (listing)
            ::closedir(listing);
        return found;
    }
    static bool exists(const std::string& path) {
        struct stat status {};
        return ::lstat(path.c_str(), &status) == 0;
    }
    static struct stat statusOf(const std::string& path) {
        struct stat status {};
        EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
        return status;
    }
    static std::optional<std::string> save(const std::string& path, std::string_view bytes) {
        return ReplaceFileContents(path, bytes, MissingFolders::Refuse);
    }

    std::string dir_;
};

TEST_F(FileReplaceTest, ALinkIsFollowedAndStaysALink) {
    ASSERT_EQ(::mkdir(at("real").c_str(), 0700), 0);
    put(at("real/list.txt"), "old");
    ASSERT_EQ(::chmod(at("real/list.txt").c_str(), 0640), 0);
    ASSERT_EQ(::symlink("real/list.txt", at("link").c_str()), 0);
    ASSERT_EQ(::symlink("link", at("link to link").c_str()), 0);
    ASSERT_EQ(::symlink("real/not yet.txt", at("dangling").c_str()), 0);

    EXPECT_EQ(save(at("link to link"), "new"), std::nullopt);
    EXPECT_EQ(save(at("dangling"), "made"), std::nullopt);

    for (const char* link : {"link", "link to link", "dangling"})
        EXPECT_TRUE(S_ISLNK(statusOf(at(link)).st_mode)) << link;
    EXPECT_EQ(read(at("real/list.txt")), "new");
    EXPECT_EQ(statusOf(at("real/list.txt")).st_mode & 07777, 0640u);
    EXPECT_EQ(read(at("real/not yet.txt")), "made");
    EXPECT_EQ(names(), (std::set<std::string>{"dangling", "link", "link to link", "real"}));
}

TEST_F(FileReplaceTest, WhatIsNotAPlainFileIsRefusedWithItsReasonAndLeftAlone) {
    ASSERT_EQ(::mkdir(at("folder").c_str(), 0700), 0);
    ASSERT_EQ(::mkfifo(at("fifo").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("fifo", at("link to fifo").c_str()), 0);
    ASSERT_EQ(::symlink("loop", at("loop").c_str()), 0);
    struct Case {
        const char* name;
        const char* reason;
    };
    for (const Case& c : {Case{"folder", "Is a directory"},
                          Case{"fifo", "Not a regular file (a FIFO); nothing was written"},
                          Case{"link to fifo", "Not a regular file (a FIFO); nothing was written"},
                          Case{"loop", "Too many levels of symbolic links"},
                          Case{"no folder/list.txt", "No such file or directory"}}) {
        EXPECT_EQ(save(at(c.name), "new"), c.reason) << c.name;
    }
    EXPECT_TRUE(S_ISDIR(statusOf(at("folder")).st_mode));
    EXPECT_TRUE(S_ISFIFO(statusOf(at("fifo")).st_mode));
    EXPECT_TRUE(S_ISLNK(statusOf(at("link to fifo")).st_mode));
    EXPECT_EQ(names(), (std::set<std::string>{"fifo", "folder", "link to fifo", "loop"}));
}

TEST_F(FileReplaceTest, AReplacedFileKeepsItsModeOwnerAndGroup) {
    const std::string path = at("list.txt");
    put(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0604), 0);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.c_str(), AsAnOrdinaryUser::kNobody, AsAnOrdinaryUser::kNobody), 0);
    }
    const struct stat before = statusOf(path);
    EXPECT_EQ(save(path, "new"), std::nullopt);
    const struct stat after = statusOf(path);
    EXPECT_NE(after.st_ino, before.st_ino);  // replaced, not written into
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(read(path), "new");
}

TEST_F(FileReplaceTest, AHardLinkedFileIsWrittenInPlaceAndASizeLimitLeavesItWhole) {
    const std::string path = at("list.txt");
    const std::string other = at("other name.txt");
    put(path, "the old content");
    ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
    const ino_t inode = statusOf(path).st_ino;

    for (const std::string content : {"shorter", "a longer content than the old one", ""}) {
        EXPECT_EQ(save(path, content), std::nullopt);
        EXPECT_EQ(read(other), content);
        EXPECT_EQ(statusOf(path).st_ino, inode);
    }

    put(path, "kept whole");
    {
        const SizeLimit limit(64);
        EXPECT_EQ(save(path, std::string(100, 'x')), "File too large");
    }
    EXPECT_EQ(read(other), "kept whole");
    EXPECT_EQ(names(), (std::set<std::string>{"list.txt", "other name.txt"}));
}

// A file written in place under a size limit below both lengths: the write would stop at the
// limit with the new content before it and the old after it.
TEST_F(FileReplaceTest, ASizeLimitRefusesAnInPlaceWriteBeforeItsFirstByte) {
    const std::string old = numberedLines(10000, 1400);     // about 9.8 kB
    const std::string shorter = numberedLines(20000, 900);  // about 6.3 kB
    put(at("linked.txt"), old);
    ASSERT_EQ(::chmod(at("linked.txt").c_str(), 0666), 0);
    ASSERT_EQ(::link(at("linked.txt").c_str(), at("other name.txt").c_str()), 0);
    ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);
    ASSERT_EQ(::mkdir(at("closed").c_str(), 0777), 0);
    put(at("closed/in a closed folder.txt"), old);
    ASSERT_EQ(::chmod(at("closed/in a closed folder.txt").c_str(), 0666), 0);
    // One the user may write but not read, whose old bytes could not be put back.
    put(at("closed/write only.txt"), old);
    ASSERT_EQ(::chmod(at("closed/write only.txt").c_str(), 0222), 0);
    ASSERT_EQ(::chmod(at("closed").c_str(), 0555), 0);
    {
        const AsAnOrdinaryUser ordinary;
        const SizeLimit limit(4096);
        for (const char* name :
             {"linked.txt", "closed/in a closed folder.txt", "closed/write only.txt"})
            EXPECT_EQ(save(at(name), shorter), "File too large") << name;
    }
    EXPECT_EQ(read(at("other name.txt")), old);
    EXPECT_EQ(read(at("closed/in a closed folder.txt")), old);
    ASSERT_EQ(::chmod(at("closed/write only.txt").c_str(), 0644), 0);
    EXPECT_EQ(read(at("closed/write only.txt")), old);
    EXPECT_EQ(names(), (std::set<std::string>{"closed", "linked.txt", "other name.txt"}));
}

// Every call of a save that changes the disk failing in turn, with writes whole or coming a few
// bytes at a time, for each way a save goes: the file holds the old bytes after a failure and
// the new ones after a success, never a mix, and nothing is left beside it.
TEST_F(FileReplaceTest, AFaultAnywhereLeavesTheOldBytesOrTheNew) {
    enum class Way { Replaced, HardLinked, ThroughALinkToNothing };
    const std::string old = numberedLines(1, 40);
    for (const std::string& fresh : {numberedLines(500, 20), numberedLines(700, 90)}) {
        for (const Way way : {Way::Replaced, Way::HardLinked, Way::ThroughALinkToNothing}) {
            for (int call = 0; call <= static_cast<int>(FileCall::None); ++call) {
                for (const std::size_t longestWrite : {std::size_t{0}, std::size_t{7}}) {
                    for (int failAt = 0; failAt < 3; ++failAt) {
                        const FilePlan plan{static_cast<FileCall>(call), failAt, EIO, longestWrite};
                        std::set<std::string> expected{"list.txt"};
                        if (way == Way::ThroughALinkToNothing) {
                            ASSERT_EQ(::symlink("list.txt", at("link").c_str()), 0);
                            expected = {"link"};
                        } else {
                            put(at("list.txt"), old);
                        }
                        if (way == Way::HardLinked) {
                            ASSERT_EQ(::link(at("list.txt").c_str(), at("other").c_str()), 0);
                            expected.insert("other");
                        }
                        const FaultyFileCalls calls(plan);
                        const std::string path =
                            at(way == Way::ThroughALinkToNothing ? "link" : "list.txt");
                        const auto failure =
                            ReplaceFileContents(path, fresh, MissingFolders::Refuse, calls);
                        const std::string what = "way " + std::to_string(static_cast<int>(way)) +
                                                 ", call " + std::to_string(call) + ", at " +
                                                 std::to_string(failAt) + ", short " +
                                                 std::to_string(longestWrite);
                        if (failure) {
                            EXPECT_TRUE(calls.struck()) << what << ": " << *failure;
                            EXPECT_EQ(*failure, "Input/output error") << what;
                            if (way == Way::ThroughALinkToNothing)
                                EXPECT_FALSE(exists(at("list.txt"))) << what;
                            else
                                EXPECT_EQ(read(at("list.txt")), old) << what;
                        } else {
                            EXPECT_EQ(read(at("list.txt")), fresh) << what;
                            if (way == Way::ThroughALinkToNothing)
                                expected.insert("list.txt");
                        }
                        EXPECT_EQ(names(), expected) << what;
                        for (const char* name : {"list.txt", "other", "link"})
                            ::unlink(at(name).c_str());
                    }
                }
            }
        }
    }
}

// Room beyond the old length is checked before the first byte changes.
TEST_F(FileReplaceTest, AnInPlaceWriteThatWouldFillTheDiskIsRefusedWhole) {
    put(at("list.txt"), "the old content");
    ASSERT_EQ(::link(at("list.txt").c_str(), at("other").c_str()), 0);
    FilePlan full;
    full.diskFull = true;
    const FaultyFileCalls calls(full);
    EXPECT_EQ(
        ReplaceFileContents(at("list.txt"), numberedLines(1, 2000), MissingFolders::Refuse, calls),
        "No space left on device");
    EXPECT_EQ(read(at("other")), "the old content");
    EXPECT_EQ(ReplaceFileContents(at("list.txt"), "short", MissingFolders::Refuse, calls),
              std::nullopt);
    EXPECT_EQ(read(at("other")), "short");
}

// A file the user protected is not written, whichever way the save would go; the superuser
// writes it, as the shell lets the superuser do.
TEST_F(FileReplaceTest, AFileTheUserMayNotWriteIsRefusedAndUntouched) {
    ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);
    for (const char* name : {"read only.txt", "read only, linked.txt"}) {
        put(at(name), "old");
        ASSERT_EQ(::chmod(at(name).c_str(), 0444), 0);
    }
    ASSERT_EQ(::link(at("read only, linked.txt").c_str(), at("other name.txt").c_str()), 0);
    ASSERT_EQ(::symlink("read only.txt", at("link").c_str()), 0);
    {
        const AsAnOrdinaryUser ordinary;
        for (const char* name : {"read only.txt", "read only, linked.txt", "link"})
            EXPECT_EQ(save(at(name), "new"), "Permission denied") << name;
    }
    EXPECT_EQ(read(at("read only.txt")), "old");
    EXPECT_EQ(read(at("other name.txt")), "old");
    EXPECT_EQ(statusOf(at("read only.txt")).st_mode & 07777, 0444u);
    EXPECT_EQ(names(), (std::set<std::string>{"link", "other name.txt", "read only, linked.txt",
                                              "read only.txt"}));
    if (::geteuid() == 0) {
        EXPECT_EQ(save(at("read only.txt"), "new"), std::nullopt);
        EXPECT_EQ(read(at("read only.txt")), "new");
    }
}

// Another user's link in a shared sticky folder is not followed, as the kernel follows no such
// link for anyone but its owner; a link of the user's own there is.
TEST_F(FileReplaceTest, ALinkAnotherUserPlantedInASharedFolderIsNotFollowed) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "planting another user's link needs the superuser";
    if (read("/proc/sys/fs/protected_symlinks") != "1\n")
        GTEST_SKIP() << "the kernel's protection of links in shared folders is off";
    constexpr uid_t kOtherUser = 61234;  // a throwaway user with no account
    const uid_t victim = AsAnOrdinaryUser::kNobody;
    ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(at("home").c_str(), 0700), 0);
    ASSERT_EQ(::chown(at("home").c_str(), victim, victim), 0);
    put(at("home/precious.txt"), "precious");
    ASSERT_EQ(::chown(at("home/precious.txt").c_str(), victim, victim), 0);
    ASSERT_EQ(::mkdir(at("shared").c_str(), 0777), 0);
    ASSERT_EQ(::chmod(at("shared").c_str(), 01777), 0);
    ASSERT_EQ(::symlink(at("home/precious.txt").c_str(), at("shared/list.txt").c_str()), 0);
    ASSERT_EQ(::lchown(at("shared/list.txt").c_str(), kOtherUser, kOtherUser), 0);
    ASSERT_EQ(::symlink(at("home/precious.txt").c_str(), at("shared/own.txt").c_str()), 0);
    ASSERT_EQ(::lchown(at("shared/own.txt").c_str(), victim, victim), 0);
    {
        const AsAnOrdinaryUser ordinary;
        EXPECT_EQ(save(at("shared/list.txt"), "overwritten"), "Permission denied");
        EXPECT_EQ(read(at("home/precious.txt")), "precious");
        EXPECT_EQ(save(at("shared/own.txt"), "saved"), std::nullopt);
    }
    EXPECT_EQ(read(at("home/precious.txt")), "saved");
    EXPECT_EQ(save(at("shared/list.txt"), "overwritten"), "Permission denied");
    EXPECT_EQ(read(at("home/precious.txt")), "saved");
    EXPECT_TRUE(S_ISLNK(statusOf(at("shared/own.txt")).st_mode));
}

TEST_F(FileReplaceTest, APermittedFileInAFolderThatIsNotIsWrittenInPlace) {
    put(at("open.txt"), "old");
    put(at("closed.txt"), "old");
    ASSERT_EQ(::chmod(at("open.txt").c_str(), 0666), 0);
    ASSERT_EQ(::chmod(at("closed.txt").c_str(), 0444), 0);
    ASSERT_EQ(::chmod(dir_.c_str(), 0555), 0);
    {
        const AsAnOrdinaryUser ordinary;
        EXPECT_EQ(save(at("open.txt"), "new"), std::nullopt);
        EXPECT_EQ(save(at("closed.txt"), "new"), "Permission denied");
        EXPECT_EQ(save(at("absent.txt"), "new"), "Permission denied");
    }
    EXPECT_EQ(read(at("open.txt")), "new");
    EXPECT_EQ(read(at("closed.txt")), "old");
    EXPECT_EQ(names(), (std::set<std::string>{"closed.txt", "open.txt"}));
}

TEST_F(FileReplaceTest, ANameAsLongAsTheSystemAllowsSaves) {
    const long longest = ::pathconf(dir_.c_str(), _PC_NAME_MAX);
    ASSERT_GT(longest, 200);
    const std::string name(static_cast<std::size_t>(longest), 'n');
    put(at(name), "old");
    EXPECT_EQ(save(at(name), "new"), std::nullopt);
    EXPECT_EQ(read(at(name)), "new");
    EXPECT_EQ(names(), std::set<std::string>{name});
}

TEST_F(FileReplaceTest, TheNextSaveRemovesWhatAnInterruptedSaveLeftButNotASaveInProgress) {
    const std::string prefix = TemporaryNamePrefix("list.txt");
    EXPECT_EQ(prefix, TemporaryNamePrefix("list.txt"));
    EXPECT_NE(prefix, TemporaryNamePrefix("list.txt~"));
    EXPECT_EQ(prefix.front(), '.');
    EXPECT_LE(TemporaryNamePrefix(std::string(255, 'n')).size(), 16u);

    const std::string interrupted = prefix + "a1b2c3";
    const std::string inProgress = prefix + "d4e5f6";
    const std::string ofAnotherFile = TemporaryNamePrefix("other.txt") + "g7h8i9";
    const std::string notOurs = prefix + "longer-than-ours";
    for (const std::string& name : {interrupted, inProgress, ofAnotherFile, notOurs})
        put(at(name), "part of a save");
    const int held = ::open(at(inProgress).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    EXPECT_EQ(save(at("list.txt"), "new"), std::nullopt);
    ::close(held);
    EXPECT_EQ(names(), (std::set<std::string>{"list.txt", inProgress, ofAnotherFile, notOurs}));
}

}  // namespace
}  // namespace tarvex
