#pragma once
// A range of records read and filtered a window at a time on reader threads, and handed to the
// scanning thread in file order: a scan of a large file tests its records on several cores while it
// takes the passing ones in order. A small range is read and filtered on the calling thread. A
// caller may have more work done on each window by the reader that filtered it.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "engine/RecordFilter.h"
#include "platform/fs/File.h"

namespace jxaccess {

class FilteredScan {
public:
    using FilterMaker = std::function<std::unique_ptr<RecordFilter>()>;

    // Records `first` to `last` (from 1) of `file`; `makeFilter` gives each reader a filter of its own.
    FilteredScan(const files::File& file, int32_t recordLength, int32_t first, int32_t last,
                 const FilterMaker& makeFilter);
    ~FilteredScan();
    FilteredScan(const FilteredScan&) = delete;
    FilteredScan& operator=(const FilteredScan&) = delete;

    struct Window {
        int32_t first = 0;                 // the record number of the run's first record
        RecordRun run;                     // no records once the range is done or the file has ended
        std::span<const uint8_t> passing;  // 1 for each record of the run that passes the filter
        size_t before = 0, places = 0;     // see SetWindowWork
    };
    // Work done on each filtered window by the reader that filtered it, before Next hands it
    // over: `count` gives the places the window takes, then `work` fills them, the places of the
    // windows before it (`before`) being counted. Both run on any reader thread and may touch
    // nothing that another window's work or the scanning thread touches. Set before the first Next.
    using WindowCount = std::function<size_t(const Window&)>;
    using WindowWork = std::function<void(const Window&)>;
    void SetWindowWork(WindowCount count, WindowWork work);

    // The next window in file order, valid until the next call. Rethrows what the filter or the
    // window work raised.
    Window Next();
    // The file ended before the range did (it was shortened under the scan, or could not be read).
    bool Shortened() const { return shortened_; }

private:
    struct Slot {
        std::vector<uint8_t> bytes;
        size_t count = 0;
        std::vector<uint8_t> passing;
        size_t before = 0, places = 0;
        std::exception_ptr error;
        int64_t window = -1;  // the window it holds once read
    };

    // The readers, at the first Next.
    void StartReaders();
    void Read(RecordFilter& filter);
    void StopReaders();
    void Fill(Slot& slot, int64_t window, RecordFilter& filter) const;
    // The window's places after those of the windows before it, once these are counted, and its work.
    void Place(Slot& slot, int64_t window, std::unique_lock<std::mutex>& lock);
    Window WindowOf(const Slot& slot, int64_t window) const;
    size_t Wanted(int64_t window) const;

    const files::File& file_;
    size_t length_;
    int32_t first_, last_;
    size_t perWindow_ = 1;  // records a window holds
    int64_t windows_ = 0;
    std::vector<std::unique_ptr<RecordFilter>> filters_;  // one per reader, or the calling thread's
    unsigned readerCount_ = 0;
    WindowCount count_;
    WindowWork work_;
    std::vector<Slot> slots_;
    std::vector<std::thread> readers_;

    std::mutex mutex_;
    std::condition_variable slotFree_;     // the readers wait here for a slot to fill
    std::condition_variable windowReady_;  // the scanning thread waits here for its window
    // A reader waits at its slot's for the windows before its own to be placed.
    std::unique_ptr<std::condition_variable[]> placeTurns_;
    // Written under the mutex; read outside it too, by a reader waiting a moment for its turn.
    std::atomic<int64_t> nextToPlace_ = 0;
    size_t placed_ = 0;       // the places of the windows placed
    int64_t nextToRead_ = 0;  // the window the next free reader takes
    int64_t nextToHand_ = 0;  // the window Next hands over
    int64_t released_ = 0;    // windows the scanning thread is done with, whose slots may be reused
    bool stopping_ = false;
    bool ended_ = false;
    bool shortened_ = false;
};

}  // namespace jxaccess
