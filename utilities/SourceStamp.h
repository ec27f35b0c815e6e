#pragma once
// What the data file and index of a source looked like when its copy began, so that records
// another program wrote before the exchange are not replaced by the copy.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/DataFileLock.h"

namespace jxutil {

struct SourceStamp {
    struct File {
        int64_t size = -1;  // -1: missing
        int64_t written = 0;
        bool operator==(const File&) const = default;
    };
    File data, index;
    bool operator==(const SourceStamp&) const = default;
};

// The stamp of "<base>.jxd" and "<base>.jxi".
SourceStamp StampOf(const std::string& base);

enum class SourceHeld {
    Unchanged,  // held, and as it was when the copy began
    Changed,    // another program wrote to it (or replaced it) since
    Locked,     // another program's write did not end in time
};
// Takes the write lock of "<base>.jxd", which writers of its records take for each write, and
// checks under it that the source is as it was copied: held from that check until the exchange has
// put the copy in place, no other program's record goes in between. The lock is released on
// anything but Unchanged.
SourceHeld HoldUnchanged(jxaccess::DataFileLock& lock, const std::string& base, const SourceStamp& copied);

// Tests: runs between the copy and the exchange (another writer's append).
void SetBeforeExchangeHookForTesting(std::function<void()> hook);
void RunBeforeExchangeHook();

}  // namespace jxutil
