// The one-instance handshake over QLocalServer and QLocalSocket, the private folder its socket
// lives in and the socket's name for each display.
#include "platform/single_instance.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QUrl>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace tarvex {

namespace {

constexpr char kShowRequest[] = "show\n";
constexpr char kShownAnswer[] = "shown\n";
// Longer than either line of the handshake: a peer that sends more without an end of line is not
// the program.
constexpr qint64 kLongestLine = 64;
// The socket's folder is the user's alone: made so, and refused when group or others may enter.
constexpr mode_t kPrivateFolderMode = S_IRWXU;
constexpr mode_t kOthersBits = S_IRWXG | S_IRWXO;
// The platforms whose display is named by DISPLAY and by WAYLAND_DISPLAY; Qt's own default
// Wayland display when the variable is unset.
constexpr char16_t kX11Platform[] = u"xcb";
constexpr char16_t kWaylandPlatform[] = u"wayland";
constexpr char16_t kDefaultWaylandDisplay[] = u"wayland-0";

void sayUnreachable(const QString& why) {
    const QByteArray line = "tarvex: the running copy could not be reached (" + why.toLocal8Bit() +
                            "); starting a new one\n";
    std::fputs(line.constData(), stderr);
}

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// True only when the other end of a connected local socket runs as this user.
bool fromThisUser(qintptr descriptor) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           size == sizeof peer && peer.uid == ::geteuid();
}

int milliseconds(std::chrono::milliseconds wait) {
    return static_cast<int>(wait.count());
}

// The start where no folder only this user can enter holds the socket: every start runs.
class UnreachableInstance final : public SingleInstance {
  public:
    explicit UnreachableInstance(QString why) : why_(std::move(why)) {}

    bool claim() override {
        sayUnreachable(why_);
        return true;
    }

  private:
    QString why_;
};

}  // namespace

// What a later start learnt at the socket: the running program showed its window, nothing listens
// there, or why what listens there does not count.
struct LocalSocketInstance::Reply {
    enum class Kind { kShown, kNobody, kUnreachable };
    Kind kind;
    QString why;
};

LocalSocketInstance::LocalSocketInstance(QString path, InstanceWaits waits)
    : path_(std::move(path)), waits_(waits) {}

LocalSocketInstance::~LocalSocketInstance() = default;

bool LocalSocketInstance::claim() {
    Reply reply = askRunning();
    if (reply.kind == Reply::Kind::kNobody) {
        QString why;
        if (listen(why))
            return true;
        // The name is taken: by a start that came at the same moment, by the socket of a program
        // that was killed, which nobody answers on and which is removed, or by something else.
        reply = askRunning();
        if (reply.kind == Reply::Kind::kNobody) {
            if (const auto inTheWay = clearStaleSocket())
                why = *inTheWay;
            else if (listen(why))
                return true;
            reply = {Reply::Kind::kUnreachable, why};
        }
    }
    if (reply.kind == Reply::Kind::kShown)
        return false;
    sayUnreachable(reply.why);
    return true;
}

LocalSocketInstance::Reply LocalSocketInstance::askRunning() const {
    QLocalSocket socket;
    socket.connectToServer(path_);
    if (!socket.waitForConnected(milliseconds(waits_.connect))) {
        switch (socket.error()) {
            case QLocalSocket::ServerNotFoundError:
            case QLocalSocket::ConnectionRefusedError:
                // Nothing there, the socket of a killed start, or something that is no socket.
                return {Reply::Kind::kNobody, {}};
            case QLocalSocket::SocketTimeoutError:
                return {Reply::Kind::kUnreachable, QStringLiteral("no answer")};
            default:
                return {Reply::Kind::kUnreachable,
                        QStringLiteral("its socket %1 could not be opened").arg(path_)};
        }
    }
    // Whatever another user's program would answer, it is not this user's running copy.
    if (!fromThisUser(socket.socketDescriptor()))
        return {Reply::Kind::kUnreachable,
                QStringLiteral("another user's program holds its socket")};
    socket.write(kShowRequest);
    const QDeadlineTimer deadline(waits_.answer);
    socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()));
    while (!socket.canReadLine() && socket.bytesAvailable() <= kLongestLine &&
           socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
    }
    if (socket.bytesAvailable() == 0)
        return {Reply::Kind::kUnreachable, QStringLiteral("no answer")};
    if (socket.canReadLine() && socket.readLine(kLongestLine) == kShownAnswer)
        return {Reply::Kind::kShown, {}};
    return {Reply::Kind::kUnreachable, QStringLiteral("a wrong answer")};
}

std::optional<QString> LocalSocketInstance::clearStaleSocket() const {
    const QByteArray name = QFile::encodeName(path_);
    struct stat entry {};
    // With nothing there the socket is made again, and says why when it cannot be.
    if (::lstat(name.constData(), &entry) != 0)
        return std::nullopt;
    // Only the user's own socket is removed; a file, folder or link of theirs stays, and so does
    // a socket of someone else.
    if (S_ISLNK(entry.st_mode))
        return QStringLiteral("a link is in the way of its socket: %1").arg(path_);
    if (S_ISDIR(entry.st_mode))
        return QStringLiteral("a folder is in the way of its socket: %1").arg(path_);
    if (!S_ISSOCK(entry.st_mode))
        return QStringLiteral("a file is in the way of its socket: %1").arg(path_);
    if (entry.st_uid != ::geteuid())
        return QStringLiteral("another user's socket is in the way: %1").arg(path_);
    if (::unlink(name.constData()) != 0 && errno != ENOENT)
        return QStringLiteral("its old socket %1 could not be removed: %2")
            .arg(path_, systemError(errno));
    return std::nullopt;
}

bool LocalSocketInstance::listen(QString& why) {
    auto server = std::make_unique<QLocalServer>();
    // Without socket options Qt binds the path itself, which fails on anything already there; the
    // folder, not the socket's mode, keeps other users out.
    if (!server->listen(path_)) {
        why = QStringLiteral("its socket could not be made at %1: %2")
                  .arg(path_, server->errorString());
        return false;
    }
    connect(server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) answer(socket);
    });
    server_ = std::move(server);
    return true;
}

void LocalSocketInstance::answer(QLocalSocket* socket) {
    // Another user's program gets no window and no word.
    if (!fromThisUser(socket->socketDescriptor())) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->canReadLine()) {
            if (socket->bytesAvailable() > kLongestLine)
                socket->disconnectFromServer();
            return;
        }
        if (socket->readLine(kLongestLine) == kShowRequest) {
            emit showRequested();
            socket->write(kShownAnswer);
            socket->flush();
        }
        socket->disconnectFromServer();
    });
}

std::optional<QString> PrivateFolderProblem(const QString& folder) {
    const QByteArray name = QFile::encodeName(folder);
    // Made here it is the user's own and no one else's (the umask only takes bits away).
    if (::mkdir(name.constData(), kPrivateFolderMode) == 0)
        return std::nullopt;
    if (errno != EEXIST)
        return QStringLiteral("%1 could not be made: %2").arg(folder, systemError(errno));
    struct stat entry {};
    if (::lstat(name.constData(), &entry) != 0)
        return QStringLiteral("%1 could not be read: %2").arg(folder, systemError(errno));
    // A link is refused even when it leads to a private folder: whoever made it may change it.
    if (!S_ISDIR(entry.st_mode))
        return QStringLiteral("%1 is not a folder").arg(folder);
    if (entry.st_uid != ::geteuid())
        return QStringLiteral("%1 belongs to another user").arg(folder);
    if ((entry.st_mode & kOthersBits) != 0)
        return QStringLiteral("%1 is open to other users").arg(folder);
    return std::nullopt;
}

QString WindowDisplay(const QString& platform, const QString& xDisplay,
                      const QString& waylandDisplay) {
    if (platform == kX11Platform && !xDisplay.isEmpty())
        return xDisplay;
    if (platform.startsWith(kWaylandPlatform))
        return waylandDisplay.isEmpty() ? QString::fromUtf16(kDefaultWaylandDisplay)
                                        : waylandDisplay;
    return platform;
}

QString InstanceSocketFileName(const QString& program, const QString& display) {
    // Percent-encoding always encodes '/' and '%', so the display stays one file name and two
    // displays two names; the colon of an X display stays as it is.
    const QByteArray safe = QUrl::toPercentEncoding(display, QByteArrayLiteral(":"));
    return program + QLatin1Char('-') + QString::fromLatin1(safe) + QStringLiteral(".instance");
}

std::unique_ptr<SingleInstance> ProgramInstance(const QString& program, const QString& platform) {
    const QString file =
        InstanceSocketFileName(program, WindowDisplay(platform, qEnvironmentVariable("DISPLAY"),
                                                      qEnvironmentVariable("WAYLAND_DISPLAY")));
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && !PrivateFolderProblem(runtime))
        return std::make_unique<LocalSocketInstance>(runtime + QLatin1Char('/') + file);
    // Without a runtime folder of the desktop's (or with one open to others) the program makes
    // its own; a fixed name in the shared temporary folder is never the socket itself.
    const QString own = QDir::tempPath() + QLatin1Char('/') + program +
                        QStringLiteral("-runtime-") + QString::number(::geteuid());
    if (const auto problem = PrivateFolderProblem(own))
        return std::make_unique<UnreachableInstance>(
            QStringLiteral("no private folder for its socket: %1").arg(*problem));
    return std::make_unique<LocalSocketInstance>(own + QLatin1Char('/') + file);
}

}  // namespace tarvex
