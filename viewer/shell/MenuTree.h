#pragma once
// The main window's menus as designed: every item with its parent, in menu order.
#include <map>
#include <string>
#include <vector>

#include "viewer/shell/FrameState.h"

namespace viewer {

struct MenuNode {
    std::string name;
    // "" for the menu bar's menus and the record popup.
    std::string parent;
    MenuItem item;
    bool separator = false;
};

const std::vector<MenuNode>& MenuTree();
// The items by name at design time, before the window loads.
std::map<std::string, MenuItem> DesignedMenus();

}  // namespace viewer
