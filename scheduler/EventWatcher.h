#pragma once
// The event watcher: one asynchronous read of an event or condition address at a time, high
// priority first, the answer stored on every item that watches the same address.
#include <cstdint>
#include <functional>
#include <memory>

#include "scheduler/EventAddress.h"
#include "scheduler/JXTasks.h"
#include "scheduler/LiveValueClient.h"
#include "scheduler/LoopTimer.h"
#include "scheduler/SchedulerFlags.h"

namespace sched {

class frmEventHandler {
public:
    frmEventHandler(SchedulerFlags& flags, JXTasks& tasks, TaskAddresses& addresses,
                    std::function<bool()> singleMode, std::unique_ptr<LiveValueClient> client);

    // The load handler: client silent, tmrComsrv started at the interval.
    void Load(int timerInterval);
    void Unload() { tmrComsrv.Stop(); }

    void tmrComsrv_Timer();
    // 1-based item to read next, 0 for none; sets ReadKind.
    int32_t NextAddressIndex();
    void objComSrv_OnAsyncReturn(const std::string& Result);

    int32_t CurrentAddress() const { return currentAddress_; }
    int32_t ReadKind() const { return readKind_; }
    int32_t LastSlot() const { return lastSlot_; }

    LoopTimer tmrComsrv;

private:
    void deleteEvent();
    // The task whose watcher item this is, or none.
    const JXTask* OwnerOf(const EventAddressClass* item) const;

    SchedulerFlags& flags_;
    JXTasks& tasks_;
    TaskAddresses& addresses_;
    std::function<bool()> singleMode_;
    std::unique_ptr<LiveValueClient> objComSrv_;
    com::EventConnection answer_;
    int32_t currentAddress_ = 0;
    int32_t readKind_ = 0;
    int32_t lastSlot_ = 0;
    int32_t slotCount_ = 0;
    // The item the read in flight is for, whatever deletions move meanwhile.
    std::shared_ptr<EventAddressClass> readItem_;
};

inline constexpr int32_t kConditionRead = 1;
inline constexpr int32_t kEventRead = 2;

}  // namespace sched
