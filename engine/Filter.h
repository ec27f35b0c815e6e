#pragma once
// The record filter's conditions: each compares one field of the current record with a value, joined
// to the one before by AND or OR, optionally inside parentheses.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/ScriptMembers.h"
#include "platform/com/MemberTable.h"
#include "platform/vb/Variant.h"

namespace jxaccess {

enum LogicAndOr : int16_t {
    Logic_NONE = 0,
    Logic_AND = 1,
    Logic_OR = 2,
};

// The members in slot order: type, name, default, options.
#define JX_FILTER_DATA_MEMBERS(X)   \
    X(int16_t, AndOr, 0, )          \
    X(int16_t, FieldNo, 0, )        \
    X(std::string, Condition, "", ) \
    X(std::string, Value, "", )     \
    X(std::string, ParBeg, "", )    \
    X(std::string, ParEnd, "", )

class FilterData : public com::Dispatchable<FilterData> {
public:
    static const com::MemberTable<FilterData>& Members();
    static const PropertyTable<FilterData>& Properties();

    using Self = FilterData;
    JX_PROPERTIES(JX_FILTER_DATA_MEMBERS)

private:
    JX_PROPERTY_FIELDS(JX_FILTER_DATA_MEMBERS)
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
