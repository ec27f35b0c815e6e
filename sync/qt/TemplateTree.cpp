/*
 * Fills a keyed tree with the *.jxt templates of a folder and their views, and tells which nodes
 * are views. LoadTemplateTree clears the nodes, adds the root and calls AddTemplate for each file
 * found, which points the one shared select object at that file. IsViewNode relies on the depth
 * built here.
 */
#include "sync/qt/TemplateTree.h"

#include <exception>

#include "engine/JXaccess.h"
#include "platform/fs/Path.h"
#include "select/JXselect.h"
#include "sync/SelectEngine.h"

namespace jxsync::qt {

namespace {
constexpr const char* kRootText = "Templates";
constexpr const char* kTemplatePattern = "*.jxt";
constexpr size_t kExtensionLength = 4;

void AddTemplate(jxqt::KeyedNodes& nodes, jxqt::KeyedNode& root, const std::string& folder,
                 const std::string& fileName) {
    // Declared outside the try so that the handler can tell whether the template's node was
    // already added.
    jxqt::KeyedNode* node = nullptr;
    try {
        jxselect::JXselect& select = jxsync::SharedSelect();
        // The name goes in without its extension: "plan.jxt" has 8 characters, less 4 leaves
        // "plan".
        select.setFilename(folder + fileName.substr(0, fileName.size() - kExtensionLength));
        select.Initialize(false);
        const auto access = select.JXaccess();
        node = &nodes.Add(&root, fileName, access->Title());
        for (const auto& view : *access->Views()) nodes.Add(node, "", view->Name());
    } catch (const std::exception&) {
        // A failure while reading the views would otherwise leave a template with only some of
        // them.
        if (node) nodes.Remove(*node);
    }
}
}  // namespace

bool FolderHoldsTemplates(const std::string& folder) {
    return !files::FindFiles(files::WithTrailingSeparator(folder) + kTemplatePattern).empty();
}

void LoadTemplateTree(jxqt::KeyedNodes& nodes, const std::string& folder) {
    nodes.Clear();
    const std::string withSeparator = files::WithTrailingSeparator(folder);
    jxqt::KeyedNode& root = nodes.Add(nullptr, kRootKey, kRootText);
    for (const std::string& fileName : files::FindFiles(withSeparator + kTemplatePattern))
        AddTemplate(nodes, root, withSeparator, fileName);
    root.setExpanded(true);
}

bool IsViewNode(const jxqt::KeyedNode* node) {
    // From a view the parents run template, root, null; a template node fails at the second test,
    // the root at the first.
    return node && node->Parent() && node->Parent()->Parent() && !node->Parent()->Parent()->Parent();
}

}  // namespace jxsync::qt
