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
    std::string stamp = files::fileStampText(path);
    if (stamp.empty()) return std::nullopt;
    return stamp;
}

RefreshTrigger::~RefreshTrigger() {
    setEnabled(false);
}

void RefreshTrigger::setEnabled(bool value) {
    if (!value && settle_ != 0) {
        ui::StopTimer(settle_);
        settle_ = 0;
    }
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
        settle_ = ui::StartTimer(kSettleMs, [this, seen = *seen] { Settled(seen); });
    }
    lastCheck_ = now;
}

void RefreshTrigger::Settled(std::string seen) {
    ui::StopTimer(settle_);
    settle_ = 0;
    // Taken before the view reads the file: a write during the read changes it again.
    lastReadTime_ = FileTimeText(filename_).value_or(std::move(seen));
    const std::weak_ptr<bool> alive = alive_;
    FileChanged.Raise();
    if (alive.expired()) return;
    setEnabled(true);
}

RefreshRateCheck CheckedRefreshItem(int32_t rate) {
    if (rate == 0) return {true, -1};
    for (size_t i = 0; i < kRefreshRates.size(); ++i)
        if (kRefreshRates[i] == rate) return {false, static_cast<int>(i)};
    return {};
}

}  // namespace viewer
