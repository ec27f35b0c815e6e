#pragma once
// What each target slot takes from a record of one source: of the slot's cross-reference items,
// the last that names that source or the alias, since a later item overwrites an earlier one.
// Worked out once for a merge rather than for every record.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace jxmerge {

// The source and variable numbers of one cross-reference item.
struct ItemNumbers {
    int16_t source, variable;
};

struct SlotSource {
    enum class Kind { Alias, DateWithoutCentury, Variable };
    size_t slot = 0;
    Kind kind = Kind::Variable;
    int16_t variable = 0;
    // The source's field writes its numbers as the target's variable does: its texts are kept.
    bool keepsNumberText = false;
};
using SlotPlan = std::vector<SlotSource>;

// `items[k]` holds slot k's items in their order; the plan of source `source` (from 1), by slot.
SlotPlan PlanSlots(const std::vector<std::vector<ItemNumbers>>& items, int16_t source);

}  // namespace jxmerge
