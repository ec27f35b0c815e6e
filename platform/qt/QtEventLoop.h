#pragma once
// Timers and file watching on the Qt event loop.
#include <QObject>
#include <functional>
#include <map>
#include <string>

class QFileSystemWatcher;

namespace jxqt {

// Makes ui::StartTimer and ui::StopTimer run on QTimer, so core timers tick while windows are up.
void InstallQtEventLoop();

// Calls `changed` with the system path given to Watch whenever that file or folder changes on disk,
// from the event loop. Paths are system paths, found whatever their letter case.
class FileWatcher : public QObject {
public:
    explicit FileWatcher(std::function<void(const std::string& path)> changed, QObject* parent = nullptr);
    // False when the path does not exist.
    bool Watch(const std::string& path);
    void Unwatch(const std::string& path);

private:
    void Notify(const QString& nativePath);

    QFileSystemWatcher* watcher_;
    std::map<QString, std::string> asked_;  // native path -> the path the caller gave
    std::function<void(const std::string&)> changed_;
};

}  // namespace jxqt
