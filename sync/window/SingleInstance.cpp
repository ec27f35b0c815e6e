/*
 * Lets one copy run per program folder, using a lock file to decide and a local socket to pass on
 * a raise request. OtherCopyRuns comes first, since it also takes the lock; the copy that got it
 * then calls Listen.
 */
#include "sync/window/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>

namespace syncwin {

namespace {

constexpr int kAskWaitMs = 1000;
// The line feed marks the end, so the reader can tell a whole request from a part.
const QByteArray kRaiseRequest = "raise\n";

}  // namespace

SingleInstance::SingleInstance(const std::string& programFolder) {
    const QString folder = QDir(QString::fromStdString(programFolder)).absolutePath();
    const QByteArray hash = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha1).toHex();
    serverName_ = "PocketJXSync-" + QString::fromLatin1(hash.left(16));
    lock_ = std::make_unique<QLockFile>(folder + "/" + kLockFileName);
    // A lock left by a copy that died is taken over (its process is gone), never one still held.
    lock_->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::OtherCopyRuns() {
    // Does not wait, and keeps the lock on success, so a repeated call also returns false.
    if (lock_->isLocked() || lock_->tryLock(0)) return false;
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (socket.waitForConnected(kAskWaitMs)) {
        socket.write(kRaiseRequest);
        socket.waitForBytesWritten(kAskWaitMs);
        socket.disconnectFromServer();
    }
    return true;
}

void SingleInstance::Listen(std::function<void()> raise) {
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left by a crashed copy would make listen fail on Unix. Calling this without
    // the lock would cut off the running copy.
    QLocalServer::removeServer(serverName_);
    server_->listen(serverName_);
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this, raise] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, raise] {
                if (socket->canReadLine() && socket->readLine() == kRaiseRequest) raise();
            });
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

}  // namespace syncwin
