#pragma once
// What GetNextSummarized groups sorted records by: variables (1 and up) or one kind of time interval.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/EngineError.h"
#include "platform/com/MemberTable.h"
#include "platform/vb/Variant.h"

namespace jxaccess {

enum FieldNoType : int16_t {
    ByInterval = 0,
    BySecond = -1,
    ByMinute = -2,
    ByHour = -3,
    ByShift = -4,
    ByDay = -5,
    ByWeek = -6,
    ByMonth = -7,
    ByQuarter = -8,
    ByYear = -9,
    EnterFieldNo = 1,
};

class SummarizedField : public com::Dispatchable<SummarizedField> {
public:
    static const com::MemberTable<SummarizedField>& Members();

    int16_t FieldNo() const { return fieldNo_; }
    void setFieldNo(int16_t fieldNo) { fieldNo_ = fieldNo; }

private:
    int16_t fieldNo_ = 0;
};

using SummarizedFieldPtr = std::shared_ptr<SummarizedField>;

// 1-based in the order added, without keys.
class SummarizedFields : public com::Dispatchable<SummarizedFields> {
public:
    static const com::MemberTable<SummarizedFields>& Members();

    SummarizedFieldPtr Add(int16_t fieldNo);
    int16_t Clear();
    // A number is the place; 9 outside 1 to Count; any text is a key, which no member has (5).
    SummarizedFieldPtr Item(const vb::Variant& indexKey) const;
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    void Remove(const vb::Variant& indexKey);

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<SummarizedFieldPtr> items_;
};

}  // namespace jxaccess
