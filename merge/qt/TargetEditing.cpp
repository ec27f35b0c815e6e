/*
 * Edits target variables by changing the model first and then bringing the nodes in line with it.
 * A move leaves both nodes where they are and exchanges what they stand for: definition, text,
 * key, expansion and children. A removal makes the released source variables bold again and, for a
 * whole variable, closes the gap in the positions. Reference children are rebuilt through
 * Add_Field, which extends the cross-reference at the same time. Keys are freed before another
 * node takes them, which dictates the order of many steps here.
 */
#include "merge/qt/TargetEditing.h"

#include <vector>

#include "merge/MergeState.h"
#include "merge/XRef.h"
#include "merge/qt/MergeTrees.h"
#include "merge/qt/TargetOperations.h"

namespace jxmerge::qt {
namespace {

void RemoveChildren(jxqt::KeyedNodes& tree, jxqt::KeyedNode& node) {
    while (!node.Children().empty()) tree.Remove(*node.Children().back());
}

// The reverse of MakePlain: the source variable is free to be used again.
void MakeBold(jxqt::KeyedNodes& sources, const std::string& item) {
    if (SourceNoOf(item) == 0) return;
    if (jxqt::KeyedNode* node = sources.Find(item)) node->setBold(true);
}

// Gives the variable at `position` its first item alone, then adds the others again, which makes
// the node's reference children anew.
void RebuildReferences(jxqt::KeyedNodes& sources, jxqt::KeyedNodes& target, int32_t position,
                       const std::string& nodeKey) {
    // "1V3,2V5,3V1" is cut to "1V3" and grows back one item at a time. The node's old children
    // must be gone by then, or their keys would be added twice. With a single item the loop does
    // not run.
    jxaccess::Field& field = *Merge().TargetFields(position);
    const CountedList items = SplitXRef(field.XRef());
    field.setXRef(items.Item(1));
    for (int k = 2; k <= items.count; ++k) {
        // A fresh copy for every call, since Add_Field may change the key it is given.
        std::string key = nodeKey;
        Add_Field(sources, target, items.Item(k), key);
    }
}

// The key is read again after its node has been removed, so it must not refer to a string inside
// that node.
void RemoveReference(jxqt::KeyedNodes& sources, jxqt::KeyedNodes& target, const std::string& key,
                     jxqt::KeyedNode& parent) {
    MergeState& m = Merge();
    const int32_t i = parent.Tag();
    jxaccess::Field& field = *m.TargetFields(i);
    const CountedList items = SplitXRef(field.XRef());
    // A merged variable takes its definition and its node key from its first reference. When that
    // one goes, the second takes over both.
    if (key == items.Item(1)) {
        const std::string& second = items.Item(2);
        CopyDefinition(*m.Sources.Item(SourceNoOf(second))->Fields()->Item(XRefVariableNo(second)), field);
        // The children go first, because one of them holds the key the parent may be given below.
        RemoveChildren(target, parent);
        MakeBold(sources, key);
        CountedList rest;
        // Slot 0 of the list is a blank, as items count from 1. Blank, A, B, C becomes A, B, C;
        // clearing slot 0 then leaves blank, B, C with a count of 2.
        rest.items.assign(items.items.begin() + 1, items.items.end());
        rest.items[0].clear();
        rest.count = static_cast<int16_t>(items.count - 1);
        field.setXRef(JoinXRef(rest));
        field.setName(Prefix(sources, SourceNoOf(second)) + field.Name());
        parent.setText(TargetText(i, field.Name()));
        if (rest.count >= 2) {
            parent.setKey("P" + second);
            RebuildReferences(sources, target, i, parent.Key());
        } else {
            // One reference is left, so the node becomes an ordinary variable without "P" and
            // children.
            parent.setKey(second);
        }
        return;
    }
    // Removing a later reference leaves name and definition alone: "1V3,2V5,3V1" without "2V5"
    // becomes "1V3,3V1".
    CountedList kept;
    kept.items.emplace_back();
    for (int k = 1; k <= items.count; ++k)
        if (items.Item(k) != key) kept.items.push_back(items.Item(k));
    kept.count = static_cast<int16_t>(kept.items.size() - 1);
    field.setXRef(JoinXRef(kept));
    target.Remove(target.Item(key));
    if (parent.Children().size() == 1) {
        // Copied before the last child is removed; the parent can take the key only after that.
        const std::string only = parent.Children().front()->Key();
        target.Remove(*parent.Children().front());
        parent.setKey(only);
    }
    MakeBold(sources, key);
    ResetSourceColours(sources);
}

void RemoveVariable(jxqt::KeyedNodes& sources, jxqt::KeyedNodes& target, const std::string& key) {
    MergeState& m = Merge();
    jxqt::KeyedNode& node = target.Item(key);
    const int32_t i = node.Tag();
    // The references are read while the position is still valid; ClosePosition later puts the next
    // variable's definition there.
    const CountedList items = SplitXRef(m.TargetFields(i)->XRef());
    if (key == "0V0") m.IncludeSourceField = false;
    for (int k = 1; k <= items.count; ++k) MakeBold(sources, items.Item(k));
    target.Remove(node);
    ResetSourceColours(sources);
    ClosePosition(target, i);
}

// The Field objects stay at their positions and their contents change places through a temporary.
void ExchangeDefinitions(int32_t a, int32_t b) {
    MergeState& m = Merge();
    jxaccess::Field temporary;
    CopyDefinition(*m.TargetFields(a), temporary);
    CopyDefinition(*m.TargetFields(b), *m.TargetFields(a));
    CopyDefinition(temporary, *m.TargetFields(b));
}

// The steps both moves share once the neighbour is known; `neighbourExpanded` is read by the caller.
void Exchange(jxqt::KeyedNodes& sources, jxqt::KeyedNodes& target, jxqt::KeyedNode& node,
              jxqt::KeyedNode& neighbour, bool nodeExpanded, bool neighbourExpanded) {
    MergeState& m = Merge();
    const int32_t a = node.Tag();
    const int32_t b = neighbour.Tag();
    const std::string nodeKey = node.Key();
    const std::string neighbourKey = neighbour.Key();
    // The definitions have already been exchanged, so each node shows the new variable at its
    // unchanged position.
    node.setText(TargetText(a, m.TargetFields(a)->Name()));
    node.setTag(a);
    neighbour.setText(TargetText(b, m.TargetFields(b)->Name()));
    neighbour.setTag(b);
    // "T" is a passing key that frees the node's own key for the neighbour, so the two never share
    // one.
    node.setKey("T");
    neighbour.setKey(nodeKey);
    node.setKey(neighbourKey);
    node.setExpanded(neighbourExpanded);
    neighbour.setExpanded(nodeExpanded);
    // The moved variable is now shown by the neighbour's node, so the selection follows it there.
    target.setSelectedItem(&neighbour);
    // Both keys must be final here, as Add_Field finds the nodes by them.
    RebuildReferences(sources, target, b, neighbour.Key());
    RebuildReferences(sources, target, a, node.Key());
}

void Move(jxqt::KeyedNodes& sources, jxqt::KeyedNodes& target, const std::string& key, bool down) {
    MergeState& m = Merge();
    m.Changed = true;
    jxqt::KeyedNode& node = target.Item(key);
    // The node must have a neighbour on that side; the up and down flags of PressedTarget ensure
    // this for the commands.
    jxqt::KeyedNode& neighbour = down ? *node.Next() : *node.Previous();
    ExchangeDefinitions(node.Tag(), down ? node.Tag() + 1 : node.Tag() - 1);
    const bool nodeExpanded = node.Expanded();
    const bool neighbourBefore = neighbour.Expanded();
    RemoveChildren(target, node);
    RemoveChildren(target, neighbour);
    // Moving down reads the neighbour once its children are gone; the tree keeps the state.
    const bool neighbourExpanded = down ? neighbour.Expanded() : neighbourBefore;
    Exchange(sources, target, node, neighbour, nodeExpanded, neighbourExpanded);
}

}  // namespace

void ClosePosition(jxqt::KeyedNodes& target, int32_t position) {
    MergeState& m = Merge();
    // Closing position 3 of 5 copies 4 to 3 and 5 to 4, then cuts the list to 4.
    for (int32_t j = position; j < m.TargetCount; ++j)
        CopyDefinition(*m.TargetFields(j + 1), *m.TargetFields(j));
    m.TargetFields.Resize(--m.TargetCount);
    for (jxqt::KeyedNode* node : target.All()) {
        // Children are renumbered along with their parent. The model has already closed up, so the
        // lowered tag finds the right name for the text.
        if (!node->Parent() || node->Tag() <= position) continue;
        node->setTag(node->Tag() - 1);
        if (!node->Parent()->Parent())
            node->setText(TargetText(node->Tag(), m.TargetFields(node->Tag())->Name()));
    }
}

void ResetSourceColours(jxqt::KeyedNodes& sources) {
    for (jxqt::KeyedNode* node : sources.All()) node->setForeColor(0);
}

void Remove_Field(jxqt::KeyedNodes& sources, jxqt::KeyedNodes& target, const std::string& key,
                  const std::string& parentKey) {
    TraceStart("Remove_Field");
    if (parentKey.empty())
        RemoveVariable(sources, target, key);
    else
        RemoveReference(sources, target, key, target.Item(parentKey));
}

void Move_Field_Down(jxqt::KeyedNodes& sources, jxqt::KeyedNodes& target, const std::string& key) {
    TraceStart("Move_Field_Down");
    Move(sources, target, key, true);
}

void Move_Field_Up(jxqt::KeyedNodes& sources, jxqt::KeyedNodes& target, const std::string& key) {
    TraceStart("Move_Field_Up");
    Move(sources, target, key, false);
}

}  // namespace jxmerge::qt
