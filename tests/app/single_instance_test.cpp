// The one-instance handshake between real processes on a private socket: a second start asks the
// running one to show itself and ends with 0, and a socket left by a killed start does not stop
// the next one.
#include "platform/single_instance.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace tarvex {
namespace {

constexpr int kWaitMs = 10000;

class SecondStartTest : public ::testing::Test {
  protected:
    ~SecondStartTest() override {
        for (auto& process : processes_) {
            process->kill();
            process->waitForFinished(kWaitMs);
        }
    }

    // Starts the cut-down program on the private socket; it runs until the test ends.
    QProcess& start() {
        auto& process = *processes_.emplace_back(std::make_unique<QProcess>());
        process.start(QStringLiteral(TARVEX_SECOND_START), {socket_});
        EXPECT_TRUE(process.waitForStarted(kWaitMs));
        return process;
    }
    static QByteArray nextLine(QProcess& process) {
        if (!process.canReadLine())
            process.waitForReadyRead(kWaitMs);
        return process.readLine();
    }

    QTemporaryDir folder_;
    const QString socket_ = folder_.filePath(QStringLiteral("instance"));
    std::vector<std::unique_ptr<QProcess>> processes_;
};

TEST_F(SecondStartTest, TheSecondStartShowsTheRunningOneAndEndsWithZero) {
    QProcess& first = start();
    ASSERT_EQ(nextLine(first), "running\n");
    for (int later = 0; later < 2; ++later) {
        QProcess& second = start();
        ASSERT_TRUE(second.waitForFinished(kWaitMs));
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0);
        EXPECT_EQ(second.readAllStandardOutput(), "asked\n");
        EXPECT_EQ(nextLine(first), "shown\n");
    }
    EXPECT_EQ(first.state(), QProcess::Running);
}

TEST_F(SecondStartTest, ASocketLeftByAKilledStartDoesNotStopTheNextOne) {
    QProcess& killed = start();
    ASSERT_EQ(nextLine(killed), "running\n");
    killed.kill();
    ASSERT_TRUE(killed.waitForFinished(kWaitMs));
    ASSERT_TRUE(QFileInfo::exists(socket_));  // nobody answers on it now

    // This process is the next start, and a later one finds it.
    LocalSocketInstance next(socket_);
    ASSERT_TRUE(next.claim());
    QSignalSpy shown(&next, &SingleInstance::showRequested);
    QProcess& later = start();
    QSignalSpy finished(&later, &QProcess::finished);
    ASSERT_TRUE(finished.wait(kWaitMs));
    EXPECT_EQ(later.exitCode(), 0);
    EXPECT_EQ(later.readAllStandardOutput(), "asked\n");
    EXPECT_EQ(shown.size(), 1);
}

}  // namespace
}  // namespace tarvex
