#pragma once
// What the export and move wizards read from the application a template box names, each time the
// box changes: whether it exists, its path without extension and its views.
#include <string>
#include <vector>

namespace jxutil::qt {

struct TemplateViews {
    bool valid = false;
    std::string baseName;  // empty when not valid
    std::vector<std::string> views;
};

// Opens the template read-only and closes it again.
TemplateViews LoadViewList(const std::string& templateName);

// The archive name with the extension "jxt": the last path component's extension replaced, or
// ".jxt" appended when it has none.
std::string ArchiveWithExtension(const std::string& archive);

}  // namespace jxutil::qt
