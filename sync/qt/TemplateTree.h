#pragma once
// The send window's tree of the templates of a folder and their views: the root "Templates", one
// node per template file keyed by its file name and showing the application's title, and below it
// one node per view.
#include <string>

#include "platform/qt/KeyedNodes.h"

namespace jxsync::qt {

inline constexpr const char* kRootKey = "ROOT";

bool FolderHoldsTemplates(const std::string& folder);
// Templates that cannot be opened are left out.
void LoadTemplateTree(jxqt::KeyedNodes& nodes, const std::string& folder);
// A node of the third level: a view of a template.
bool IsViewNode(const jxqt::KeyedNode* node);

}  // namespace jxsync::qt
