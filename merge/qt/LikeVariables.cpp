/*
 * Finds source variables that share a name with a target variable's first item and are still free,
 * and either lists them or merges them. The source tree decides what is free, through IsFree,
 * while the names come from the shared MergeState. LoadCopyLikeVars serves one target variable and
 * leaves the adding to its caller; ApplytoMultiple goes through all of them and adds each match
 * with Add_Field.
 */
#include "merge/qt/LikeVariables.h"

#include "merge/MergeState.h"
#include "merge/XRef.h"
#include "merge/qt/MergeTrees.h"
#include "merge/qt/TargetOperations.h"
#include "platform/trace/Trace.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace jxmerge::qt {
namespace {

// The upper-cased name of the source variable that `item` names.
std::string ModelName(const std::string& item) {
    // For "2V5" this is the fifth field of source 2. Upper-casing both sides makes the name
    // comparison ignore case.
    return vb::UCase(Merge().Sources.Item(SourceNoOf(item))->Fields()->Item(XRefVariableNo(item))->Name());
}

// A bold node stands for a variable not yet used; an item without a node counts as not free.
bool IsFree(const jxqt::KeyedNodes& sources, const std::string& item) {
    const jxqt::KeyedNode* node = sources.Find(item);
    return node && node->Bold();
}

}  // namespace

std::vector<LikeVariable> LoadCopyLikeVars(const jxqt::KeyedNodes& sources, int32_t position) {
    MergeState& m = Merge();
    // The list needs at least one item, because Item(1) below throws on an empty one.
    const CountedList items = SplitXRef(m.TargetFields(position)->XRef());
    std::set<int16_t> used;
    // Sources that already feed this target variable are left out of the offer altogether.
    for (int k = 1; k <= items.count; ++k) used.insert(SourceNoOf(items.Item(k)));
    const std::string model = ModelName(items.Item(1));
    std::vector<LikeVariable> like;
    for (int32_t s = 1; s <= m.Sources.Count(); ++s) {
        if (used.count(static_cast<int16_t>(s))) continue;
        const auto fields = m.Sources.Item(s)->Fields();
        for (int32_t v = 1; v <= fields->Count(); ++v) {
            const std::string item = ItemKey(s, v);
            if (vb::UCase(fields->Item(v)->Name()) != model || !IsFree(sources, item)) continue;
            // The parent node's text supplies the alias, so "North" and "AGE" are shown as
            // "North_AGE".
            like.push_back({item, sources.Item(item).Parent()->Text() + "_" + fields->Item(v)->Name()});
        }
    }
    return like;
}

std::set<int16_t> ChosenSources(const std::string& entries) {
    std::set<int16_t> chosen;
    size_t start = 0;
    // An entry counts only when a bar closes it: "2|5|" gives 2 and 5, while "2|5" gives just 2.
    // Repeated entries fall together in the set.
    for (size_t bar = entries.find('|'); bar != std::string::npos; bar = entries.find('|', start)) {
        chosen.insert(static_cast<int16_t>(vb::Val(entries.substr(start, bar - start))));
        start = bar + 1;
    }
    return chosen;
}

void ApplytoMultiple(jxqt::KeyedNodes& sources, jxqt::KeyedNodes& target, const std::string& entries) {
    trace::DebugPrint("frmMultiple", "ApplytoMultiple", "Start");
    MergeState& m = Merge();
    const std::set<int16_t> chosen = ChosenSources(entries);
    for (int32_t i = 1; i <= m.TargetCount; ++i) {
        const std::string first = SplitXRef(m.TargetFields(i)->XRef()).Item(1);
        // Source number 0 means no source field stands behind the item, so ModelName would have
        // nothing to look up.
        if (SourceNoOf(first) == 0) continue;
        const std::string model = ModelName(first);
        for (int32_t a = 1; a <= m.Sources.Count(); ++a) {
            // Only the chosen set is asked here; unlike LoadCopyLikeVars, a source already in the
            // target's list is not passed over.
            if (!chosen.count(static_cast<int16_t>(a))) continue;
            const auto fields = m.Sources.Item(a)->Fields();
            for (int32_t b = 1; b <= fields->Count(); ++b) {
                const std::string item = ItemKey(a, b);
                // The node is looked up again before each add, so changes made to the tree by
                // earlier adds count.
                if (vb::UCase(fields->Item(b)->Name()) != model || !IsFree(sources, item)) continue;
                // The first item names the variable's node, or the first child of its "P" form.
                std::string targetKey = first;
                Add_Field(sources, target, item, targetKey);
            }
        }
    }
}

}  // namespace jxmerge::qt
