/*
 * Builds the source and target trees from the merge model and ties the two together through node
 * keys. A source is keyed "T2", its fifth variable "2V5", and a merged target variable "P" plus
 * its first reference. In the source tree, bold marks a variable that no target variable refers to
 * yet. LoadSourceTree therefore has to run before LoadTargetTree, which makes the referenced
 * source nodes plain as it goes. The reorder functions repair the keys once a source has left the
 * model, so that key numbers match model numbers again.
 */
#include "merge/qt/MergeTrees.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "merge/MergeModel.h"
#include "merge/MergeState.h"
#include "merge/XRef.h"
#include "merge/qt/WindowTrace.h"
#include "platform/ui/Ui.h"

namespace jxmerge::qt {
namespace {

constexpr const char* kLoadFailed =
    "JXmerge Failed Loading the Target List. This may be caused by a change done to the Source Application: ";

// Source 0 belongs to the built-in variable "0V0", which has no node in the source tree. An item
// whose node is not found is skipped.
void MakePlain(jxqt::KeyedNodes& sources, const std::string& item) {
    if (SourceNoOf(item) == 0) return;
    if (jxqt::KeyedNode* node = sources.Find(item)) node->setBold(false);
}

// With alias "B" and a fifth variable named "AGE", item "2V5" gives "B_AGE". The item must name an
// existing source, so "0V0" may not come here.
std::string ChildText(const std::string& item) {
    const MergeState& m = Merge();
    const AccessInfoPtr source = m.Sources.Item(SourceNoOf(item));
    return source->TemplateAlias + "_" + source->Fields()->Item(XRefVariableNo(item))->Name();
}

// The key of a variable node with its source number lowered by one, "P" kept.
std::string Lowered(const std::string& key) {
    const bool merged = !key.empty() && key.front() == 'P';
    return (merged ? "P" : "") + ItemKey(SourceNoOf(key) - 1, XRefVariableNo(key));
}

// Lowers the source number of every variable key above `removed`. The lowest numbers go first, so
// that a key never takes the place of one that has yet to move (a merged variable may list source 3
// before source 2).
void LowerVariableKeys(jxqt::KeyedNodes& nodes, int16_t removed) {
    // The nodes are collected before any key changes, so that the renaming can follow source
    // numbers and not tree order.
    std::vector<jxqt::KeyedNode*> moving;
    for (jxqt::KeyedNode* node : nodes.All()) {
        const std::string& key = node->Key();
        if (key != kRootKey && key.find('V') != std::string::npos && SourceNoOf(key) > removed)
            moving.push_back(node);
    }
    // With source 1 removed, "3V4" listed before "2V4" would become "2V4" while that key is still
    // in use; sorted, "2V4" turns into "1V4" first.
    std::stable_sort(moving.begin(), moving.end(), [](const jxqt::KeyedNode* a, const jxqt::KeyedNode* b) {
        return SourceNoOf(a->Key()) < SourceNoOf(b->Key());
    });
    for (jxqt::KeyedNode* node : moving) node->setKey(Lowered(node->Key()));
}

}  // namespace

std::string ItemKey(int32_t sourceNo, int32_t variableNo) {
    return std::to_string(sourceNo) + "V" + std::to_string(variableNo);
}

// WithoutNumberPrefix passes an empty name to get the bare "V3 - ", so a change of format here
// also changes what a label edit strips.
std::string TargetText(int32_t position, const std::string& name) {
    return "V" + std::to_string(position) + " - " + name;
}

bool LoadSourceTree(jxqt::KeyedNodes& sources) {
    WindowTrace("LoadSourceTree");
    const MergeState& m = Merge();
    // Declared outside the try block so that the message can name the file of the source being
    // read.
    std::string filename;
    try {
        sources.Clear();
        sources.Add(nullptr, kRootKey, kSourceRootText).setExpanded(true);
        jxqt::KeyedNode& root = sources.Item(kRootKey);
        for (int32_t a = 1; a <= m.Sources.Count(); ++a) {
            const AccessInfoPtr source = m.Sources.Item(a);
            filename = source->Filename;
            jxqt::KeyedNode& node = sources.Add(&root, "T" + std::to_string(a), source->TemplateAlias);
            // The tag holds the source number; AliasAccepted compares it, and ReorderTvSourcesPTRS
            // keeps it equal to the number in the key.
            node.setTag(a);
            node.setExpanded(true);
            node.setBold(true);
            const auto fields = source->Fields();
            for (int32_t f = 1; f <= fields->Count(); ++f) {
                jxqt::KeyedNode& variable = sources.Add(&node, ItemKey(a, f), fields->Item(f)->Name());
                variable.setExpanded(true);
                variable.setBold(true);
            }
        }
    } catch (const std::exception&) {
        ui::MsgBox(std::string(kLoadFailed) + "\r\n" + filename, ui::vbOKOnly, kProgramTitle);
        Reset_JXMERGE();
        return false;
    }
    return true;
}

void LoadTargetTree(jxqt::KeyedNodes& target, jxqt::KeyedNodes& sources) {
    WindowTrace("LoadTargetTree");
    MergeState& m = Merge();
    target.Clear();
    jxqt::KeyedNode& root = target.Add(nullptr, kRootKey, m.TargetTitle);
    root.setExpanded(true);
    // Variables are numbered from 1, so tag 0 marks the root as no position.
    root.setTag(0);
    // The flag is derived afresh from the cross-references, whatever it held before.
    m.IncludeSourceField = false;
    for (int32_t i = 1; i <= m.TargetCount; ++i) {
        const jxaccess::Field& field = *m.TargetFields(i);
        const CountedList items = SplitXRef(field.XRef());
        const std::string& first = items.Item(1);
        const bool merged = items.count >= 2;
        // A reference list "1V3,2V5" gives the node "P1V3" with children "1V3" and "2V5"; the "P"
        // keeps the parent's key apart from its first child's. A single "1V3" is the node's key
        // itself and gets no children.
        jxqt::KeyedNode& node = target.Add(&root, merged ? "P" + first : first, TargetText(i, field.Name()));
        if (!merged && first == "0V0") m.IncludeSourceField = true;
        MakePlain(sources, first);
        node.setTag(i);
        if (!merged) continue;
        for (int k = 1; k <= items.count; ++k) {
            const std::string& item = items.Item(k);
            // Children carry their parent's position as tag, so either node leads to the same
            // target variable.
            target.Add(&node, item, ChildText(item)).setTag(i);
            MakePlain(sources, item);
        }
    }
}

void ReorderTvSourcesPTRS(jxqt::KeyedNodes& sources, int16_t removed) {
    WindowTrace("ReorderTVSourcesPTRS");
    for (jxqt::KeyedNode* node : sources.All()) {
        const std::string& key = node->Key();
        // "ROOT" holds a "T" as well and must be left out by name, since std::stoi would throw on
        // "OOT".
        if (key == kRootKey || key.find('T') == std::string::npos) continue;
        const int32_t n = std::stoi(key.substr(1));
        if (n <= removed) continue;
        node->setKey("T" + std::to_string(n - 1));
        node->setTag(n - 1);
    }
    LowerVariableKeys(sources, removed);
}

void ReorderTVTargetPTRS(jxqt::KeyedNodes& target, int16_t removed) {
    WindowTrace("ReorderTVTargets");
    // Tags in this tree are target positions, not source numbers, so the keys alone change. The
    // cross-references in the model are not touched here.
    LowerVariableKeys(target, removed);
}

}  // namespace jxmerge::qt
