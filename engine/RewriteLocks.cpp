#include "engine/RewriteLocks.h"

#include <algorithm>

#include "engine/ApplicationSet.h"
#include "engine/DataFileLock.h"
#include "engine/EngineTrace.h"
#include "engine/ExchangeWait.h"
#include "engine/FileSetExchange.h"
#include "engine/FileSetExchangeJournal.h"
#include "engine/JXaccess.h"
#include "engine/Leftovers.h"
#include "engine/TextConventions.h"
#include "engine/WaitBound.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"

namespace jxaccess {
namespace {

vb::Error LockFailure(const std::string& path, const std::string& why) {
    return vb::Error(vb::err::PathFileAccessError, std::string(kErrorSource), path + ": " + why);
}

bool TemplateOnDisk(const std::string& base) {
    return files::exists(base + ".jxt");
}

// Beside an application that does not exist yet, while a program makes it: the lock two makers of
// one application meet at. No member of the application's set: no exchange touches it.
constexpr std::string_view kMakingLockExtension = ".jxk";

// The making lock of a program that ended after it made the application: nobody holds it.
void RemoveLeftMakingLock(const std::string& base) {
    const std::string lockFile = files::resolve(base + std::string(kMakingLockExtension));
    try {
        if (OnDiskAsSpelled(lockFile) && !files::lockedByAnother(lockFile)) files::deleteFile(lockFile);
    } catch (const vb::Error&) {
        // Another program removed it first.
    }
}

}  // namespace

struct RewriteLocks::Held {
    std::string base;
    JXaccess access;    // an existing application, opened for writing and locked
    DataFileLock made;  // or the lock made for an application not yet there
};

RewriteLocks::RewriteLocks() = default;

RewriteLocks::~RewriteLocks() {
    ReleaseAll();
}

void RewriteLocks::Hold(const std::string& path) {
    if (Holds(path)) return;
    const std::string base = ApplicationBaseOf(path);
    // One bound for the whole wait, however often another program's files are followed.
    WaitBound bound;
    for (;;) {
        // A template set aside by another program's exchange is no missing application: the
        // exchange ends (or a dead one is finished) before anything is looked at.
        if (!WaitForExchangeEnd(base)) {
            const std::string holder = files::lockHolderOf(JournalPathOf(base));
            throw LockFailure(base, "an exchange of the application's files does not end" +
                                        (holder.empty() ? std::string() : " (run by " + holder + ")"));
        }
        auto held = std::make_unique<Held>();
        held->base = base;
        if (TemplateOnDisk(base)) {
            held->access.setOpenMode(FileUpdate);
            // The open for writing finishes or undoes an exchange of the application cut short.
            held->access.OpenFile(vb::Variant(base));
            if (!held->access.FileExists()) continue;  // set aside by an exchange begun meanwhile
            if (Holds(held->access.Filename()) || !held->access.LockForWriting()) return;
            RemoveLeftMakingLock(base);
            RemoveLeftTemporarySets(base);
            held_.push_back(std::move(held));
            return;
        }
        const std::string lockFile = files::resolve(base + std::string(kMakingLockExtension));
        try {
            // Opened without emptying it: it may be another maker's, locked.
            files::File::Open(lockFile, files::OpenMode::ReadWrite, kErrorSource).Close();
        } catch (const vb::Error& e) {
            throw LockFailure(files::FolderOf(lockFile),
                              "the folder cannot be written (" + e.Description() + ")");
        }
        // Removed by its maker since it was opened above: the application is made, look again.
        if (!held->made.Open(lockFile) && !OnDiskAsSpelled(lockFile)) continue;
        if (!held->made.Acquire()) {
            const std::string holder = files::lockHolderOf(lockFile);
            throw LockFailure(base, "the application is being made by another program" +
                                        (holder.empty() ? std::string() : " (" + holder + ")"));
        }
        // Its maker let it go with the application made: look again.
        if (!held->made.NamesFile()) continue;
        // The journal is looked at on both sides of the template: a template an exchange has set
        // aside at the middle look has its journal on disk at the first look or the last, unless
        // the whole exchange ran between them.
        if (ExchangePending(base) || TemplateOnDisk(base) || ExchangePending(base)) {
            // Made by a program that ended before it let go.
            files::deleteFile(lockFile);
            continue;
        }
        Trace("RewriteLocks", "Holding the lock of the application to be made: " + base);
        RemoveLeftTemporarySets(base);
        held_.push_back(std::move(held));
        return;
    }
}

void RewriteLocks::Include(const JXaccess& holder) {
    if (std::find(included_.begin(), included_.end(), &holder) == included_.end())
        included_.push_back(&holder);
}

RewriteLocks::Held* RewriteLocks::Find(const std::string& path) const {
    // The same application whatever spelling or form of its name was given.
    const std::string base = ApplicationBaseOf(path);
    for (const std::unique_ptr<Held>& held : held_)
        if (SameBase(held->made.Held() ? held->base : held->access.Filename(), base)) return held.get();
    return nullptr;
}

bool RewriteLocks::Holds(const std::string& path) const {
    if (Find(path)) return true;
    const std::string base = ApplicationBaseOf(path);
    for (const JXaccess* holder : included_)
        if (holder->HoldsWriteLock() && SameBase(holder->Filename(), base)) return true;
    return false;
}

JXaccess* RewriteLocks::Opened(const std::string& path) {
    Held* held = Find(path);
    return held && !held->made.Held() ? &held->access : nullptr;
}

void RewriteLocks::ReleaseAll() {
    included_.clear();
    while (!held_.empty()) {
        Held& held = *held_.back();
        try {
            if (held.made.Held()) {
                // Under the lock: a maker waiting for it finds the file gone and looks again.
                if (held.made.NamesFile()) files::deleteFile(held.made.Path());
                held.made.Release();
            } else {
                held.access.UnlockForWriting();
                held.access.CloseFile();
            }
        } catch (...) {
            // Closing gives the lock up whatever else fails: the handles close with the object.
        }
        held_.pop_back();
    }
}

}  // namespace jxaccess
