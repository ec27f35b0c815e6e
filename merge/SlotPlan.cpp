/*
 * Reduces the cross-reference items of each target slot to at most one SlotSource for a given
 * source, with Taken judging single items and PlanSlots letting the last match win.
 */
#include "merge/SlotPlan.h"

#include <optional>

namespace jxmerge {
namespace {

// What item `item` gives a record of source `source`, if anything.
std::optional<SlotSource> Taken(ItemNumbers item, int16_t source) {
    SlotSource taken;
    if (item.source == 0 && item.variable == 0) {
        taken.kind = SlotSource::Kind::Alias;
    } else if (item.source == source && item.variable == 1) {
        taken.kind = SlotSource::Kind::DateWithoutCentury;
    } else if (item.source == source && item.variable != 0) {
        taken.variable = item.variable;
    } else {
        return std::nullopt;
    }
    return taken;
}

}  // namespace

SlotPlan PlanSlots(const std::vector<std::vector<ItemNumbers>>& items, int16_t source) {
    SlotPlan plan;
    for (size_t k = 0; k < items.size(); ++k) {
        std::optional<SlotSource> last;
        for (const ItemNumbers item : items[k])
            if (std::optional<SlotSource> taken = Taken(item, source)) last = taken;
        // With items (0,0), (1,3), (2,4), source 1 gets variable 3 and source 3 the alias. Slots
        // without a match get no entry, so a plan's index is not its slot number.
        if (!last) continue;
        last->slot = k;
        plan.push_back(*last);
    }
    return plan;
}

}  // namespace jxmerge
