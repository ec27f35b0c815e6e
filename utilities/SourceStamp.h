#pragma once
// What the data file and index of a source looked like when its copy began, so that records a
// program that ignores the write lock wrote before the exchange are not replaced by the copy.
#include <cstdint>
#include <functional>
#include <string>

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

// Tests: runs between the copy and the exchange (another writer's append).
void SetBeforeExchangeHookForTesting(std::function<void()> hook);
void RunBeforeExchangeHook();

}  // namespace jxutil
