#pragma once
// The record filter's conditions: each compares one field of the current record with a value, joined
// to the one before by AND or OR, optionally inside parentheses.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/MemberKinds.h"
#include "platform/com/MemberTable.h"
#include "platform/vb/Variant.h"

namespace jxaccess {

enum LogicAndOr : int16_t {
    Logic_NONE = 0,
    Logic_AND = 1,
    Logic_OR = 2,
};

// The members in slot order: kind, name, default.
#define JX_FILTER_DATA_MEMBERS(X) \
    X(IntegerKind, AndOr, 0)      \
    X(IntegerKind, FieldNo, 0)    \
    X(TextKind, Condition, "")    \
    X(TextKind, Value, "")        \
    X(TextKind, ParBeg, "")       \
    X(TextKind, ParEnd, "")

class FilterData : public com::Dispatchable<FilterData> {
public:
    static const com::MemberTable<FilterData>& Members();
    static std::span<const Property<FilterData>> Properties();

#define JX_FILTER_DATA_ACCESSORS(kind, name, init) \
    const kind::type& name() const {               \
        return name##_;                            \
    }                                              \
    void set##name(kind::type value) {             \
        name##_ = std::move(value);                \
    }
    JX_FILTER_DATA_MEMBERS(JX_FILTER_DATA_ACCESSORS)
#undef JX_FILTER_DATA_ACCESSORS

private:
#define JX_FILTER_DATA_STORAGE(kind, name, init) kind::type name##_ = init;
    JX_FILTER_DATA_MEMBERS(JX_FILTER_DATA_STORAGE)
#undef JX_FILTER_DATA_STORAGE
};

using FilterDataPtr = std::shared_ptr<FilterData>;

// 1-based in the order added, without keys.
class Filter : public com::Dispatchable<Filter> {
public:
    static const com::MemberTable<Filter>& Members();

    FilterDataPtr Add(int16_t andOr = Logic_NONE, const std::string& parBeg = "", int16_t fieldNo = 0,
                      const std::string& condition = "", const std::string& value = "",
                      const std::string& parEnd = "");
    int16_t Clear();
    // A number is the place; 9 outside 1 to Count; any text is a key, which no member has (5).
    FilterDataPtr Item(const vb::Variant& indexKey) const;
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    void Remove(const vb::Variant& indexKey);

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<FilterDataPtr> items_;
};

}  // namespace jxaccess
