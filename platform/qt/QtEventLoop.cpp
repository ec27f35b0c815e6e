/*
 * Runs the ui layer's timers and the watching of files on Qt's event loop, so ticks and change
 * reports arrive only while that loop runs. Timers live in one process-wide table, from which an
 * id leads to its QTimer. A watcher keeps its own table, from native names back to the callers'
 * spellings.
 */
#include "platform/qt/QtEventLoop.h"

#include <QFile>
#include <QFileSystemWatcher>
#include <QTimer>
#include <map>

#include "platform/fs/Path.h"
#include "platform/ui/EventLoop.h"

namespace jxqt {
namespace {

struct QtTimers {
    std::map<ui::TimerId, QTimer*> running;
    ui::TimerId nextId = 1;
};

QtTimers& timers() {
    static QtTimers t;
    return t;
}

ui::TimerId StartQtTimer(int intervalMs, std::function<void()> tick) {
    QtTimers& t = timers();
    ui::TimerId id = t.nextId++;
    // Has no parent, so it lives until StopQtTimer deletes it.
    auto* timer = new QTimer();
    timer->setInterval(intervalMs);
    QObject::connect(timer, &QTimer::timeout, [tick = std::move(tick)] { tick(); });
    t.running[id] = timer;
    timer->start();
    return id;
}

void StopQtTimer(ui::TimerId id) {
    QtTimers& t = timers();
    auto it = t.running.find(id);
    // Ids count up, so a stopped timer's id finds nothing and a second stop does no harm.
    if (it == t.running.end()) return;
    // A tick may stop its own timer: delete it once the tick has returned.
    it->second->stop();
    it->second->deleteLater();
    t.running.erase(it);
}

QString NativeName(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(files::resolve(path)));
}

}  // namespace

void InstallQtEventLoop() {
    ui::InstallLoopHooks({StartQtTimer, StopQtTimer});
}

FileWatcher::FileWatcher(std::function<void(const std::string&)> changed, QObject* parent)
    : QObject(parent), watcher_(new QFileSystemWatcher(this)), changed_(std::move(changed)) {
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, &FileWatcher::Notify);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &FileWatcher::Notify);
}

bool FileWatcher::Watch(const std::string& path) {
    QString native = NativeName(path);
    // addPath also fails for a path already watched, hence the look first; a repeated Watch
    // succeeds and just replaces the spelling to report.
    if (!watcher_->files().contains(native) && !watcher_->directories().contains(native) &&
        !watcher_->addPath(native))
        return false;
    asked_[native] = path;
    return true;
}

void FileWatcher::Unwatch(const std::string& path) {
    QString native = NativeName(path);
    watcher_->removePath(native);
    asked_.erase(native);
}

void FileWatcher::Notify(const QString& nativePath) {
    auto it = asked_.find(nativePath);
    // A path without an entry is reported under its native name.
    changed_(it != asked_.end() ? it->second : QFile::encodeName(nativePath).toStdString());
}

}  // namespace jxqt
