#pragma once
// Removing target variables or one of their references, and moving a target variable one place,
// keeping the model, the cross-references and both trees in step. No widget is needed; the window
// updates its commands afterwards.
#include <cstdint>
#include <string>

#include "platform/qt/KeyedNodes.h"

namespace jxmerge::qt {

// Removes the reference `key` from the merged variable whose node is `parentKey`, or the whole
// target variable of node `key` when `parentKey` is empty. A removed Source variable clears
// IncludeSourceField.
void Remove_Field(jxqt::KeyedNodes& sources, jxqt::KeyedNodes& target, const std::string& key,
                  const std::string& parentKey);
// Exchange the variable of node `key` with the next or the previous one; the moved variable's node
// becomes the selected one. Both mark the merge as changed.
void Move_Field_Down(jxqt::KeyedNodes& sources, jxqt::KeyedNodes& target, const std::string& key);
void Move_Field_Up(jxqt::KeyedNodes& sources, jxqt::KeyedNodes& target, const std::string& key);

// After the node of the variable at `position` left the tree: the later variables move down one
// place, their nodes renumbered (a merged variable's children keep their texts).
void ClosePosition(jxqt::KeyedNodes& target, int32_t position);
// Every source node black again.
void ResetSourceColours(jxqt::KeyedNodes& sources);

}  // namespace jxmerge::qt
