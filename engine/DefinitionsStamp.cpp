#include "engine/DefinitionsStamp.h"

#include <atomic>

namespace jxaccess {
namespace {

std::atomic<uint64_t> stamp{1};

}  // namespace

uint64_t DefinitionsStamp() {
    return stamp.load(std::memory_order_relaxed);
}

void DefinitionsChanged() {
    stamp.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace jxaccess
