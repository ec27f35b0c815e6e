#pragma once
// One running copy of a program. Whoever holds the lock file runs; a local server it listens on lets
// a later start ask it to raise its window and learn whether it has one yet.
#include <QByteArray>
#include <QLocalServer>
#include <QLockFile>
#include <QString>
#include <functional>
#include <memory>

namespace jxqt {

class SingleInstance {
public:
    // lockFile: the file whose lock decides; serverName: where the running copy listens.
    SingleInstance(const QString& lockFile, const QString& serverName);
    ~SingleInstance();

    // A server name of bounded length for `key` (e.g. a program folder): `prefix`, a dash and a hash.
    static QString ServerName(const QString& prefix, const QByteArray& key);

    // True when another copy holds the lock; that copy is asked to raise its window.
    bool OtherCopyRuns();
    // Whether the other copy said it has its main window (asked by OtherCopyRuns).
    bool OtherHasWindow() const { return otherHasWindow_; }
    // The copy holding the lock: when a later start asks, `raise` runs if `hasWindow` says so.
    void Listen(
        std::function<void()> raise, std::function<bool()> hasWindow = [] { return true; });

private:
    QString serverName_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
    bool otherHasWindow_ = false;
};

}  // namespace jxqt
