/*
 * Works out from a node's depth, key, tag and boldness which commands apply to it. The Pressed
 * functions change nothing and answer a null node with everything off. RemoveTargetNode translates
 * a node into the key pair that Remove_Field expects.
 */
#include "merge/qt/TargetCommands.h"

#include "merge/MergeState.h"
#include "merge/XRef.h"
#include "merge/qt/MergeTrees.h"
#include "merge/qt/TargetEditing.h"

namespace jxmerge::qt {
namespace {

bool IsTopLevel(const jxqt::KeyedNode& node) {
    return node.Parent() && !node.Parent()->Parent();
}

}  // namespace

SourceCommands PressedSource(const jxqt::KeyedNode* node) {
    SourceCommands commands;
    // A source variable already used in the target is plain and offers no command; neither does
    // the root.
    if (!node || !node->Parent() || !node->Bold()) return commands;
    if (node->Key().find('T') != std::string::npos)
        commands.properties = true;
    else
        commands.details = true;
    return commands;
}

TargetCommands PressedTarget(const jxqt::KeyedNode* node) {
    TargetCommands commands;
    if (!node) return commands;
    MergeState& m = Merge();
    if (!node->Parent()) {
        commands.rename = true;
        return commands;
    }
    commands.details = true;
    const bool topLevel = IsTopLevel(*node);
    const std::string& key = node->Key();
    if (topLevel) {
        commands.rename = true;
        // The built-in variable "0V0" has source number 0 and is excluded.
        commands.copyLike = SourceNoOf(key) != 0 && m.Sources.Count() > 1;
    }
    // The first FixedTargetCount variables can be neither removed nor moved.
    if (node->Tag() <= m.FixedTargetCount) return commands;
    commands.remove = true;
    // With two fixed variables, position 3 may not move up, as it would change places with a fixed
    // one; position 4 may.
    commands.up = topLevel && node->Tag() > m.FixedTargetCount + 1;
    commands.down = topLevel && node->Tag() < m.TargetCount;
    if (key.find('P') != std::string::npos) {
        const CountedList items = SplitXRef(m.TargetFields(node->Tag())->XRef());
        for (int k = 1; k <= items.count; ++k) commands.redSources.push_back(items.Item(k));
    } else if (SourceNoOf(key) != 0) {
        // A single variable or a child of a merged one marks just its own source variable.
        commands.redSources.push_back(key);
    }
    return commands;
}

void RemoveTargetNode(jxqt::KeyedNodes& sources, jxqt::KeyedNodes& target, const jxqt::KeyedNode& node) {
    // Copied because the node is destroyed during the removal.
    const std::string key = node.Key();
    if (node.Parent() && node.Parent()->Key() != kRootKey)
        Remove_Field(sources, target, key, node.Parent()->Key());
    else
        Remove_Field(sources, target, key, "");
}

}  // namespace jxmerge::qt
