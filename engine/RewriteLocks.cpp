#include "engine/RewriteLocks.h"

#include <algorithm>
#include <filesystem>
#include <tuple>
#include <utility>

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

// How often its file is made again when holders letting go remove it each time.
constexpr int kMakingLockAttempts = 100;

// The making lock of a program that ended after it made the application: nobody holds it.
void RemoveLeftMakingLock(const std::string& base) {
    const std::string lockFile = MakingLockOf(base);
    try {
        if (OnDiskAsSpelled(lockFile) && !files::lockedByAnother(lockFile)) files::deleteFile(lockFile);
    } catch (const vb::Error&) {
        // Another program removed it first.
    }
}

// Its file, made when missing, opened for the lock; raises when it cannot be made. A holder that
// lets go removes it, maybe between the two: it is made again.
bool OpenMakingLock(const std::string& lockFile, DataFileLock& lock) {
    for (int attempt = 0; attempt < kMakingLockAttempts; ++attempt) {
        try {
            // Opened without emptying it: it may be another program's, locked.
            files::File::Open(lockFile, files::OpenMode::ReadWrite, kErrorSource).Close();
        } catch (const vb::Error& e) {
            throw LockFailure(files::FolderOf(lockFile),
                              "the folder cannot be written (" + e.Description() + ")");
        }
        if (lock.Open(lockFile)) return true;
    }
    return false;
}

// Takes the lock made for the name at `base`, waiting within the operation's bound; false when
// its holder let it go with the file removed (to be taken anew).
vb::Error BeingMade(const std::string& base, const std::string& lockFile) {
    const std::string holder = files::lockHolderOf(lockFile);
    return LockFailure(base, "the application is being made by another program" +
                                 (holder.empty() ? std::string() : " (" + holder + ")"));
}

bool TakeMakingLock(const std::string& base, DataFileLock& lock) {
    const std::string lockFile = MakingLockOf(base);
    if (!OpenMakingLock(lockFile, lock) || !lock.Acquire()) throw BeingMade(base, lockFile);
    return lock.NamesFile();
}

}  // namespace

bool TryTakeMakingLock(const std::string& base, DataFileLock& lock) {
    const std::string lockFile = MakingLockOf(base);
    try {
        for (int attempt = 0; attempt < kMakingLockAttempts; ++attempt) {
            if (!OpenMakingLock(lockFile, lock) || !lock.TryAcquire()) return false;
            if (lock.NamesFile()) return true;
            lock.Release();
        }
    } catch (const vb::Error&) {
        // Its folder cannot be written: nothing is made there either.
    }
    return false;
}

bool WaitForMakingLock(const std::string& base, DataFileLock& lock) {
    const std::string lockFile = MakingLockOf(base);
    const WaitBound bound;
    for (;;) {
        try {
            if (!OpenMakingLock(lockFile, lock)) return false;
        } catch (const vb::Error&) {
            return false;  // its folder cannot be written: nothing is made there either
        }
        if (!lock.Acquire()) throw BeingMade(base, lockFile);
        if (lock.NamesFile()) return true;
        lock.Release();  // its holder let go with the file removed: taken anew
    }
}

void ReleaseMakingLock(DataFileLock& lock) {
    try {
        if (lock.NamesFile()) files::deleteFile(lock.Path());
    } catch (const vb::Error&) {
        // Left for the next holder to remove.
    }
    lock.Release();
}

std::string MakingLockOf(const std::string& base) {
    return files::resolve(base + std::string(kMakingLockExtension));
}

std::string ApplicationKey(const std::string& path) {
    // resolve() finds the existing spelling of each component, the exact one first: the template's
    // gives the application's name as it stands on disk.
    const std::string spelled = ApplicationBaseOf(path);
    const std::string reachedTemplate = files::resolve(spelled + ".jxt");
    const std::string base =
        std::filesystem::exists(reachedTemplate)
            ? reachedTemplate.substr(0, reachedTemplate.size() - std::string_view(".jxt").size())
            : files::resolve(spelled);
    // Made absolute before its links are followed: a relative name whose last component is no file
    // of its own (only its template is) would otherwise stay relative, and order apart from the
    // absolute name of the same application.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(base, error);
    if (error) return std::filesystem::path(base).lexically_normal().string();
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(absolute, error);
    return error ? absolute.lexically_normal().string() : canonical.string();
}

std::string LockOrderKey(const std::string& path) {
    std::string key = ApplicationKey(path);
    for (char& c : key) c = files::FoldCase(c);
    return key;
}

struct RewriteLocks::Held {
    std::string base;
    std::string key;    // ApplicationKey: one for every spelling of the application's name
    JXaccess access;    // an existing application, opened for writing and locked
    DataFileLock made;  // or the lock made for an application not yet there
};

RewriteLocks::RewriteLocks() = default;

RewriteLocks::~RewriteLocks() {
    ReleaseAll();
}

void RewriteLocks::Hold(const std::string& path) {
    Take(path, true);
}

bool RewriteLocks::Take(const std::string& path, bool wait) {
    if (Holds(path)) return true;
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
        held->key = ApplicationKey(base);
        if (TemplateOnDisk(base)) {
            held->access.setOpenMode(FileUpdate);
            // The open for writing finishes or undoes an exchange of the application cut short.
            held->access.OpenFile(vb::Variant(base));
            if (!held->access.FileExists()) continue;  // set aside by an exchange begun meanwhile
            if (Holds(held->access.Filename())) return true;
            bool taken = false;
            if (!held->access.LockForWriting(wait ? nullptr : &taken)) return !taken;
            RemoveLeftMakingLock(base);
            RemoveLeftTemporarySets(base);
            held_.push_back(std::move(held));
            return true;
        }
        if (wait) {
            // Its maker let it go with the application made: look again.
            if (!TakeMakingLock(base, held->made)) continue;
        } else {
            if (!OpenMakingLock(MakingLockOf(base), held->made)) throw BeingMade(base, MakingLockOf(base));
            if (!held->made.TryAcquire()) return false;
            if (!held->made.NamesFile()) continue;
        }
        // The journal is looked at on both sides of the template: a template an exchange has set
        // aside at the middle look has its journal on disk at the first look or the last, unless
        // the whole exchange ran between them.
        if (ExchangePending(base) || TemplateOnDisk(base) || ExchangePending(base)) {
            // Made by a program that ended before it let go.
            files::deleteFile(held->made.Path());
            continue;
        }
        Trace("RewriteLocks", "Holding the lock of the application to be made: " + base);
        RemoveLeftTemporarySets(base);
        held_.push_back(std::move(held));
        return true;
    }
}

void RewriteLocks::HoldAll(const std::vector<std::string>& paths) {
    // Two applications whose names differ only in letter case are two here: the key of each breaks
    // the tie, so that every program takes them in the same order too.
    std::vector<std::tuple<std::string, std::string, std::string>> ordered;
    for (const std::string& path : paths)
        ordered.emplace_back(LockOrderKey(path), ApplicationKey(path), path);
    std::sort(ordered.begin(), ordered.end());
    // Never waiting while it holds one of them: the first is waited for, every later one taken only
    // when free. One another program holds makes it let go of all and wait for that one holding
    // nothing (that program may be waiting for one of these), then begin again.
    const size_t before = held_.size();
    WaitBound bound;
    for (;;) {
        const std::string* taken = nullptr;
        for (const auto& [order, key, path] : ordered) {
            if (!Take(path, held_.empty())) {
                taken = &path;
                break;
            }
        }
        if (!taken) return;
        LetGoFrom(before);
        Take(*taken, true);
        LetGoFrom(before);
        if (bound.Expired("the locks of " + *taken + " and the applications held with it"))
            throw LockFailure(ApplicationBaseOf(*taken),
                              "the application is held for writing by another program");
    }
}

void RewriteLocks::HoldName(const std::string& path) {
    const std::string base = ApplicationBaseOf(path);
    const Held* held = Find(base);
    if (held && held->made.Held()) return;  // a missing application's lock is the name's
    const std::string key = ApplicationKey(base);
    for (const std::unique_ptr<Held>& name : names_)
        if (name->key == key) return;
    const WaitBound bound;
    for (;;) {
        auto name = std::make_unique<Held>();
        name->base = base;
        name->key = key;
        if (!TakeMakingLock(base, name->made)) continue;
        names_.push_back(std::move(name));
        return;
    }
}

void RewriteLocks::Include(const JXaccess& holder) {
    if (std::find(included_.begin(), included_.end(), &holder) == included_.end())
        included_.push_back(&holder);
}

RewriteLocks::Held* RewriteLocks::Find(const std::string& path) const {
    // The same application whatever spelling or form of its name was given, through whatever links.
    const std::string key = ApplicationKey(path);
    for (const std::unique_ptr<Held>& held : held_)
        if (held->key == key) return held.get();
    return nullptr;
}

bool RewriteLocks::Holds(const std::string& path) const {
    if (Find(path)) return true;
    const std::string key = ApplicationKey(path);
    for (const JXaccess* holder : included_)
        if (holder->HoldsWriteLock() && ApplicationKey(holder->Filename()) == key) return true;
    return false;
}

bool RewriteLocks::HoldsMissing(const std::string& path) const {
    const Held* held = Find(path);
    return held && held->made.Held();
}

JXaccess* RewriteLocks::Opened(const std::string& path) {
    Held* held = Find(path);
    return held && !held->made.Held() ? &held->access : nullptr;
}

void RewriteLocks::LetGo(Held& held) {
    try {
        if (held.made.Held()) {
            ReleaseMakingLock(held.made);
        } else {
            held.access.UnlockForWriting();
            held.access.CloseFile();
        }
    } catch (...) {
        // Closing gives the lock up whatever else fails: the handles close with the object.
    }
}

void RewriteLocks::LetGoFrom(size_t count) {
    while (held_.size() > count) {
        LetGo(*held_.back());
        held_.pop_back();
    }
}

void RewriteLocks::ReleaseAll() {
    included_.clear();
    while (!names_.empty()) {
        try {
            ReleaseMakingLock(names_.back()->made);
        } catch (...) {
            // The handle closes with the object.
        }
        names_.pop_back();
    }
    // The marks of the temporary sets this holder's runs wrote and are done with, under their locks.
    for (auto held = held_.rbegin(); held != held_.rend(); ++held) EndTemporarySets((*held)->base);
    LetGoFrom(0);
}

}  // namespace jxaccess
