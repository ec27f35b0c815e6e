#include "viewer/shell/RefreshTrigger.h"

#include "platform/fs/File.h"
#include "platform/vb/DateTime.h"

namespace viewer {
namespace {

constexpr int kTickMs = 1000;
// Lets the other program finish writing before the view reads the file.
constexpr int kSettleMs = 500;

}  // namespace

std::optional<std::string> FileTimeText(const std::string& path) {
    const double time = files::lastWriteTime(path);
    if (time == 0) return std::nullopt;
    return vb::DateToString(time);
}

RefreshTrigger::~RefreshTrigger() {
    setEnabled(false);
}

void RefreshTrigger::setEnabled(bool value) {
    if (value == Enabled()) return;
    if (value) {
        timer_ = ui::StartTimer(kTickMs, [this] { Tick(); });
    } else {
        ui::StopTimer(timer_);
        timer_ = 0;
    }
}

void RefreshTrigger::Tick() {
    if (interval_ == 0) return;
    if (lastCheck_ == 0) lastCheck_ = vb::Now();
    const double now = vb::Now();
    if (vb::DateDiff("s", lastCheck_, now) < interval_) return;
    // A file that cannot be read (moved or deleted) is looked at again next time.
    const std::optional<std::string> seen = FileTimeText(filename_);
    if (seen && *seen != lastWriteTime_) {
        setEnabled(false);
        ui::Sleep(kSettleMs);
        lastReadTime_ = FileTimeText(filename_).value_or(*seen);
        const std::weak_ptr<bool> alive = alive_;
        FileChanged.Raise();
        if (alive.expired()) return;
        setEnabled(true);
    }
    lastCheck_ = now;
}

RefreshRateCheck CheckedRefreshItem(int32_t rate) {
    if (rate == 0) return {true, -1};
    for (size_t i = 0; i < kRefreshRates.size(); ++i)
        if (kRefreshRates[i] == rate) return {false, static_cast<int>(i)};
    return {};
}

}  // namespace viewer
