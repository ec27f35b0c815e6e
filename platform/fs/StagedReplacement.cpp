#include "platform/fs/StagedReplacement.h"

#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/fs/SystemError.h"
#include "platform/vb/Error.h"

namespace files {
namespace {

// How often a new file is made again when a cleaner of left files took it before it was locked.
constexpr int kLockAttempts = 20;

}  // namespace

StagedReplacement::StagedReplacement(std::string_view target, std::string_view source)
    : target_(resolve(target)), source_(source) {
    // Held locked while it is written: a program that clears what writers left behind takes only
    // files nobody holds.
    for (int attempt = 1;; ++attempt) {
        written_ = newReplacementFile(target_, source_);
        lock_ = openRegularReadOnly(written_);
        if (lock_ >= 0) {
            // A file system without locks: no cleaner can have the lock either.
            if (::flock(lock_, LOCK_EX) != 0 || NamesOpenFile(lock_, written_)) return;
            ::close(lock_);
            lock_ = -1;
        }
        if (attempt == kLockAttempts) Raise(vb::err::PathFileAccessError, source_);
    }
}

StagedReplacement::~StagedReplacement() {
    if (!placed_) ::unlink(written_.c_str());
    ::close(lock_);
}

void StagedReplacement::Place() {
    File file = File::Open(written_, OpenMode::ReadWriteExisting, source_);
    file.Flush();
    file.Close();
    // The new file keeps the rights of the one it replaces.
    copyAccess(target_, written_, ModeForNewFile(), source_);
    if (const int fault = StepFaultForTesting(FileStep::Rename, written_))
        RaiseErrno(fault, target_, source_);
    if (std::rename(written_.c_str(), target_.c_str()) != 0) RaiseErrno(errno, target_, source_);
    placed_ = true;
    flushFolder(NativeFolderOf(target_));
}

}  // namespace files
