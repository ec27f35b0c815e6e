#include <chrono>

#include "platform/script/ScriptEngine.h"

namespace script {

namespace {
int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

void Watchdog::Start(int32_t timeoutMs) {
    limited_ = timeoutMs >= 0;
    expired_ = false;
    ticks_ = 0;
    if (limited_) deadlineNs_ = NowNs() + static_cast<int64_t>(timeoutMs) * 1000000;
}

void Watchdog::Check() {
    if (!limited_) return;
    // Reading the clock at every loop pass would cost more than the loops themselves.
    if (!expired_ && (++ticks_ & 0xFF) != 0) return;
    if (!expired_ && NowNs() < deadlineNs_) return;
    expired_ = true;
    throw ScriptError(kScriptTimedOut, "", kScriptTimedOutText);
}

}  // namespace script
