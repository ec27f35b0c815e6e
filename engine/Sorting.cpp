/*
 * Keeps the sort keys as an ordered list and the selection as plain numbers, making an object for
 * an entry only when one is asked for. That object holds the selection by a shared pointer and
 * works through its position there, while the selection keeps just a weak pointer back, so the two
 * don't keep each other alive. Before the numbers are cleared or replaced, the live objects are
 * detached with their numbers.
 */
#include "engine/Sorting.h"

#include "engine/CollectionIndex.h"

namespace jxaccess {
namespace {

// With 3 entries, position 3 gives index 2, while 0 and 4 raise. The test against 1 catches 0,
// which would otherwise become index -1.
size_t SortedSlot(int32_t position, size_t count) {
    if (position < 1 || static_cast<size_t>(position) > count)
        throw vb::Error(vb::err::SubscriptOutOfRange, std::string(kErrorSource));
    return static_cast<size_t>(position - 1);
}

}  // namespace

SortFieldPtr SortFields::Add(int16_t fieldNo, int16_t sortSeq) {
    auto field = std::make_shared<SortField>();
    field->setFieldNo(fieldNo);
    field->setSortSeq(sortSeq);
    items_.push_back(field);
    return field;
}

int16_t SortFields::Clear() {
    items_.clear();
    return 0;
}

SortFieldPtr SortFields::Item(const vb::Variant& indexKey) const {
    return items_[KeylessPlace(indexKey, Count(), false)];
}

void SortFields::Remove(const vb::Variant& indexKey) {
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(KeylessPlace(indexKey, Count(), false)));
}

int32_t Sort::RecordNo() const {
    return owner_ ? owner_->RecordNoAt(position_) : recordNo_;
}

void Sort::setRecordNo(int32_t recordNo) {
    if (owner_) {
        owner_->setRecordNoAt(position_, recordNo);
    } else {
        recordNo_ = recordNo;
    }
}

void Sort::Detach() {
    // The number is read while the owner and its entry still exist, so this has to run before the
    // owner's numbers change.
    recordNo_ = owner_->RecordNoAt(position_);
    owner_.reset();
}

SortPtr Sorted::HandOut(int32_t position) {
    // A position asked for the first time gets an empty weak pointer here; that and an expired one
    // both lead to a new object below.
    std::weak_ptr<Sort>& slot = handedOut_[position];
    SortPtr sort = slot.lock();
    if (!sort) {
        sort = std::make_shared<Sort>(shared_from_this(), position);
        slot = sort;
    }
    return sort;
}

void Sorted::DetachHandedOut() {
    for (auto& [position, slot] : handedOut_)
        if (const SortPtr sort = slot.lock()) sort->Detach();
    // After this the positions stand for other entries, so no old object may be found under them.
    handedOut_.clear();
}

SortPtr Sorted::Add(int32_t recordNo) {
    numbers_.push_back(recordNo);
    return HandOut(Count());
}

int16_t Sorted::Clear() {
    DetachHandedOut();
    numbers_.clear();
    return 0;
}

void Sorted::Assign(std::vector<int32_t> numbers) {
    DetachHandedOut();
    numbers_ = std::move(numbers);
}

SortPtr Sorted::Item(const vb::Variant& indexKey) {
    const int32_t position = RaisingAsEngine([&] { return vb::CLng(indexKey); });
    // Called for its range check alone: HandOut would make an object and a map entry for any
    // position.
    SortedSlot(position, numbers_.size());
    return HandOut(position);
}

int32_t Sorted::RecordNoAt(int32_t position) const {
    return numbers_[SortedSlot(position, numbers_.size())];
}

void Sorted::setRecordNoAt(int32_t position, int32_t recordNo) {
    numbers_[SortedSlot(position, numbers_.size())] = recordNo;
}

}  // namespace jxaccess
