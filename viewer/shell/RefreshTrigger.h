#pragma once
// The data-file watch: once per Interval seconds, measured on the clock from its first tick, it
// compares the watched file's stamp (its size and time to the nanosecond) with the stamp the viewer
// shows and, when they differ, raises FileChanged once the writer has had a moment to finish. Ticks
// and that moment are timers on the event loop: the window answers while the watch waits.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/com/Event.h"
#include "platform/ui/EventLoop.h"

namespace viewer {

// The text form of a file's stamp (files::fileStampText), or nothing when it cannot be read. A
// write in the same second as the last look still changes it.
std::optional<std::string> FileTimeText(const std::string& path);

class RefreshTrigger {
public:
    // The timer starts disabled.
    RefreshTrigger() = default;
    ~RefreshTrigger();
    RefreshTrigger(const RefreshTrigger&) = delete;
    RefreshTrigger& operator=(const RefreshTrigger&) = delete;

    bool Enabled() const { return timer_ != 0; }
    // Switching the watch off also drops a change it was waiting to raise: it is seen again.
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
    // The end of the wait after a change was seen.
    void Settled(std::string seen);

    ui::TimerId timer_ = 0;
    ui::TimerId settle_ = 0;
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
