#pragma once
// Which commands a pressed node of either tree offers, and the source variables a pressed target
// variable is made of. No widget is needed; the window enables its menu items and buttons from it.
#include <string>
#include <vector>

#include "platform/qt/KeyedNodes.h"

namespace jxmerge::qt {

struct SourceCommands {
    bool properties = false;  // also Remove Application, menu and button
    bool details = false;
};
SourceCommands PressedSource(const jxqt::KeyedNode* node);

struct TargetCommands {
    bool rename = false;
    bool details = false;
    bool copyLike = false;
    bool remove = false;
    bool up = false;
    bool down = false;
    // The source variables shown in red, the first of them scrolled into view.
    std::vector<std::string> redSources;
};
TargetCommands PressedTarget(const jxqt::KeyedNode* node);

// The Delete key's removal of the selected target node: a reference of a merged variable, else the
// whole variable.
void RemoveTargetNode(jxqt::KeyedNodes& sources, jxqt::KeyedNodes& target, const jxqt::KeyedNode& node);

}  // namespace jxmerge::qt
