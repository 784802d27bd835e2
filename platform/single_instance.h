// One running program per user: a later start asks the running one to show its window and ends.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace tarvex {

class SingleInstance : public QObject {
    Q_OBJECT
  public:
    // True when no running program answered: this one then answers the later starts. False when
    // a running one answered and was asked to show its window.
    virtual bool claim() = 0;

  signals:
    // A later start asked for the window.
    void showRequested();
};

// The handshake over a local socket: the later start sends a request line and waits for the
// answer line the running program sends once it has shown its window.
class LocalSocketInstance final : public SingleInstance {
    Q_OBJECT
  public:
    // name is the socket's name (in the temporary folder) or its full path.
    explicit LocalSocketInstance(QString name);
    ~LocalSocketInstance() override;

    bool claim() override;

  private:
    bool askRunning() const;
    bool listen();
    void answer(QLocalSocket* socket);

    QString name_;
    std::unique_ptr<QLocalServer> server_;
};

// The program's socket for this user: in the user's runtime folder when the desktop gives one,
// otherwise in the temporary folder under a name with the user's id.
QString InstanceSocketName(const QString& program);

}  // namespace tarvex
