#pragma once
// An advisory lock on an application's data file, held while a record is written so that writers in
// other processes (and other objects in this one) append whole records and draw auto-numbers one at a
// time. Readers take none. Locks nest: only the outermost Release frees the file.
#include <string>

namespace jxaccess {

class DataFileLock {
public:
    DataFileLock() = default;
    ~DataFileLock() { Close(); }
    DataFileLock(const DataFileLock&) = delete;
    DataFileLock& operator=(const DataFileLock&) = delete;

    // Opens its own handle on the file; false (and no locking) when it cannot.
    bool Open(const std::string& nativePath);
    void Close();
    // Waits for the lock; false when the file is not open or the lock cannot be had.
    bool Acquire();
    // Takes the lock only when no other holder has it; false at once otherwise.
    bool TryAcquire();
    void Release();

private:
    int fd_ = -1;
    int depth_ = 0;
};

// Holds the lock for one scope.
class DataFileLockScope {
public:
    explicit DataFileLockScope(DataFileLock& lock) : lock_(lock), held_(lock.Acquire()) {}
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
