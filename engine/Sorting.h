#pragma once
// The sort keys SortFile reads (SortFields) and the record numbers it leaves (Sorted).
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/EngineError.h"
#include "platform/com/MemberTable.h"
#include "platform/vb/Variant.h"

namespace jxaccess {

enum SortSequence : int16_t {
    Sort_ASC = 1,
    Sort_DESC = 2,
    Sort_DISTINCT = 3,
};

class SortField : public com::Dispatchable<SortField> {
public:
    static const com::MemberTable<SortField>& Members();

    // 0 the date and time together, 1 the date, 2 the time, 3 and up the other fields.
    int16_t FieldNo() const { return fieldNo_; }
    void setFieldNo(int16_t fieldNo) { fieldNo_ = fieldNo; }
    int16_t SortSeq() const { return sortSeq_; }
    void setSortSeq(int16_t sortSeq) { sortSeq_ = sortSeq; }

private:
    int16_t fieldNo_ = 0;
    int16_t sortSeq_ = 0;
};

using SortFieldPtr = std::shared_ptr<SortField>;

// 1-based in the order added, without keys; the first member is the major key.
class SortFields : public com::Dispatchable<SortFields> {
public:
    static const com::MemberTable<SortFields>& Members();

    SortFieldPtr Add(int16_t fieldNo, int16_t sortSeq = Sort_ASC);
    int16_t Clear();
    // A number (or a text that reads as one) is the place; 9 outside 1 to Count, 5 for any other text.
    SortFieldPtr Item(const vb::Variant& indexKey) const;
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    void Remove(const vb::Variant& indexKey);

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<SortFieldPtr> items_;
};

class Sorted;

// One record number of a selection. One that Sorted hands out stands for its entry there while the
// selection lasts: reading and setting it reads and sets that entry. A new selection or a Clear leaves
// it holding the number it had, as a script that kept it expects.
class Sort : public com::Dispatchable<Sort> {
public:
    Sort() = default;
    Sort(std::shared_ptr<Sorted> owner, int32_t position) : owner_(std::move(owner)), position_(position) {}
    static const com::MemberTable<Sort>& Members();

    int32_t RecordNo() const;
    void setRecordNo(int32_t recordNo);

private:
    friend class Sorted;
    // Takes the entry's number as its own and no longer follows the entry.
    void Detach();

    std::shared_ptr<Sorted> owner_;
    int32_t position_ = 0;
    int32_t recordNo_ = 0;
};

using SortPtr = std::shared_ptr<Sort>;

// The selection as record numbers, entries 1 to Count. Kept as plain numbers: a selection may hold
// hundreds of thousands of records.
class Sorted : public com::Dispatchable<Sorted>, public std::enable_shared_from_this<Sorted> {
public:
    static const com::MemberTable<Sorted>& Members();

    SortPtr Add(int32_t recordNo);
    int16_t Clear();
    // 9 outside 1 to Count.
    SortPtr Item(const vb::Variant& indexKey);
    int32_t Count() const { return static_cast<int32_t>(numbers_.size()); }
    // Has no effect.
    void Remove(const vb::Variant&) {}

    // The record number of entry `position` (1-based); 9 outside 1 to Count.
    int32_t RecordNoAt(int32_t position) const;
    void setRecordNoAt(int32_t position, int32_t recordNo);
    void Assign(std::vector<int32_t> numbers);
    const std::vector<int32_t>& Numbers() const { return numbers_; }

private:
    SortPtr HandOut(int32_t position);
    void DetachHandedOut();

    std::vector<int32_t> numbers_;
    // The Sort objects handed out for entries, one per entry, so that two reads of an entry share it.
    std::unordered_map<int32_t, std::weak_ptr<Sort>> handedOut_;
};

}  // namespace jxaccess
