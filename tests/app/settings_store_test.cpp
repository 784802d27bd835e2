// The settings store on disk: where the file lives, its layout, the defaults, the reading of
// what a person may have typed into it, and that nothing is cached between calls.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <climits>

#include "platform/ini_settings_store.h"

namespace tarvex {
namespace {

namespace keys = settings_keys;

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
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop the superuser";
    putFile("[LANG]\nLANG=1\n");
    QFile::setPermissions(path(), QFile::ReadOwner);
    QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::ExeOwner);
    IniSettingsStore(path()).writeInt(keys::kLanguage, 0);
    QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(fileBytes(), QByteArray("[LANG]\nLANG=1\n"));
    EXPECT_EQ(IniSettingsStore(path()).readInt(keys::kLanguage, 0), 1);
}

}  // namespace
}  // namespace tarvex
