// The one-instance handshake between real processes: a second start on the same display asks the
// running one to show itself and ends with 0; what is not the user's running copy (another user's
// program, a wrong answer, silence, something else in the way) lets the start run with one line
// saying why; the socket lives in a folder only the user can enter, one socket per display.
#include "platform/single_instance.h"

#include <grp.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tarvex {
namespace {

constexpr int kWaitMs = 10000;
// A user id no one has: another user's program runs as it.
constexpr uid_t kOtherUser = 61234;
// The answer wait of a start in the tests where no answer comes.
constexpr char kShortAnswerWaitMs[] = "200";
constexpr mode_t kOpenToAll = 0777;

std::string unreachableLine(const QString& why) {
    return "tarvex: the running copy could not be reached (" + why.toStdString() +
           "); starting a new one\n";
}

bool runningAsRoot() {
    return ::geteuid() == 0;
}

// In a forked child: gives up the superuser for user (nothing when it is the test's own).
bool becomeUser(uid_t user) {
    if (user == ::geteuid())
        return true;
    return ::setgroups(0, nullptr) == 0 && ::setresgid(user, user, user) == 0 &&
           ::setresuid(user, user, user) == 0;
}

sockaddr_un socketAddress(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), std::min(path.size(), sizeof address.sun_path - 1));
    return address;
}

// A program of some user at the other end of the socket, in a forked child that touches nothing
// of the test's but the socket: a server at the path that sends its answer to every start that
// connects (nothing when empty, and then stays silent), or a client that asks once and reports.
class ForkedPeer {
  public:
    ForkedPeer() = default;
    ForkedPeer(const ForkedPeer&) = delete;
    ForkedPeer& operator=(const ForkedPeer&) = delete;
    ~ForkedPeer() {
        if (child_ > 0) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
        }
        if (report_ >= 0)
            ::close(report_);
    }

    // True once the server listens at path, mode 0777.
    bool serve(const QString& path, uid_t user, const std::string& answer) {
        const std::string name = QFile::encodeName(path).toStdString();
        if (!fork())
            return false;
        if (child_ == 0) {
            const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const sockaddr_un address = socketAddress(name);
            if (!becomeUser(user) || server < 0 ||
                ::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
                ::chmod(name.c_str(), kOpenToAll) != 0 || ::listen(server, SOMAXCONN) != 0)
                ::_exit(1);
            say('r');
            for (;;) {
                const int start = ::accept(server, nullptr, nullptr);
                if (start < 0)
                    ::_exit(1);
                // MSG_NOSIGNAL: a start that hung up already must not end the server.
                if (!answer.empty())
                    ::send(start, answer.data(), answer.size(), MSG_NOSIGNAL);
                char request[64];
                while (::read(start, request, sizeof request) > 0) {
                }
                ::close(start);
            }
        }
        return heard() == 'r';
    }

    // Connects to path as user, asks for the window and reports what came back: 's' the shown
    // answer, 'c' the connection closed without it, 'x' no connection.
    bool ask(const QString& path, uid_t user) {
        const std::string name = QFile::encodeName(path).toStdString();
        if (!fork())
            return false;
        if (child_ == 0) {
            const int start = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const sockaddr_un address = socketAddress(name);
            if (!becomeUser(user) || start < 0 ||
                ::connect(start, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
                say('x');
            // No allocation here: the forked copy of a process with threads may not use malloc.
            char answer[64];
            std::size_t got = 0;
            ssize_t size = 0;
            // MSG_NOSIGNAL: a program that hangs up at once must be reported, not end the child.
            if (::send(start, "show\n", 5, MSG_NOSIGNAL) == 5) {
                while (got < sizeof answer &&
                       (size = ::read(start, answer + got, sizeof answer - got)) > 0)
                    got += static_cast<std::size_t>(size);
            }
            say(got == 6 && std::memcmp(answer, "shown\n", 6) == 0 ? 's' : 'c');
        }
        return true;
    }

    // What the asking child reported, waiting with the event loop running so that the program
    // under test can answer it.
    char report() {
        QSocketNotifier ready(report_, QSocketNotifier::Read);
        QSignalSpy spy(&ready, &QSocketNotifier::activated);
        if (!spy.wait(kWaitMs))
            return '?';
        return heard();
    }

  private:
    bool fork() {
        int pipe[2];
        if (::pipe(pipe) != 0)
            return false;
        child_ = ::fork();
        if (child_ == 0) {
            ::close(pipe[0]);
            report_ = pipe[1];
        } else {
            ::close(pipe[1]);
            report_ = pipe[0];
        }
        return child_ >= 0;
    }
    // From the child: one letter to the test; after any but 'r' the child ends.
    void say(char letter) const {
        if (::write(report_, &letter, 1) != 1 || letter != 'r')
            ::_exit(0);
    }
    char heard() const {
        char letter = '?';
        return ::read(report_, &letter, 1) == 1 ? letter : '?';
    }

    pid_t child_ = -1;
    int report_ = -1;
};

class SecondStartTest : public ::testing::Test {
  protected:
    ~SecondStartTest() override {
        for (auto& process : processes_) {
            process->kill();
            process->waitForFinished(kWaitMs);
        }
    }

    // Starts the cut-down program with the arguments; it runs until the test ends.
    QProcess& start(const QStringList& arguments, const QProcessEnvironment& environment =
                                                      QProcessEnvironment::systemEnvironment()) {
        auto& process = *processes_.emplace_back(std::make_unique<QProcess>());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(TARVEX_SECOND_START), arguments);
        EXPECT_TRUE(process.waitForStarted(kWaitMs));
        return process;
    }
    QProcess& start() { return start({socket_}); }
    static QByteArray nextLine(QProcess& process) {
        if (!process.canReadLine())
            process.waitForReadyRead(kWaitMs);
        return process.readLine();
    }
    // Everything a start said on standard error, once it is ended.
    static std::string errorsOnceEnded(QProcess& process) {
        process.kill();
        process.waitForFinished(kWaitMs);
        return process.readAllStandardError().toStdString();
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
        EXPECT_EQ(second.readAllStandardError(), "");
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

// A program at the socket that is not the user's running copy, and why the start says it is not.
struct NotTheRunningCopy {
    const char* name;
    bool anotherUser;
    std::string answer;
    QString why;
};

void PrintTo(const NotTheRunningCopy& peer, std::ostream* out) {
    *out << peer.name;
}

class NotTheRunningCopyTest : public SecondStartTest,
                              public ::testing::WithParamInterface<NotTheRunningCopy> {};

TEST_P(NotTheRunningCopyTest, TheStartRunsAndSaysWhyInOneLine) {
    const NotTheRunningCopy& peer = GetParam();
    if (peer.anotherUser && !runningAsRoot())
        GTEST_SKIP() << "another user's program needs the superuser to start it";
    // A folder open to all, as the shared temporary folder is, so that another user may bind.
    ASSERT_EQ(::chmod(QFile::encodeName(folder_.path()).constData(), kOpenToAll), 0);
    ForkedPeer server;
    ASSERT_TRUE(server.serve(socket_, peer.anotherUser ? kOtherUser : ::geteuid(), peer.answer));

    QProcess& next = start({socket_, QString::fromLatin1(kShortAnswerWaitMs)});
    EXPECT_EQ(nextLine(next), "running\n");
    EXPECT_EQ(errorsOnceEnded(next), unreachableLine(peer.why));
    EXPECT_TRUE(QFileInfo(socket_).exists());  // a socket someone listens on is left alone
}

INSTANTIATE_TEST_SUITE_P(
    Peers, NotTheRunningCopyTest,
    ::testing::Values(NotTheRunningCopy{"AnotherUserAnswersShown", true, "shown\n",
                                        QStringLiteral("another user's program holds its socket")},
                      NotTheRunningCopy{"AnotherUserAnswersNonsense", true, "nonsense\n",
                                        QStringLiteral("another user's program holds its socket")},
                      NotTheRunningCopy{"AnotherUserIsSilent", true, "",
                                        QStringLiteral("another user's program holds its socket")},
                      NotTheRunningCopy{"OwnProgramAnswersNonsense", false, "nonsense\n",
                                        QStringLiteral("a wrong answer")},
                      NotTheRunningCopy{"OwnProgramIsSilent", false, "",
                                        QStringLiteral("no answer")}),
    [](const auto& info) { return info.param.name; });

TEST_F(SecondStartTest, SomethingElseInTheWayStaysAndTheStartRunsWithoutTheHandshake) {
    struct Case {
        const char* what;
        bool (*make)(const QString& path);
    };
    const Case cases[] = {
        {"file",
         [](const QString& path) {
             QFile file(path);
             return file.open(QIODevice::WriteOnly) && file.write("the user's own\n") == 15;
         }},
        {"folder", [](const QString& path) { return QDir().mkdir(path); }},
        {"link",
         [](const QString& path) { return QFile::link(path + QStringLiteral(".gone"), path); }},
    };
    for (const Case& thing : cases) {
        SCOPED_TRACE(thing.what);
        const QString path = folder_.filePath(QString::fromLatin1(thing.what));
        ASSERT_TRUE(thing.make(path));
        const QFileInfo before(path);

        QProcess& next = start({path});
        EXPECT_EQ(nextLine(next), "running\n");
        EXPECT_EQ(errorsOnceEnded(next),
                  unreachableLine(QStringLiteral("a %1 is in the way of its socket: %2")
                                      .arg(QString::fromLatin1(thing.what), path)));
        const QFileInfo after(path);
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_EQ(after.size(), before.size());
    }
}

TEST_F(SecondStartTest, TheRunningCopyShowsNothingToAnotherUsersProgram) {
    if (!runningAsRoot())
        GTEST_SKIP() << "another user's program needs the superuser to start it";
    LocalSocketInstance running(socket_);
    ASSERT_TRUE(running.claim());
    QSignalSpy shown(&running, &SingleInstance::showRequested);
    // Folder and socket open to all, so that only the check of the peer stands in the way.
    ASSERT_EQ(::chmod(QFile::encodeName(folder_.path()).constData(), kOpenToAll), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(socket_).constData(), kOpenToAll), 0);

    ForkedPeer stranger;
    ASSERT_TRUE(stranger.ask(socket_, kOtherUser));
    EXPECT_EQ(stranger.report(), 'c');
    EXPECT_EQ(shown.size(), 0);

    ForkedPeer own;
    ASSERT_TRUE(own.ask(socket_, ::geteuid()));
    EXPECT_EQ(own.report(), 's');
    EXPECT_EQ(shown.size(), 1);
}

// The environment of a start of the program itself: no runtime folder of the desktop's and a
// temporary folder of the test's, unless the test says otherwise.
QProcessEnvironment programEnvironment(const QString& temporary) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("TMPDIR"), temporary);
    return environment;
}

TEST_F(SecondStartTest, EachDisplayHasItsOwnRunningCopy) {
    const auto onDisplay = [this](const char* platform, const char* display) -> QProcess& {
        QProcessEnvironment environment = programEnvironment(folder_.path());
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
        return start({QStringLiteral("--platform"), QString::fromLatin1(platform)}, environment);
    };
    QProcess& first = onDisplay("xcb", ":0");
    ASSERT_EQ(nextLine(first), "running\n");
    EXPECT_EQ(nextLine(onDisplay("xcb", ":1")), "running\n");
    EXPECT_EQ(nextLine(onDisplay("offscreen", ":0")), "running\n");

    QProcess& again = onDisplay("xcb", ":0");
    ASSERT_TRUE(again.waitForFinished(kWaitMs));
    EXPECT_EQ(again.exitCode(), 0);
    EXPECT_EQ(again.readAllStandardOutput(), "asked\n");
    EXPECT_EQ(nextLine(first), "shown\n");
}

TEST_F(SecondStartTest, TheSocketIsInAFolderOnlyTheUserCanEnter) {
    const QString own = folder_.filePath(QStringLiteral("tarvex-runtime-%1").arg(::geteuid()));
    const QString runtime = folder_.filePath(QStringLiteral("runtime"));
    const QString file =
        InstanceSocketFileName(QStringLiteral("tarvex"), QStringLiteral("offscreen"));
    struct Case {
        const char* what;
        mode_t runtimeMode;  // 0: XDG_RUNTIME_DIR unset
        QString socketFolder;
    };
    const Case cases[] = {
        {"the desktop's runtime folder", 0700, runtime},
        {"no runtime folder", 0, own},
        {"a runtime folder open to others", 0755, own},
    };
    for (const Case& place : cases) {
        SCOPED_TRACE(place.what);
        QProcessEnvironment environment = programEnvironment(folder_.path());
        if (place.runtimeMode != 0) {
            ASSERT_TRUE(QDir().mkpath(runtime));
            ASSERT_EQ(::chmod(QFile::encodeName(runtime).constData(), place.runtimeMode), 0);
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        }
        QProcess& program =
            start({QStringLiteral("--platform"), QStringLiteral("offscreen")}, environment);
        EXPECT_EQ(nextLine(program), "running\n");
        EXPECT_TRUE(QFileInfo(place.socketFolder + QLatin1Char('/') + file).exists());
        EXPECT_EQ(errorsOnceEnded(program), "");
        QDir(runtime).removeRecursively();
        QDir(own).removeRecursively();
    }

    // Where the program's own folder is open to others, no socket is made, and the start says so.
    ASSERT_TRUE(QDir().mkpath(own));
    ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0755), 0);
    QProcess& program = start({QStringLiteral("--platform"), QStringLiteral("offscreen")},
                              programEnvironment(folder_.path()));
    EXPECT_EQ(nextLine(program), "running\n");
    EXPECT_EQ(errorsOnceEnded(program),
              unreachableLine(QStringLiteral("no private folder for its socket: %1 is open to "
                                             "other users")
                                  .arg(own)));
    EXPECT_EQ(QDir(own).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
              QStringList());
}

TEST(PrivateFolderTest, OnlyAFolderOfTheUsersOwnThatNoOneElseMayEnterIsPrivate) {
    QTemporaryDir top;
    const auto mode = [](const QString& path) {
        struct stat entry {};
        ::lstat(QFile::encodeName(path).constData(), &entry);
        return entry.st_mode & 07777;
    };
    const QString missing = top.filePath(QStringLiteral("missing"));
    EXPECT_EQ(PrivateFolderProblem(missing), std::nullopt);
    EXPECT_EQ(mode(missing), 0700u);
    EXPECT_EQ(PrivateFolderProblem(missing), std::nullopt);  // and found again as it was made

    struct Case {
        const char* name;
        bool (*make)(const QString& path, const QString& privateFolder);
        const char* problem;
    };
    const Case cases[] = {
        {"open",
         [](const QString& path, const QString&) {
             return QDir().mkdir(path) && ::chmod(QFile::encodeName(path).constData(), 0750) == 0;
         },
         "is open to other users"},
        {"file",
         [](const QString& path, const QString&) { return QFile(path).open(QIODevice::WriteOnly); },
         "is not a folder"},
        {"link",
         [](const QString& path, const QString& privateFolder) {
             return QFile::link(privateFolder, path);
         },
         "is not a folder"},
        {"others",
         [](const QString& path, const QString&) {
             return QDir().mkdir(path) &&
                    ::chown(QFile::encodeName(path).constData(), kOtherUser, kOtherUser) == 0;
         },
         "belongs to another user"},
    };
    for (const Case& folder : cases) {
        SCOPED_TRACE(folder.name);
        if (std::string_view(folder.name) == "others" && !runningAsRoot())
            continue;  // only the superuser gives a folder away
        const QString path = top.filePath(QString::fromLatin1(folder.name));
        ASSERT_TRUE(folder.make(path, missing));
        EXPECT_EQ(PrivateFolderProblem(path),
                  QStringLiteral("%1 %2").arg(path, QString::fromLatin1(folder.problem)));
    }
}

TEST(InstanceSocketNameTest, EveryDisplayHasItsOwnSocketFileName) {
    struct Display {
        const char* platform;
        const char* x;
        const char* wayland;
    };
    const Display displays[] = {
        {"xcb", ":0", ""},
        {"xcb", ":1", ""},
        {"xcb", "remote:10.0", ""},
        {"xcb", ":0/x", ""},
        {"xcb", ":0%2Fx", ""},
        {"wayland", ":0", "wayland-1"},
        {"wayland", ":0", "/run/user/1000/wayland-0"},
        {"wayland-egl", "", ""},  // Qt's own default, wayland-0
        {"offscreen", ":0", ""},
        {"minimal", ":0", ""},
    };
    std::set<QString> names;
    for (const Display& display : displays) {
        const QString name = InstanceSocketFileName(
            QStringLiteral("tarvex"),
            WindowDisplay(QString::fromLatin1(display.platform), QString::fromLatin1(display.x),
                          QString::fromLatin1(display.wayland)));
        EXPECT_FALSE(name.contains(QLatin1Char('/'))) << name.toStdString();
        EXPECT_TRUE(names.insert(name).second) << name.toStdString();
    }
}

}  // namespace
}  // namespace tarvex
