/*
 * Lets copies started with the same key find each other through one name, built from a hash of the
 * key and used for both a lock file and a local socket. The copy that gets the lock is the first;
 * a later one connects to the socket, sends one line and reads one line back. OtherCopyRuns has to
 * come before Listen, since Listen removes a server already registered under the name.
 */
#include "scheduler/window/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace schedwin {

namespace {

constexpr int kWaitMs = 1000;
const QByteArray kRestore = "restore\n";
const QByteArray kWindowShown = "window\n";
const QByteArray kNoWindow = "none\n";

}  // namespace

SingleInstance::SingleInstance(const std::string& key) {
    // Hashing turns a path of any length and characters into hex digits that fit both a file name
    // and a socket name.
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(key), QCryptographicHash::Sha1).toHex();
    name_ = "JXSchedule-" + hash.left(16).toStdString();
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    lock_ = std::make_unique<QLockFile>(folder + "/" + QString::fromStdString(name_) + ".lock");
    // With 0 the lock does not go stale by age, so a copy that runs for days keeps it.
    lock_->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::OtherCopyRuns() {
    if (lock_->tryLock(0)) return false;
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(name_));
    // A holder that does not answer still counts as running; otherHasWindow_ then stays false.
    if (!socket.waitForConnected(kWaitMs)) return true;
    socket.write(kRestore);
    socket.waitForBytesWritten(kWaitMs);
    if (socket.waitForReadyRead(kWaitMs)) otherHasWindow_ = socket.readLine() == kWindowShown;
    socket.disconnectFromServer();
    return true;
}

void SingleInstance::Listen(std::function<void()> restore, std::function<bool()> hasWindow) {
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // On Unix a crashed copy can leave its socket file behind, which would make listen fail.
    QLocalServer::removeServer(QString::fromStdString(name_));
    server_->listen(QString::fromStdString(name_));
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this, restore, hasWindow] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, restore, hasWindow] {
                if (!socket->canReadLine()) return;
                if (socket->readLine() != kRestore) return;
                // The answer goes out before restore runs, so a slow restore does not use up the
                // other copy's wait.
                const bool shown = hasWindow();
                socket->write(shown ? kWindowShown : kNoWindow);
                socket->flush();
                if (shown) restore();
            });
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

}  // namespace schedwin
