#pragma once
// The filter made ready for a scan: each condition's field, comparison and value are worked out once,
// so that testing a record reads its bytes and allocates nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/FieldLayout.h"
#include "engine/Fields.h"
#include "engine/Filter.h"
#include "engine/RecordText.h"

namespace jxaccess {

// One condition's place in the joining tables.
struct JoinEntry {
    bool result = false;
    int16_t join = Logic_NONE;
    bool opens = false;
    bool closes = false;
};

// How the conditions' results are joined: innermost parentheses first, AND before OR, each merged
// from the right. A join other than AND or OR merges nothing, so only what reaches entry 1 decides.
// The merges depend on the joins and parentheses only, so they are worked out once per filter.
struct JoinPlan {
    struct Merge {
        size_t into, from;
        bool isAnd;
    };
    std::vector<Merge> merges;
    size_t verdict = 0;  // the entry that holds the verdict at the end

    bool Apply(std::vector<bool>& results) const;
};
JoinPlan MakeJoinPlan(std::vector<JoinEntry> entries);
bool JoinResults(const std::vector<JoinEntry>& entries);

class RecordFilter {
public:
    // At most this many conditions fit the joining tables.
    static constexpr int kMaxConditions = 1000;

    RecordFilter(const Filter& filter, const FieldLayout& layout, const Fields& fields);

    // True for an empty filter. 9 for more than kMaxConditions conditions, or one on a variable that
    // does not exist.
    bool Passes(RecordBytes record);
    bool Empty() const { return conditions_.empty(); }

private:
    enum class Comparison { Equal, NotEqual, Greater, GreaterOrEqual, Less, LessOrEqual, Like, Unknown };

    struct Condition {
        int16_t join = Logic_NONE;
        bool opens = false, closes = false;
        const FieldLayoutEntry* field = nullptr;  // null with `stamp`, or for a variable that is none
        int fieldNo = 0;
        bool stamp = false;    // the date and time together
        bool numeric = false;  // numeric comparison
        Comparison comparison = Comparison::Unknown;
        std::string value;                             // V, upper-cased
        const FieldLayoutEntry* valueField = nullptr;  // V is this variable's text, per record
        int valueFieldNo = 0;
        double number = 0;  // y, when V is fixed
        std::string text;   // F of the record being tested
        std::string valueText;
    };

    bool Test(Condition& c, RecordBytes record);
    static bool Compare(Comparison comparison, int order);

    std::vector<Condition> conditions_;
    JoinPlan plan_;
    std::vector<bool> results_;
    bool missingField_ = false;  // a condition names a variable that does not exist
    const FieldLayoutEntry* date_ = nullptr;
    const FieldLayoutEntry* time_ = nullptr;
};

}  // namespace jxaccess
