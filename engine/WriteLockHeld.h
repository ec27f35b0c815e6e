#pragma once
// An application's write lock held for the steps of one operation (a write and the recalculation
// after it), so that no other program moves its records in between; nothing is held for an
// application not open for writing. The lock nests with the one each write takes.
#include "engine/JXaccess.h"

namespace jxaccess {

class WriteLockHeld {
public:
    explicit WriteLockHeld(JXaccess& access) : access_(access), held_(access.LockForWriting()) {}
    ~WriteLockHeld() {
        if (held_) access_.UnlockForWriting();
    }
    WriteLockHeld(const WriteLockHeld&) = delete;
    WriteLockHeld& operator=(const WriteLockHeld&) = delete;

private:
    JXaccess& access_;
    bool held_;
};

}  // namespace jxaccess
