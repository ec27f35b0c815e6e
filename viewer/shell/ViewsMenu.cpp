/*
 * Builds the menu as a plain list, the fixed entries first and then one entry per view in
 * directory order.
 */
#include "viewer/shell/ViewsMenu.h"

#include "engine/JXaccess.h"
#include "engine/Views.h"

namespace viewer {

std::vector<ViewsMenuEntry> ViewsMenuEntries(jxaccess::JXaccess& access) {
    std::vector<ViewsMenuEntry> entries = {{"bmViewsMenu", "&Views Manager", ""},
                                           {"bmRefreshView", "&Refresh Current View", ""},
                                           {"bmDefaultView", "&Default View", ""},
                                           {"bmSep", "-", ""}};
    // Runs before the views are fetched, so the list reflects the directory as it is now.
    access.LoadViewsDirectory();
    const auto views = access.Views();
    for (int32_t i = 1; i <= views->Count(); ++i) {
        const std::string name = (*views)(i)->Name();
        const std::string number = std::to_string(i);
        // A second view named Night gives key "V2", text "&2 - Night" and tag "Night"; the tag
        // keeps the name free of the number.
        entries.push_back({"V" + number, "&" + number + " - " + name, name});
    }
    return entries;
}

}  // namespace viewer
