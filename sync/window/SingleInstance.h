#pragma once
// One running copy per program folder. The lock file in that folder decides; a local server named
// after the folder lets a later start ask the running copy to raise its window.
#include <QLocalServer>
#include <QLockFile>
#include <QString>
#include <functional>
#include <memory>
#include <string>

namespace syncwin {

inline constexpr const char* kLockFileName = "PocketJXSync.lck";

class SingleInstance {
public:
    explicit SingleInstance(const std::string& programFolder);
    ~SingleInstance();

    // True when another copy holds the lock; that copy is asked to raise its window.
    bool OtherCopyRuns();
    // The copy holding the lock: `raise` runs whenever a later start asks.
    void Listen(std::function<void()> raise);

private:
    QString serverName_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
};

}  // namespace syncwin
