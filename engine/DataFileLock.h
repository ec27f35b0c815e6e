#pragma once
// An advisory lock on an application's data file, held while a record is written so that writers in
// other processes (and other objects in this one) append whole records and draw auto-numbers one at a
// time, and held by a program that puts new files in place of the application's while it checks and
// exchanges them. Readers take none. Locks nest: only the outermost Release frees the file. A lock
// this program holds through one handle is joined through another (JoinHeldHere): the program's own
// objects never wait for one another. The objects of one hold share what it knows of their writes:
// the records they moved (RecordMoves), whether a joined object wrote, and who watches their writes
// (ChangeWatch).
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/RecordMoves.h"
#include "platform/fs/File.h"

namespace jxaccess {

// How long a writer waits for another program's write or exchange before it gives up: the bound of
// all the waits of one operation (WaitBound).
inline constexpr std::chrono::milliseconds kWriteLockWait{20000};

// What an object that must know of the writes under its hold (a noted run, whose note must say
// which records are its own) is told by every object of the hold, itself included.
struct ChangeWatch {
    // Before the object looks at the file to write it: nothing stays held in memory past this.
    std::function<void()> beforeWrite;
    // Before it changes which records stand where; what this raises stops the change.
    std::function<void(const RecordChange&)> beforeChange;
};

class DataFileLock {
public:
    DataFileLock() = default;
    ~DataFileLock() { Close(); }
    DataFileLock(const DataFileLock&) = delete;
    DataFileLock& operator=(const DataFileLock&) = delete;

    // Opens its own handle on the file; false (and no locking) when it cannot or the name holds no
    // regular file (a FIFO is refused without waiting for a peer).
    bool Open(const std::string& nativePath);
    void Close();
    // Waits for the lock within the operation's bound (WaitBound); false when the file is not open or
    // the lock cannot be had.
    bool Acquire();
    // Takes the lock only when no other holder has it; false at once otherwise.
    bool TryAcquire();
    // Counts the lock as held when this program holds the file open here through another lock
    // already, taken on this thread (another object of the program writing the same application, a
    // script run by the holder's operation): nothing is taken, and the lock stays that holder's, for
    // as long as it holds it. False otherwise.
    bool JoinHeldHere();
    void Release();
    bool Held() const { return depth_ > 0; }
    // True while the lock is held through another of this program's locks (JoinHeldHere).
    bool Joined() const { return joined_; }
    // Which hold of the file is on: a number of its own, in this program, each time a lock of it is
    // taken afresh, the holder's for a joined lock; 0 while it is not held. Between two looks that
    // see the same hold no other program wrote, and records moved only as its moves say.
    uint64_t Hold() const;
    // The records the program's objects moved under this hold (an insert, a removal), noted by the
    // object that moved them.
    void NoteRecordsMoved(int32_t place, bool inserted);
    // A mark of the moves noted so far under this hold (0 when none is held).
    size_t MovesNoted() const;
    // Where record `recNo`, as numbered at mark `since` of this hold, stands now (0: taken out);
    // `recNo` when no lock is held.
    int32_t FollowRecord(int32_t recNo, size_t since) const;
    // A write through this lock; one through a joined lock counts for its holder.
    void NoteWrite();
    // How many writes the program's other objects made under the hold this lock took: for the
    // holder, whether anything but its own writes changed the file.
    uint64_t WritesThroughJoined() const;
    // Watches the writes under this hold until Unwatch, or until this lock lets the hold go.
    void Watch(ChangeWatch watch);
    void Unwatch();
    // True while another lock of the hold watches it.
    bool WatchedByAnother() const;
    // Tell the hold's watcher, if any, of a write about to be made through this lock.
    void BeforeWrite() const;
    void BeforeChange(const RecordChange& change) const;
    // True when some lock of this program holds the file at `nativePath`: a change this program makes
    // to the application meanwhile is part of that holder's operation (the program runs one thread).
    static bool HeldHere(const std::string& nativePath);
    // False once the file locked is no longer the one under its name: another program put a new
    // file in its place (an exchange of the application's files) while this one waited.
    bool NamesFile() const;
    // The file open, wherever it lies now; none when no file is open.
    files::FileIdentity Identity() const;
    // The same with its size and last write, as IdentityOf tells them: two equal looks saw the file
    // unwritten in between.
    files::FileIdentity State() const;
    const std::string& Path() const { return path_; }

private:
    struct SharedHold;
    bool Lock(int operation);
    // A new hold of the file, once the lock is taken.
    void BeginHold();
    // Notes or forgets the file as held by this program.
    void NoteHeld(bool held) const;

    int fd_ = -1;
    int depth_ = 0;
    bool joined_ = false;
    std::shared_ptr<SharedHold> hold_;  // while held: the holder's, also for a joined lock
    std::string path_;
};

// Holds the lock for one scope: taken by Acquire, or already taken by the caller (`held`).
class DataFileLockScope {
public:
    explicit DataFileLockScope(DataFileLock& lock) : lock_(lock), held_(lock.Acquire()) {}
    DataFileLockScope(DataFileLock& lock, bool held) : lock_(lock), held_(held) {}
    ~DataFileLockScope() {
        if (held_) lock_.Release();
    }
    DataFileLockScope(const DataFileLockScope&) = delete;
    DataFileLockScope& operator=(const DataFileLockScope&) = delete;

private:
    DataFileLock& lock_;
    bool held_;
};

}  // namespace jxaccess
