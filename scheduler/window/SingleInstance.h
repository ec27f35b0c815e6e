#pragma once
// One running copy per program folder: a lock file in the user's runtime folder and a local
// server the first copy listens on, so that a second start can ask it to show its window.
#include <QLocalServer>
#include <QLockFile>
#include <functional>
#include <memory>
#include <string>

namespace schedwin {

class SingleInstance {
public:
    // key: the program folder the copy runs for.
    explicit SingleInstance(const std::string& key);
    ~SingleInstance();

    // True when another copy holds the folder; with `windowShown` it is asked to show its window.
    bool OtherCopyRuns();
    // Whether the other copy has its main window yet (asked by OtherCopyRuns).
    bool OtherHasWindow() const { return otherHasWindow_; }
    // The first copy: `restore` runs when a later start asks; `hasWindow` tells it whether to.
    void Listen(std::function<void()> restore, std::function<bool()> hasWindow);

private:
    std::string name_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
    bool otherHasWindow_ = false;
};

}  // namespace schedwin
