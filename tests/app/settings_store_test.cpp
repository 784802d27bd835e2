// The settings store on disk: where the file lives, its layout, the defaults, the reading of
// what a person may have typed into it, that a write keeps everything else, and that every call
// sees the file as it is now.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <climits>
#include <csignal>
#include <string>

#include "platform/ini_settings_store.h"
#include "tests/ordinary_user.h"

namespace tarvex {
namespace {

namespace keys = settings_keys;
using test::AsAnOrdinaryUser;

class SettingsFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        savedXdg_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", folder_.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", savedXdg_); }

    QString path() const { return SettingsFilePath(QStringLiteral("tarvex")); }
    // Each hand edit comes a second after the last one, as edits by a person do; the store
    // tells a changed file by its size and time.
    void putFile(const QByteArray& bytes) {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.flush();
        editTime_ = editTime_.isValid() ? editTime_.addSecs(1) : QDateTime::currentDateTime();
        file.setFileTime(editTime_, QFileDevice::FileModificationTime);
    }
    QByteArray fileBytes() const {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Temporary files of a write that were left behind.
    QStringList leftovers() const { return leftoversIn(folder_.path()); }
    static QStringList leftoversIn(const QString& folder) {
        return QDir(folder).entryList({QStringLiteral("*.INI.*"), QStringLiteral(".tvx*")},
                                      QDir::AllEntries | QDir::Hidden);
    }

    QTemporaryDir folder_;
    QByteArray savedXdg_;
    QDateTime editTime_;
};

TEST_F(SettingsFileTest, FileIsNamedAfterTheProgramInTheConfigurationFolder) {
    EXPECT_EQ(path(), folder_.path() + QStringLiteral("/tarvex.INI"));

    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", "/home/someone");
    for (const char* unusable : {"", "relative/folder"}) {
        qputenv("XDG_CONFIG_HOME", unusable);
        EXPECT_EQ(path(), QStringLiteral("/home/someone/.config/tarvex.INI")) << unusable;
    }
    qputenv("HOME", savedHome);
}

TEST_F(SettingsFileTest, NoFileGivesTheDefaults) {
    const IniSettingsStore store(path());
    EXPECT_EQ(store.readInt(keys::kLanguage, 0), 0);
    EXPECT_EQ(store.readInt(keys::kGlass, 0), 0);
    EXPECT_EQ(store.readInt(keys::kOpacity, 0), 0);
    EXPECT_EQ(store.readInt(keys::kDaylight, 0), 0);
    EXPECT_EQ(store.readText(keys::kColor, ""), "");
    EXPECT_EQ(store.readInt(keys::kLanguage, 7), 7);
    EXPECT_FALSE(QFile::exists(path()));  // reading makes no file
}

TEST_F(SettingsFileTest, ValuesAreReadAsTheCLibraryReadsALeadingInteger) {
    struct Case {
        const char* stored;
        int expected;  // the fallback is 99
    };
    const Case cases[] = {
        {"1", 1},
        {"  7", 7},
        {"12abc", 12},
        {"+5", 5},
        {"-3", -3},
        {"abc", 99},
        {"", 99},
        {"1,2", 1},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    const IniSettingsStore store(path());
    for (const Case& c : cases) {
        putFile(QByteArray("[COLOR]\nCOLOR=") + c.stored + "\n");
        EXPECT_EQ(store.readInt(keys::kColor, 99), c.expected) << c.stored;
    }
}

TEST_F(SettingsFileTest, WrittenValuesLandOneSectionPerKeyAndAreReadBackByANewStore) {
    {
        IniSettingsStore writer(path());
        writer.writeInt(keys::kLanguage, 1);
        writer.writeText(keys::kColor, "16512754");
        writer.writeInt(keys::kGlass, 1);
        writer.writeInt(keys::kOpacity, 200);
        writer.writeInt(keys::kDaylight, 0);
    }
    const IniSettingsStore reader(path());
    EXPECT_EQ(reader.readInt(keys::kLanguage, 0), 1);
    EXPECT_EQ(reader.readText(keys::kColor, ""), "16512754");
    EXPECT_EQ(reader.readInt(keys::kColor, 0), 16512754);
    EXPECT_EQ(reader.readInt(keys::kOpacity, 0), 200);

    const QString text = QString::fromUtf8(fileBytes());
    for (const char* section :
         {"[LANG]\nLANG=1\n", "[COLOR]\nCOLOR=16512754\n", "[BTRANS]\nBTRANS=1\n",
          "[255]\n255=200\n", "[DAYLIGHT]\nDAYLIGHT=0\n"}) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(section))) << section << "\n"
                                                                 << text.toStdString();
    }
}

TEST_F(SettingsFileTest, EveryCallSeesTheFileAsItIsNow) {
    IniSettingsStore store(path());
    store.writeInt(keys::kLanguage, 1);
    EXPECT_EQ(store.readInt(keys::kLanguage, 0), 1);
    // Someone edits the file by hand while the program runs.
    putFile("[LANG]\nLANG=0\n[DAYLIGHT]\nDAYLIGHT=1\n");
    EXPECT_EQ(store.readInt(keys::kLanguage, 1), 0);
    EXPECT_EQ(store.readInt(keys::kDaylight, 0), 1);
    // An edit that keeps the file's size is seen too.
    putFile("[LANG]\nLANG=1\n[DAYLIGHT]\nDAYLIGHT=1\n");
    EXPECT_EQ(store.readInt(keys::kLanguage, 0), 1);
    // A value written by a second store is seen by the first.
    IniSettingsStore(path()).writeInt(keys::kDaylight, 0);
    EXPECT_EQ(store.readInt(keys::kDaylight, 1), 0);
}

TEST_F(SettingsFileTest, WritingCreatesAMissingConfigurationFolder) {
    const QString nested = folder_.path() + QStringLiteral("/not/yet");
    qputenv("XDG_CONFIG_HOME", nested.toLocal8Bit());
    IniSettingsStore store(path());
    store.writeInt(keys::kGlass, 1);
    EXPECT_TRUE(QFile::exists(nested + QStringLiteral("/tarvex.INI")));
    EXPECT_EQ(store.readInt(keys::kGlass, 0), 1);
}

TEST_F(SettingsFileTest, GarbageReadsAsDefaultsAndAWriteKeepsWhatCouldBeRead) {
    QByteArray garbage;
    for (int i = 0; i < 512; ++i) garbage.append(static_cast<char>((i * 37 + 11) % 256));
    garbage.append("\n[LANG\nLANG==\xff\xfe=\n[[]]\n");
    putFile(garbage);
    IniSettingsStore store(path());
    EXPECT_EQ(store.readInt(keys::kLanguage, 0), 0);
    EXPECT_EQ(store.readInt(keys::kOpacity, 0), 0);
    EXPECT_EQ(store.readText(keys::kColor, ""), "");

    putFile(garbage + "[COLOR]\nCOLOR=255\n");
    EXPECT_EQ(store.readText(keys::kColor, ""), "255");
    store.writeInt(keys::kLanguage, 1);
    EXPECT_EQ(store.readInt(keys::kLanguage, 0), 1);
    EXPECT_EQ(IniSettingsStore(path()).readText(keys::kColor, ""), "255");
}

TEST_F(SettingsFileTest, AFailedWriteLeavesTheFileAsItWas) {
    putFile("[LANG]\nLANG=1\n");
    const std::string folder = QFile::encodeName(folder_.path()).toStdString();
    ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0444), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    {
        const AsAnOrdinaryUser ordinary;
        IniSettingsStore store(path());
        store.writeInt(keys::kLanguage, 0);
        EXPECT_EQ(store.readInt(keys::kLanguage, 0), 1);
    }
    ASSERT_EQ(::chmod(folder.c_str(), 0700), 0);
    EXPECT_EQ(fileBytes(), QByteArray("[LANG]\nLANG=1\n"));
    EXPECT_EQ(IniSettingsStore(path()).readInt(keys::kLanguage, 0), 1);
}

// Counts what the store asks of the disk, and passes it on.
class CountingFile final : public SettingsFileAccess {
  public:
    std::optional<SettingsFileStamp> stamp(const std::string& path) override {
        return SettingsFileOnDisk().stamp(path);
    }
    SettingsFileRead read(const std::string& path) override {
        ++reads;
        return SettingsFileOnDisk().read(path);
    }
    SettingsFileRead::State readPieces(
        const std::string& path, const std::function<void(std::string_view)>& piece) override {
        ++reads;
        return SettingsFileOnDisk().readPieces(path, piece);
    }
    bool replace(const std::string& path, std::string_view bytes) override {
        ++replacements;
        return SettingsFileOnDisk().replace(path, bytes);
    }
    int reads = 0;
    int replacements = 0;
};

TEST_F(SettingsFileTest, ReadsOfEveryKeyReadTheFileOnceWhileItIsUnchanged) {
    putFile("[LANG]\nLANG=1\n[COLOR]\nCOLOR=255\n");
    CountingFile counting;
    const IniSettingsStore store(path(), counting);
    for (int turn = 0; turn < 2; ++turn) {
        EXPECT_EQ(store.readInt(keys::kLanguage, 7), 1);
        EXPECT_EQ(store.readText(keys::kColor, ""), "255");
        EXPECT_EQ(store.readInt(keys::kGlass, 7), 7);
    }
    EXPECT_EQ(counting.reads, 1);
    putFile("[LANG]\nLANG=0\n");
    EXPECT_EQ(store.readInt(keys::kLanguage, 7), 0);
    EXPECT_EQ(store.readText(keys::kColor, "none"), "none");
    EXPECT_EQ(counting.reads, 2);
}

TEST_F(SettingsFileTest, AWriteOfManyValuesReadsAndReplacesTheFileOnceAndGivesTheSameBytes) {
    const QByteArray before =
        "; by hand\r\n[lang]\r\nLANG=1\r\n[COLOR]\r\n COLOR = 255 \r\n[ZZZ]\r\nZ=1";
    const SettingsValue values[] = {
        {keys::kColor, "16512754"},  {keys::kGlass, "1"},         {keys::kOpacity, "200"},
        {keys::kLanguage, "0\n[X]"}, {keys::kDaylight, "0"},      {keys::kShamsiRule, "1"},
        {keys::kQamariRule, "0"},    {keys::kQamariOffset, "-1"}, {keys::kGlass, "0"},
    };
    putFile(before);
    {
        IniSettingsStore oneByOne(path());
        for (const SettingsValue& value : values) oneByOne.writeText(value.key, value.text);
    }
    const QByteArray written = fileBytes();

    putFile(before);
    CountingFile counting;
    IniSettingsStore store(path(), counting);
    store.write(values);
    EXPECT_EQ(counting.reads, 1);
    EXPECT_EQ(counting.replacements, 1);
    EXPECT_EQ(fileBytes(), written);
    EXPECT_EQ(store.readText(keys::kColor, ""), "16512754");
    EXPECT_EQ(store.readInt(keys::kQamariOffset, 7), -1);
    EXPECT_EQ(store.readInt(keys::kGlass, 7), 0);     // the later of the two
    EXPECT_EQ(store.readInt(keys::kLanguage, 7), 1);  // a line break in the value keeps it out
    EXPECT_EQ(counting.reads, 2);
    EXPECT_TRUE(leftovers().isEmpty());
}

// ASCII text as UTF-16 bytes behind their byte-order mark.
QByteArray utf16(std::string_view ascii) {
    QByteArray bytes("\xFF\xFE");
    for (char c : ascii) bytes.append(c).append('\0');
    return bytes;
}

QByteArray bytesOf(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

TEST_F(SettingsFileTest, AHandEditedFileKeepsEveryByteButTheWrittenValue) {
    using namespace std::string_literals;
    QByteArray binary;
    for (int i = 0; i < 4096; ++i) binary.append(static_cast<char>((i * 37 + 11) % 256));
    const QByteArray big = QByteArray("[BIG]\n") +
                           QByteArray("LINE=0123456789abcdef\n").repeated(10 * 1024 * 1024 / 22);
    struct Case {
        const char* what;
        QByteArray before;
        int language;  // as read before the write, 7 when absent
        QByteArray after;
    };
    const Case cases[] = {
        {"unbalanced quote", "[COLOR]\nCOLOR=\"255\n[LANG]\nLANG=1\n[BTRANS]\nBTRANS=1\n", 1,
         "[COLOR]\nCOLOR=\"255\n[LANG]\nLANG=0\n[BTRANS]\nBTRANS=1\n"},
        {"trailing backslash", "[COLOR]\nCOLOR=C:\\dir\\\n[LANG]\nLANG=1\n", 1,
         "[COLOR]\nCOLOR=C:\\dir\\\n[LANG]\nLANG=0\n"},
        {"binary before the section", binary + "\n[LANG]\nLANG=1\n", 1,
         binary + "\n[LANG]\nLANG=0\n"},
        {"comments", "; Tarvex\n# by hand\n\n[LANG]\n; 1 for English\nLANG=1\n\n[NOTES]\nWHO=me\n",
         1, "; Tarvex\n# by hand\n\n[LANG]\n; 1 for English\nLANG=0\n\n[NOTES]\nWHO=me\n"},
        {"NUL in the value", bytesOf("[LANG]\nLANG=1\0junk\n[X]\n"s), 1, "[LANG]\nLANG=0\n[X]\n"},
        {"UTF-16", utf16("[COLOR]\r\nCOLOR=255\r\n[LANG]\r\nLANG=1\r\n"), 1,
         utf16("[COLOR]\r\nCOLOR=255\r\n[LANG]\r\nLANG=0\r\n")},
        {"lower case", "[lang]\nlang=1\n", 1, "[lang]\nlang=0\n"},
        {"CRLF", "[COLOR]\r\nCOLOR=255\r\n", 7, "[COLOR]\r\nCOLOR=255\r\n\r\n[LANG]\r\nLANG=0\r\n"},
        {"UTF-8 mark", "\xEF\xBB\xBF[LANG]\nLANG=1\n", 1, "\xEF\xBB\xBF[LANG]\nLANG=0\n"},
        {"10 MB", "[LANG]\nLANG=1\n" + big, 1, "[LANG]\nLANG=0\n" + big},
    };
    IniSettingsStore store(path());
    for (const Case& c : cases) {
        putFile(c.before);
        EXPECT_EQ(store.readInt(keys::kLanguage, 7), c.language) << c.what;
        store.writeInt(keys::kLanguage, 0);
        EXPECT_TRUE(fileBytes() == c.after) << c.what;
        EXPECT_EQ(store.readInt(keys::kLanguage, 7), 0) << c.what;
        EXPECT_TRUE(leftovers().isEmpty()) << c.what;
    }
}

TEST_F(SettingsFileTest, HandWrittenValuesAreReadToTheEndOfTheirLine) {
    putFile("[COLOR]\nCOLOR=\"255\n[LANG]\nLANG=1\n[255]\n255=C:\\dir\\\n[BTRANS]\nBTRANS=1,2\n");
    const IniSettingsStore store(path());
    EXPECT_EQ(store.readText(keys::kColor, ""), "\"255");
    EXPECT_EQ(store.readText(keys::kOpacity, ""), "C:\\dir\\");
    EXPECT_EQ(store.readText(keys::kGlass, ""), "1,2");
    EXPECT_EQ(store.readInt(keys::kLanguage, 0), 1);
}

TEST_F(SettingsFileTest, WhatCannotBeReadAsAFileGivesDefaultsAndIsLeftAlone) {
    const std::string file = QFile::encodeName(path()).toStdString();
    IniSettingsStore store(path());

    ASSERT_EQ(::mkdir(file.c_str(), 0755), 0);
    EXPECT_EQ(store.readInt(keys::kLanguage, 7), 7);
    store.writeInt(keys::kLanguage, 1);
    EXPECT_TRUE(QFileInfo(path()).isDir());
    ASSERT_EQ(::rmdir(file.c_str()), 0);

    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    EXPECT_EQ(store.readInt(keys::kLanguage, 7), 7);  // and does not wait for a writer
    store.writeInt(keys::kLanguage, 1);
    struct stat status;
    ASSERT_EQ(::lstat(file.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    ASSERT_EQ(::unlink(file.c_str()), 0);

    ASSERT_EQ(::symlink("tarvex.INI", file.c_str()), 0);  // a link to itself
    EXPECT_EQ(store.readInt(keys::kLanguage, 7), 7);
    store.writeInt(keys::kLanguage, 1);
    ASSERT_EQ(::lstat(file.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    ASSERT_EQ(::unlink(file.c_str()), 0);

    // A file the user may not read is never replaced, though the folder would allow it.
    putFile("[LANG]\nLANG=1\n");
    EXPECT_EQ(store.readInt(keys::kLanguage, 7), 1);  // read before it is locked away
    ASSERT_EQ(::chmod(file.c_str(), 0), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder_.path()).constData(), 0777), 0);
    {
        const AsAnOrdinaryUser ordinary;
        EXPECT_EQ(store.readInt(keys::kLanguage, 7), 7);
        store.writeInt(keys::kLanguage, 0);
    }
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    EXPECT_EQ(fileBytes(), QByteArray("[LANG]\nLANG=1\n"));
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u' ').toStdString();
}

TEST_F(SettingsFileTest, ALinkIsFollowedKeptAndItsFileKeepsItsMode) {
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("real")));
    const QString real = folder_.path() + QStringLiteral("/real/tarvex.INI");
    {
        QFile file(real);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[LANG]\nLANG=1\n");
    }
    const std::string realPath = QFile::encodeName(real).toStdString();
    const std::string linkPath = QFile::encodeName(path()).toStdString();
    ASSERT_EQ(::chmod(realPath.c_str(), 0640), 0);
    ASSERT_EQ(::symlink("real/tarvex.INI", linkPath.c_str()), 0);

    IniSettingsStore(path()).writeInt(keys::kLanguage, 0);

    struct stat status;
    ASSERT_EQ(::lstat(linkPath.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    ASSERT_EQ(::stat(realPath.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    QFile file(real);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("[LANG]\nLANG=0\n"));
    EXPECT_TRUE(leftoversIn(folder_.path() + QStringLiteral("/real")).isEmpty());
}

TEST_F(SettingsFileTest, AWriteCutShortBySizeLimitLeavesTheFileAndReadsShowWhatIsOnDisk) {
    constexpr rlim_t kLimit = 1024;
    const QByteArray before =
        QByteArray("[LANG]\nLANG=1\n[PAD]\nPAD=") + QByteArray(4096, 'x') + "\n";
    putFile(before);
    IniSettingsStore store(path());

    rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = kLimit;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    store.writeInt(keys::kLanguage, 0);
    store.writeText(keys::kColor, "16512754");
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
    std::signal(SIGXFSZ, savedSignal);

    EXPECT_TRUE(fileBytes() == before);
    EXPECT_EQ(store.readInt(keys::kLanguage, 7), 1);
    EXPECT_EQ(store.readText(keys::kColor, "none"), "none");
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u' ').toStdString();
}

// A settings file the user made read-only is not written, however the save would go, and the
// store serves what it holds; one the user may write in a folder they may not is written in place
// only when the size limit takes the new content whole.
TEST_F(SettingsFileTest, AProtectedSettingsFileKeepsItsBytes) {
    const QByteArray before =
        QByteArray("[LANG]\nLANG=1\n[PAD]\nPAD=") + QByteArray(4096, 'x') + "\n";
    const QByteArray file = QFile::encodeName(path());
    const QByteArray folder = QFile::encodeName(folder_.path());
    putFile(before);
    ASSERT_EQ(::chmod(file.constData(), 0444), 0);
    ASSERT_EQ(::chmod(folder.constData(), 0777), 0);
    {
        const AsAnOrdinaryUser ordinary;
        IniSettingsStore store(path());
        store.writeInt(keys::kLanguage, 0);
        EXPECT_EQ(store.readInt(keys::kLanguage, 7), 1);
    }
    EXPECT_TRUE(fileBytes() == before);

    ASSERT_EQ(::chmod(file.constData(), 0666), 0);
    ASSERT_EQ(::chmod(folder.constData(), 0555), 0);
    {
        const AsAnOrdinaryUser ordinary;
        rlimit saved;
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        limited.rlim_cur = 1024;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        IniSettingsStore store(path());
        store.writeText(keys::kColor, "16512754");
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
        std::signal(SIGXFSZ, savedSignal);
        EXPECT_EQ(store.readText(keys::kColor, "none"), "none");
    }
    ASSERT_EQ(::chmod(folder.constData(), 0700), 0);
    EXPECT_TRUE(fileBytes() == before);
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u' ').toStdString();
}

}  // namespace
}  // namespace tarvex
