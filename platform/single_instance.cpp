// The one-instance handshake over QLocalServer and QLocalSocket.
#include "platform/single_instance.h"

#include <unistd.h>

#include <QLocalServer>
#include <QLocalSocket>
#include <utility>

namespace tarvex {

namespace {

constexpr char kShowRequest[] = "show\n";
constexpr char kShownAnswer[] = "shown\n";
// A running program accepts at once; the answer may wait for a busy event loop.
constexpr int kConnectTimeoutMs = 1000;
constexpr int kAnswerTimeoutMs = 3000;

}  // namespace

LocalSocketInstance::LocalSocketInstance(QString name) : name_(std::move(name)) {}

LocalSocketInstance::~LocalSocketInstance() = default;

bool LocalSocketInstance::claim() {
    if (askRunning())
        return false;
    if (listen())
        return true;
    // The name is taken: by a start that came at the same moment, or by the socket file of a
    // program that was killed, which nobody answers on and which is removed.
    if (askRunning())
        return false;
    QLocalServer::removeServer(name_);
    // Where no socket can be made the program runs without the handshake.
    listen();
    return true;
}

bool LocalSocketInstance::askRunning() const {
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    socket.write(kShowRequest);
    socket.waitForBytesWritten(kAnswerTimeoutMs);
    // A running program that answers late is still running: this start ends all the same.
    socket.waitForReadyRead(kAnswerTimeoutMs);
    return true;
}

bool LocalSocketInstance::listen() {
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) answer(socket);
    });
    if (server_->listen(name_))
        return true;
    server_.reset();
    return false;
}

void LocalSocketInstance::answer(QLocalSocket* socket) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->canReadLine())
            return;
        if (socket->readLine() == kShowRequest) {
            emit showRequested();
            socket->write(kShownAnswer);
            socket->flush();
        }
        socket->disconnectFromServer();
    });
}

QString InstanceSocketName(const QString& program) {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        return runtime + QLatin1Char('/') + program + QStringLiteral(".instance");
    return program + QLatin1Char('-') + QString::number(getuid());
}

}  // namespace tarvex
