/*
 * Runs a cycle of single reads: a timer tick picks an item and an address kind, stops the timer
 * and sends the request; the answer stores the value and starts the timer again. readItem_ and
 * readKind_ carry the request over to its answer, and ReadPending is set for that span. Marked
 * items leave the list at the start of a tick, before the next address is chosen.
 */
#include "scheduler/EventWatcher.h"

#include "platform/trace/Trace.h"
#include "platform/vb/Strings.h"

namespace sched {

namespace {

constexpr const char* kModule = "frmEventHandler";

// The form in which addresses are compared: " plc1 " and "PLC1" count as the same address.
std::string Folded(const std::string& address) {
    return vb::UCase(vb::Trim(address));
}

}  // namespace

frmEventHandler::frmEventHandler(SchedulerFlags& flags, JXTasks& tasks, TaskAddresses& addresses,
                                 std::function<bool()> singleMode, std::unique_ptr<LiveValueClient> client)
    : tmrComsrv([this] { tmrComsrv_Timer(); }),
      flags_(flags),
      tasks_(tasks),
      addresses_(addresses),
      singleMode_(std::move(singleMode)),
      objComSrv_(std::move(client)) {
    // The timer and this subscription both capture this, so the object has to stay at its address
    // while either can still fire.
    answer_ = objComSrv_->OnAsyncReturn.Subscribe(
        [this](const std::string& result) { objComSrv_OnAsyncReturn(result); });
}

void frmEventHandler::Load(int timerInterval) {
    currentAddress_ = 0;
    readKind_ = 0;
    objComSrv_->setSilent(true);
    tmrComsrv.setInterval(timerInterval);
    tmrComsrv.Start();
}

void frmEventHandler::tmrComsrv_Timer() {
    if (flags_.ShuttingDown) return;
    if (flags_.DeletePending) {
        deleteEvent();
        flags_.DeletePending = false;
    }
    // In single mode a started task holds back new reads, but the timer keeps running and the
    // deletion above has already been handled.
    if (singleMode_() && flags_.TaskStarted) return;
    bool anyAddress = false;
    for (const JXTask& task : tasks_) {
        const EventAddressClass& item = *task.AddressObj();
        if (task.Enabled() && (!item.ConditionAddress.empty() || !item.EventAddress.empty())) {
            anyAddress = true;
            break;
        }
    }
    if (!anyAddress) return;
    flags_.ReadPending = true;
    // The timer stays stopped until the answer arrives, which keeps two reads from overlapping.
    tmrComsrv.Stop();
    currentAddress_ = NextAddressIndex();
    // No request goes out in this case, so no answer would restart the timer or clear the flag;
    // both are done here.
    if (currentAddress_ == 0) {
        tmrComsrv.Start();
        flags_.ReadPending = false;
        return;
    }
    readItem_ = addresses_.Item(currentAddress_);
    objComSrv_->AsyncReadInputFile(readKind_ == kConditionRead ? readItem_->ConditionAddress
                                                               : readItem_->EventAddress);
}

int32_t frmEventHandler::NextAddressIndex() {
    slotCount_ = 2 * addresses_.Count();
    if (slotCount_ == 0) return 0;
    // A high priority item is taken without moving lastSlot_, so the ordinary round later resumes
    // where it stopped. The kind flips from that of the previous read: after a condition read
    // comes an event read, and from the initial 0 the first is a condition read.
    for (int32_t k = 1; k <= addresses_.Count(); ++k) {
        if (addresses_.Item(k)->HighPriority) {
            readKind_ = readKind_ == kConditionRead ? kEventRead : kConditionRead;
            return k;
        }
    }
    // One lap of slots at most, so that items whose addresses are all empty end the search.
    int32_t slot = lastSlot_;
    int32_t result = 0;
    for (int32_t attempts = 0; attempts < slotCount_ && result == 0; ++attempts) {
        // Each item has two slots, odd for its event and even for its condition. With two items,
        // slot 3 gives k = 4 / 2 = 2 and an event read, slot 4 gives k = 5 / 2 = 2 and a condition
        // read. The wrap tests >= because a removal can leave lastSlot_ beyond the new slot count.
        slot = slot >= slotCount_ ? 1 : slot + 1;
        const int32_t k = (slot + 1) / 2;
        const EventAddressClass& item = *addresses_.Item(k);
        if (!item.Enabled) continue;
        const bool eventSlot = slot % 2 == 1;
        if ((eventSlot ? item.EventAddress : item.ConditionAddress).empty()) continue;
        result = k;
        readKind_ = eventSlot ? kEventRead : kConditionRead;
    }
    lastSlot_ = slot;
    return result;
}

const JXTask* frmEventHandler::OwnerOf(const EventAddressClass* item) const {
    for (const JXTask& task : tasks_) {
        if (task.AddressObj().get() == item) return &task;
    }
    return nullptr;
}

void frmEventHandler::objComSrv_OnAsyncReturn(const std::string& Result) {
    const bool success = objComSrv_->Success();
    // Emptying readItem_ means a further answer without a new request stores nothing. The shared
    // pointer keeps the item alive even if it has left the list since the request.
    const std::shared_ptr<EventAddressClass> read = std::exchange(readItem_, nullptr);
    if (read && (readKind_ == kConditionRead || readKind_ == kEventRead)) {
        const bool condition = readKind_ == kConditionRead;
        std::string& value = condition ? read->ConditionValue : read->EventValue;
        (condition ? read->ConditionStatus : read->EventStatus) = success;
        // The comparison has to come before the value is overwritten below. A failed read also
        // replaces the value; only the status flag tells the two cases apart.
        if (Result != value && success) {
            if (const JXTask* owner = OwnerOf(read.get())) {
                trace::DebugPrint(
                    kModule, "objComSrv_OnAsyncReturn",
                    owner->TaskName() +
                        (condition ? " - Condition Value detected :'" : " - Event Value Change detected :'") +
                        Result + "'");
            }
        }
        value = Result;
        const std::string address = Folded(condition ? read->ConditionAddress : read->EventAddress);
        for (const auto& item : addresses_) {
            // These tests leave out just the field stored above. An item that watches one address
            // as both condition and event still gets its other field filled from the same answer.
            if (Folded(item->ConditionAddress) == address && (item != read || !condition)) {
                item->ConditionStatus = success;
                item->ConditionValue = Result;
            }
            if (Folded(item->EventAddress) == address && (item != read || condition)) {
                item->EventStatus = success;
                item->EventValue = Result;
            }
        }
    }
    // This also runs when no item was waiting, so the cycle goes on after such an answer.
    flags_.ReadPending = false;
    tmrComsrv.Start();
}

void frmEventHandler::deleteEvent() {
    for (int32_t k = 1; k <= addresses_.Count(); ++k) {
        if (addresses_.Item(k)->Delete) {
            addresses_.Remove(k);
            trace::DebugPrint(kModule, "deleteEvent", "Event Deleted");
            break;
        }
    }
    flags_.DeletePending = false;
}

}  // namespace sched
