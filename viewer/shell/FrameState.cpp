/*
 * Looks up parts of the window's state by key. Buttons and panels that are not found raise
 * std::out_of_range, while a menu array without items simply comes back empty.
 */
#include "viewer/shell/FrameState.h"

#include <stdexcept>

#include "platform/vb/Strings.h"

namespace viewer {

ToolbarButtonState& FrameState::Button(const std::string& key) {
    // Letter case is ignored here, unlike in Panel, which needs the exact key.
    for (ToolbarButtonState& button : buttons)
        if (vb::UCase(button.key) == vb::UCase(key)) return button;
    throw std::out_of_range("no toolbar button " + key);
}

PanelState& FrameState::Panel(const std::string& key) {
    for (PanelState& panel : panels)
        if (panel.key == key) return panel;
    throw std::out_of_range("no status panel " + key);
}

std::vector<MenuItem*> FrameState::MenuArray(const std::string& name) {
    std::vector<MenuItem*> items;
    for (int i = 0;; ++i) {
        // Stops at the first gap: items 0, 1 and 3 return only two. The pointers lead into the map
        // and hold until their item is erased.
        const auto it = menus.find(ArrayItem(name, i));
        if (it == menus.end()) return items;
        items.push_back(&it->second);
    }
}

std::string ArrayItem(const std::string& name, int index) {
    return name + "(" + std::to_string(index) + ")";
}

}  // namespace viewer
