// The careful save: what stands at the path is respected, the old content survives every
// failure, and temporary files are short, hidden and cleaned up.
#include "platform/file_replace.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tests/ordinary_user.h"

namespace tarvex {
namespace {

using test::AsAnOrdinaryUser;

class FileReplaceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/tarvex-replace-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        ::chmod(dir_.c_str(), 0700);
        std::system(("rm -rf '" + dir_ + "'").c_str());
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
        const std::string list = "ls -A '" + dir_ + "' > '" + dir_ + ".names'";
        EXPECT_EQ(std::system(list.c_str()), 0);
        std::ifstream in(dir_ + ".names");
        for (std::string name; std::getline(in, name);) found.insert(name);
        ::unlink((dir_ + ".names").c_str());
        return found;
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
    rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const auto failure = save(path, std::string(100, 'x'));
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
    std::signal(SIGXFSZ, savedSignal);
    EXPECT_EQ(failure, "File too large");
    EXPECT_EQ(read(other), "kept whole");
    EXPECT_EQ(names(), (std::set<std::string>{"list.txt", "other name.txt"}));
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
