#pragma once
// The data-file watch: once per Interval seconds, measured on the clock from its first tick, it
// compares the watched file's time with the time the viewer shows and raises FileChanged when they
// differ. Ticks come from a 1000 ms timer on the event loop.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/com/Event.h"
#include "platform/ui/EventLoop.h"

namespace viewer {

// The text form of a file's last-write time (to the second), or nothing when it cannot be read.
std::optional<std::string> FileTimeText(const std::string& path);

class RefreshTrigger {
public:
    // The timer starts disabled.
    RefreshTrigger() = default;
    ~RefreshTrigger();
    RefreshTrigger(const RefreshTrigger&) = delete;
    RefreshTrigger& operator=(const RefreshTrigger&) = delete;

    bool Enabled() const { return timer_ != 0; }
    void setEnabled(bool value);
    int32_t Interval() const { return interval_; }
    void setInterval(int32_t value) { interval_ = value; }
    const std::string& LastWriteTime() const { return lastWriteTime_; }
    void setLastWriteTime(std::string value) { lastWriteTime_ = std::move(value); }
    const std::string& LastReadTime() const { return lastReadTime_; }
    void setLastReadTime(std::string value) { lastReadTime_ = std::move(value); }
    const std::string& filename() const { return filename_; }
    void setfilename(std::string value) { filename_ = std::move(value); }

    com::Event<> FileChanged;

private:
    void Tick();

    ui::TimerId timer_ = 0;
    int32_t interval_ = 0;
    std::string lastWriteTime_;
    std::string lastReadTime_;
    std::string filename_;
    double lastCheck_ = 0;
    // Lets a tick notice that a FileChanged handler released the watch.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The Refresh menu's rates in item order (mnuRefreshRate 0..7), in seconds.
inline constexpr std::array<int32_t, 8> kRefreshRates = {1, 5, 10, 30, 60, 300, 600, 1800};
// What the menu checks for a rate: Never for 0, the rate item of the table, or no item at all.
struct RefreshRateCheck {
    bool never = false;
    int rateItem = -1;
};
RefreshRateCheck CheckedRefreshItem(int32_t rate);

}  // namespace viewer
