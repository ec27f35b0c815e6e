#include "engine/FilteredScan.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "engine/RecordWindow.h"
#include "platform/vb/Error.h"

namespace jxaccess {
namespace {

// Below this many windows the range is read on the calling thread: starting readers costs more.
constexpr int64_t kWindowsForReaders = 4;
constexpr unsigned kMaxReaders = 8;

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
    if (windows_ >= kWindowsForReaders)
        readerCount_ = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxReaders);
    filters_.push_back(makeFilter());
    if (readerCount_ == 0) {
        slots_.resize(1);
        placeTurns_ = std::make_unique<std::condition_variable[]>(1);
        return;
    }
    for (unsigned r = 1; r < readerCount_; ++r) filters_.push_back(makeFilter());
    slots_.resize(2 * readerCount_);
    placeTurns_ = std::make_unique<std::condition_variable[]>(slots_.size());
}

void FilteredScan::SetWindowWork(WindowCount count, WindowWork work) {
    count_ = std::move(count);
    work_ = std::move(work);
}

void FilteredScan::StartReaders() {
    try {
        for (unsigned r = 0; r < readerCount_; ++r) readers_.emplace_back([this, r] { Read(*filters_[r]); });
    } catch (const std::system_error&) {
        // No threads to be had: the calling thread reads the range, from the start.
        StopReaders();
        stopping_ = false;
        nextToRead_ = nextToPlace_ = 0;
        placed_ = 0;
        for (Slot& slot : slots_) slot.window = -1;
    }
    readerCount_ = 0;
}

FilteredScan::~FilteredScan() {
    StopReaders();
}

void FilteredScan::StopReaders() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    slotFree_.notify_all();
    for (size_t s = 0; s < slots_.size(); ++s) placeTurns_[s].notify_all();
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
        slot.places = count_ ? count_(WindowOf(slot, window)) : 0;
    } catch (...) {
        slot.error = std::current_exception();
    }
}

FilteredScan::Window FilteredScan::WindowOf(const Slot& slot, int64_t window) const {
    const int32_t start = first_ + static_cast<int32_t>(window * static_cast<int64_t>(perWindow_));
    return {start,
            {slot.bytes.data(), slot.count, length_},
            {slot.passing.data(), slot.count},
            slot.before,
            slot.places};
}

void FilteredScan::Place(Slot& slot, int64_t window, std::unique_lock<std::mutex>& lock) {
    // The window before is mostly a moment from being placed. Waking a thread that slept can take
    // far longer than that on an idle machine, and the windows are placed one after another: a
    // reader watches for its turn a little while before it sleeps.
    if (nextToPlace_ != window) {
        lock.unlock();
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(200);
        while (nextToPlace_.load(std::memory_order_acquire) != window &&
               std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
        lock.lock();
    }
    placeTurns_[static_cast<size_t>(window) % slots_.size()].wait(
        lock, [&] { return stopping_ || nextToPlace_ == window; });
    if (stopping_) return;
    // A window that failed takes no places: the scan ends at it.
    if (slot.error) slot.places = 0;
    slot.before = placed_;
    placed_ += slot.places;
    ++nextToPlace_;
    lock.unlock();
    // The next window is in the next slot.
    placeTurns_[static_cast<size_t>(window + 1) % slots_.size()].notify_all();
    if (!slot.error && slot.places > 0) {
        try {
            work_(WindowOf(slot, window));
        } catch (...) {
            slot.error = std::current_exception();
        }
    }
    lock.lock();
}

void FilteredScan::Read(RecordFilter& filter) {
    for (;;) {
        int64_t window = 0;
        {
            std::unique_lock lock(mutex_);
            slotFree_.wait(lock, [&] {
                return stopping_ || nextToRead_ >= windows_ ||
                       nextToRead_ < released_ + static_cast<int64_t>(slots_.size());
            });
            if (stopping_ || nextToRead_ >= windows_) return;
            window = nextToRead_++;
        }
        Slot& slot = slots_[static_cast<size_t>(window) % slots_.size()];
        Fill(slot, window, filter);
        {
            std::unique_lock lock(mutex_);
            if (work_) Place(slot, window, lock);
            if (stopping_) return;
            slot.window = window;
        }
        windowReady_.notify_one();
    }
}

FilteredScan::Window FilteredScan::Next() {
    if (readerCount_ > 0) StartReaders();
    std::unique_lock lock(mutex_);
    released_ = nextToHand_;
    if (ended_ || nextToHand_ >= windows_) return {};
    const int64_t window = nextToHand_;
    Slot& slot = slots_[static_cast<size_t>(window) % slots_.size()];
    if (readers_.empty()) {
        Fill(slot, window, *filters_.front());
        if (work_) Place(slot, window, lock);
        slot.window = window;
    } else {
        // The slot handed over before is free again, for one reader.
        lock.unlock();
        slotFree_.notify_one();
        lock.lock();
        windowReady_.wait(lock, [&] { return slot.window == window; });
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
    return WindowOf(slot, window);
}

}  // namespace jxaccess
