#pragma once
// The names a target variable may take, by label edit in the target tree or by the Rename command.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/qt/KeyedNodes.h"

namespace jxmerge::qt {

// The text a label edit of `node` starts from: the title for the root, else the variable's name.
std::string LabelEditText(const jxqt::KeyedNode& node);
// The end of a label edit of `node` with the typed text: the root renames the title; any other node
// renames its variable unless another one has that name ignoring case (then the message, and true
// to cancel). `newText` becomes the label to show.
bool AfterTargetLabelEdit(const jxqt::KeyedNode& node, std::string& newText);

// The Rename command's refusals of `name` for variable `position`, in the order they are shown.
std::vector<std::string> RenameRefusals(int32_t position, const std::string& name);

}  // namespace jxmerge::qt
