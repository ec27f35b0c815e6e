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

namespace {

std::vector<std::string> Missing(const std::vector<std::string>& paths) {
    std::vector<std::string> missing;
    for (const std::string& path : paths)
        if (const std::string native = files::resolve(path); !files::exists(native))
            missing.push_back(native);
    return missing;
}

}  // namespace

MadeDataFiles::MadeDataFiles(const std::vector<std::string>& paths, std::string base)
    : base_(std::move(base)) {
    if (Missing(paths).empty()) return;
    if (!TakeName()) return;
    if (!files::exists(base_ + ".jxt")) return;
    // Looked at again under the lock: another program's open may have made them meanwhile.
    for (const std::string& native : Missing(paths)) {
        // Made here or not at all: a file another program made meanwhile is not this open's.
        const int fd = ::open(native.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) continue;
        struct stat made;
        if (::fstat(fd, &made) == 0) made_.push_back({native, made.st_dev, made.st_ino});
        ::close(fd);
    }
}

bool MadeDataFiles::TakeName() {
    // Held by this program through another handle (it makes or moves the application and opens what
    // it made), which its own note of its locks tells for certain; else another program's maker is
    // waited for.
    if (DataFileLock::HeldHere(MakingLockOf(base_))) return true;
    return WaitForMakingLock(base_, name_);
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
