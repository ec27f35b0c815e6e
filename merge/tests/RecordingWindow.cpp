/*
 * Records a field removal and applies it to the merge's targets, as a whole slot or as one item of
 * a slot's cross reference. Slots are searched from 3, after the date and time, and the first
 * match ends the search.
 */
#include "merge/XRef.h"
#include "merge/tests/MergeFixture.h"

namespace jxmerge::testing {

void RecordingWindow::Remove_Field(const std::string& item, const std::string& parentKey) {
    calls.push_back("Remove_Field " + item + " " + parentKey);
    MergeState& m = Merge();
    for (int32_t i = 3; i <= m.TargetCount; ++i) {
        jxaccess::Field& f = *m.TargetFields(i);
        const CountedList items = SplitXRef(f.XRef());
        if (parentKey.empty()) {
            if (f.XRef() != item) continue;
            for (int32_t j = i; j < m.TargetCount; ++j) m.TargetFields(j) = m.TargetFields(j + 1);
            m.TargetFields.Resize(--m.TargetCount);
            return;
        }
        if ("P" + items.Item(1) != parentKey) continue;
        // Items count from 1, so entry 0 is a filler. Removing 2V3 under P1V3 turns "1V3,2V3" into
        // "1V3".
        CountedList kept;
        kept.items.emplace_back();
        for (int k = 1; k <= items.count; ++k)
            if (items.Item(k) != item) kept.items.push_back(items.Item(k));
        kept.count = static_cast<int16_t>(kept.items.size() - 1);
        f.setXRef(JoinXRef(kept));
        return;
    }
}

}  // namespace jxmerge::testing
