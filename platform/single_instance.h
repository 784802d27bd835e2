// One running program per user and display: a later start asks the running one to show its
// window and ends; a start that cannot reach it safely says why and runs.
#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

class QLocalServer;
class QLocalSocket;

namespace tarvex {

class SingleInstance : public QObject {
    Q_OBJECT
  public:
    // True when no running program answered: this one then runs. False when a running one
    // answered and was asked to show its window.
    virtual bool claim() = 0;

  signals:
    // A later start asked for the window.
    void showRequested();
};

// How long a later start waits on the running program; tests shorten them.
struct InstanceWaits {
    // A running program's socket accepts at once; the answer may wait for a busy event loop.
    std::chrono::milliseconds connect{1000};
    std::chrono::milliseconds answer{3000};
};

// The handshake over a local socket: the later start sends a request line and waits for the
// answer line the running program sends once it has shown its window. Both ends talk only to a
// program of the same user. Where the running program cannot be reached (another user's program,
// a wrong answer, none in time, something else in the way of the socket) claim() says why in one
// line on standard error and this start runs without the handshake.
class LocalSocketInstance final : public SingleInstance {
    Q_OBJECT
  public:
    // path is the socket's full path, in a folder only the user can enter.
    explicit LocalSocketInstance(QString path, InstanceWaits waits = {});
    ~LocalSocketInstance() override;

    bool claim() override;

  private:
    struct Reply;
    Reply askRunning() const;
    std::optional<QString> clearStaleSocket() const;
    // Answers later starts from now on; false, with why, when the socket cannot be made.
    bool listen(QString& why);
    void answer(QLocalSocket* socket);

    QString path_;
    InstanceWaits waits_;
    std::unique_ptr<QLocalServer> server_;
};

// Makes the folder when it is missing, only for this user; why it is not a folder only this user
// can enter (another owner, group or others let in, a link or a file), or nothing when it is.
std::optional<QString> PrivateFolderProblem(const QString& folder);

// The display the window goes to: the X display on xcb, the Wayland display on wayland, else the
// platform's own name (offscreen), which has no display of its own.
QString WindowDisplay(const QString& platform, const QString& xDisplay,
                      const QString& waylandDisplay);

// The socket's file name for the program on that display, the display spelled safely for a file
// name; two displays never share one.
QString InstanceSocketFileName(const QString& program, const QString& display);

// The program's handshake for this user on the display of the platform: its socket in
// $XDG_RUNTIME_DIR, else in a folder of its own made in the temporary folder. When neither is
// private to the user, a stand-in whose claim() says so and lets every start run.
std::unique_ptr<SingleInstance> ProgramInstance(const QString& program, const QString& platform);

}  // namespace tarvex
