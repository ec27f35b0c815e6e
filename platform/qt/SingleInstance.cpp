/*
 * Lets one copy of a program run and puts later starts in touch with it. The lock file alone
 * decides who runs; the local server only carries the one-line request and its answer. A start
 * calls OtherCopyRuns first, and only the copy that got false should go on to Listen.
 */
#include "platform/qt/SingleInstance.h"

#include <QCryptographicHash>
#include <QLocalSocket>

namespace jxqt {

namespace {

constexpr int kWaitMs = 1000;
const QByteArray kRaiseRequest = "restore\n";
const QByteArray kWindowShown = "window\n";
const QByteArray kNoWindow = "none\n";

}  // namespace

SingleInstance::SingleInstance(const QString& lockFile, const QString& serverName)
    : serverName_(serverName), lock_(std::make_unique<QLockFile>(lockFile)) {
    // A lock left by a copy that died is taken over (its process is gone), never one still held.
    lock_->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::ServerName(const QString& prefix, const QByteArray& key) {
    // Equal keys give equal names, which is how two starts find each other; 16 hex digits keep the
    // name short however long the key is.
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex();
    return prefix + "-" + QString::fromLatin1(hash.left(16));
}

bool SingleInstance::OtherCopyRuns() {
    // The lock stays held by this object once taken, so asking again also answers false.
    if (lock_->isLocked() || lock_->tryLock(0)) return false;
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    // A holder that does not answer, perhaps because it is not listening yet, still counts as
    // running; otherHasWindow_ then stays false.
    if (!socket.waitForConnected(kWaitMs)) return true;
    socket.write(kRaiseRequest);
    socket.waitForBytesWritten(kWaitMs);
    if (socket.waitForReadyRead(kWaitMs)) otherHasWindow_ = socket.readLine() == kWindowShown;
    socket.disconnectFromServer();
    return true;
}

void SingleInstance::Listen(std::function<void()> raise, std::function<bool()> hasWindow) {
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // A copy that crashed can leave its socket file behind, which would make listen fail. Without
    // the lock, this would take the name from the running copy.
    QLocalServer::removeServer(serverName_);
    server_->listen(serverName_);
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this, raise, hasWindow] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, raise, hasWindow] {
                // A request that has arrived only in part stays buffered until the next readyRead.
                if (!socket->canReadLine() || socket->readLine() != kRaiseRequest) return;
                const bool shown = hasWindow();
                socket->write(shown ? kWindowShown : kNoWindow);
                // The answer is sent before raising, since the asking copy waits only kWaitMs for
                // it.
                socket->flush();
                if (shown) raise();
            });
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

}  // namespace jxqt
