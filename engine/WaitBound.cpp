/*
 * Nested waits on one thread share a single deadline, held by the first bound and reached through
 * a thread-local pointer; that first bound must outlive the others, which keep a pointer to it.
 */
#include "engine/WaitBound.h"

#include <string>

#include "engine/DataFileLock.h"
#include "platform/ui/WaitNotice.h"

namespace jxaccess {
namespace {

thread_local WaitBound* operationBound = nullptr;
constexpr std::chrono::milliseconds kShownAgain{250};

}  // namespace

WaitBound::WaitBound() : operation_(operationBound ? operationBound : this) {
    if (operation_ == this) operationBound = this;
}

WaitBound::~WaitBound() {
    // Each bound tracks its own notice, so one that never waited leaves an outer bound's notice on
    // screen.
    if (shown_) ui::ShowWaiting({});
    if (operation_ == this) operationBound = nullptr;
}

bool WaitBound::Expired(std::string_view waitingFor) {
    const auto now = std::chrono::steady_clock::now();
    std::optional<std::chrono::steady_clock::time_point>& until = operation_->until_;
    if (!until) until = now + kWriteLockWait;
    // Shown again now and then, so that a window repaints while the wait lasts.
    if (!shown_ || now - *shown_ >= kShownAgain) {
        ui::ShowWaiting("Waiting for " + std::string(waitingFor));
        shown_ = now;
    }
    return now >= *until;
}

void WaitBound::BeginAgain() {
    operation_->until_.reset();
}

}  // namespace jxaccess
