#pragma once
// The Views button's menu: four fixed entries, then the application's saved views.
#include <string>
#include <vector>

namespace jxaccess {
class JXaccess;
}

namespace viewer {

struct ViewsMenuEntry {
    std::string key;
    // "-" for a separator.
    std::string text;
    // The view's name for a view entry.
    std::string tag;
};

// Reads the views directory again first.
std::vector<ViewsMenuEntry> ViewsMenuEntries(jxaccess::JXaccess& access);

}  // namespace viewer
