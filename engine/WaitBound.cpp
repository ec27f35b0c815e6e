#include "engine/WaitBound.h"

#include "engine/DataFileLock.h"

namespace jxaccess {
namespace {

thread_local WaitBound* operationBound = nullptr;

}  // namespace

WaitBound::WaitBound() : operation_(operationBound ? operationBound : this) {
    if (operation_ == this) operationBound = this;
}

WaitBound::~WaitBound() {
    if (operation_ == this) operationBound = nullptr;
}

bool WaitBound::Expired() {
    const auto now = std::chrono::steady_clock::now();
    std::optional<std::chrono::steady_clock::time_point>& until = operation_->until_;
    if (!until) until = now + kWriteLockWait;
    return now >= *until;
}

}  // namespace jxaccess
