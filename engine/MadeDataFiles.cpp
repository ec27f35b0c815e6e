#include "engine/MadeDataFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "engine/EngineTrace.h"
#include "engine/RewriteLocks.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"

namespace jxaccess {

MadeDataFiles::MadeDataFiles(const std::vector<std::string>& paths, std::string base)
    : base_(std::move(base)) {
    std::vector<std::string> missing;
    for (const std::string& path : paths)
        if (const std::string native = files::resolve(path); !files::exists(native))
            missing.push_back(native);
    if (missing.empty()) return;
    if (!TakeNameUnlessHeld()) return;
    if (!files::exists(base_ + ".jxt")) return;
    for (const std::string& native : missing) {
        // Made here or not at all: a file another program made meanwhile is not this open's.
        const int fd = ::open(native.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) continue;
        struct stat made;
        if (::fstat(fd, &made) == 0) made_.push_back({native, made.st_dev, made.st_ino});
        ::close(fd);
    }
}

bool MadeDataFiles::TakeNameUnlessHeld() {
    if (TryTakeMakingLock(base_, name_)) return true;
    // Held by this program through another handle (it makes or moves the application and opens what
    // it made), which its own note of its locks tells for certain; else by another program, or the
    // folder cannot be written.
    return DataFileLock::HeldHere(MakingLockOf(base_));
}

MadeDataFiles::~MadeDataFiles() {
    if (name_.Held()) ReleaseMakingLock(name_);
}

bool MadeDataFiles::Kept() const {
    if (made_.empty() || files::exists(base_ + ".jxt")) return true;
    for (const Made& made : made_) {
        struct stat now;
        // A file another program put under the name since is left alone.
        if (::stat(made.path.c_str(), &now) != 0 || now.st_dev != made.device || now.st_ino != made.number)
            continue;
        Trace("OpenFile", "Removing the data file made while the application's files moved: " + made.path);
        ::unlink(made.path.c_str());
    }
    return false;
}

}  // namespace jxaccess
