#include "engine/FilteredScan.h"

#include <algorithm>
#include <system_error>

#include "engine/RecordWindow.h"
#include "platform/vb/Error.h"

namespace jxaccess {
namespace {

// Below this many windows the range is read on the calling thread: starting readers costs more.
constexpr int64_t kWindowsForReaders = 4;
constexpr unsigned kMaxReaders = 4;

}  // namespace

FilteredScan::FilteredScan(const files::File& file, int32_t recordLength, int32_t first, int32_t last,
                           const FilterMaker& makeFilter)
    : file_(file),
      length_(recordLength > 0 ? static_cast<size_t>(recordLength) : 0),
      first_(first),
      last_(last) {
    if (length_ == 0 || first < 1 || last < first || !file.IsOpen()) {
        ended_ = true;
        return;
    }
    perWindow_ = std::max<size_t>(1, kScanWindowBytes / length_);
    const auto records = static_cast<int64_t>(last) - first + 1;
    windows_ = (records + static_cast<int64_t>(perWindow_) - 1) / static_cast<int64_t>(perWindow_);
    unsigned readers = 0;
    if (windows_ >= kWindowsForReaders)
        readers = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxReaders);
    filters_.push_back(makeFilter());
    if (readers == 0) {
        slots_.resize(1);
        return;
    }
    for (unsigned r = 1; r < readers; ++r) filters_.push_back(makeFilter());
    slots_.resize(2 * readers);
    try {
        for (unsigned r = 0; r < readers; ++r) readers_.emplace_back([this, r] { Read(*filters_[r]); });
    } catch (const std::system_error&) {
        // No threads to be had: the calling thread reads the range, from the start.
        StopReaders();
        stopping_ = false;
        nextToRead_ = 0;
        for (Slot& slot : slots_) slot.window = -1;
    }
}

FilteredScan::~FilteredScan() {
    StopReaders();
}

void FilteredScan::StopReaders() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& reader : readers_) reader.join();
    readers_.clear();
}

size_t FilteredScan::Wanted(int64_t window) const {
    const int64_t start = first_ + window * static_cast<int64_t>(perWindow_);
    return static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(perWindow_), last_ - start + 1));
}

void FilteredScan::Fill(Slot& slot, int64_t window, RecordFilter& filter) const {
    slot.count = 0;
    slot.error = nullptr;
    try {
        const int64_t start = first_ + window * static_cast<int64_t>(perWindow_);
        slot.bytes.resize(Wanted(window) * length_);
        size_t read = 0;
        try {
            read = file_.ReadAt((start - 1) * static_cast<int64_t>(length_), slot.bytes.data(),
                                slot.bytes.size());
        } catch (const vb::Error&) {
            read = 0;  // an unreadable stretch ends the scan, as the end of the file does
        }
        slot.count = read / length_;
        const std::span<const uint8_t> verdicts = filter.Test({slot.bytes.data(), slot.count, length_});
        slot.passing.assign(verdicts.begin(), verdicts.end());
    } catch (...) {
        slot.error = std::current_exception();
    }
}

void FilteredScan::Read(RecordFilter& filter) {
    for (;;) {
        int64_t window = 0;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] {
                return stopping_ || nextToRead_ >= windows_ ||
                       nextToRead_ < released_ + static_cast<int64_t>(slots_.size());
            });
            if (stopping_ || nextToRead_ >= windows_) return;
            window = nextToRead_++;
        }
        Slot& slot = slots_[static_cast<size_t>(window) % slots_.size()];
        Fill(slot, window, filter);
        {
            const std::lock_guard lock(mutex_);
            slot.window = window;
        }
        changed_.notify_all();
    }
}

FilteredScan::Window FilteredScan::Next() {
    std::unique_lock lock(mutex_);
    released_ = nextToHand_;
    if (ended_ || nextToHand_ >= windows_) return {};
    const int64_t window = nextToHand_;
    Slot& slot = slots_[static_cast<size_t>(window) % slots_.size()];
    if (readers_.empty()) {
        Fill(slot, window, *filters_.front());
        slot.window = window;
    } else {
        lock.unlock();
        changed_.notify_all();
        lock.lock();
        changed_.wait(lock, [&] { return slot.window == window; });
    }
    ++nextToHand_;
    if (slot.error) {
        ended_ = true;
        std::rethrow_exception(slot.error);
    }
    if (slot.count < Wanted(window)) {
        ended_ = shortened_ = true;
        if (slot.count == 0) return {};
    }
    const int32_t start = first_ + static_cast<int32_t>(window * static_cast<int64_t>(perWindow_));
    return {start, {slot.bytes.data(), slot.count, length_}, {slot.passing.data(), slot.count}};
}

}  // namespace jxaccess
