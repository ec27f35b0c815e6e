#include "utilities/window/TemplateViews.h"

#include "engine/JXaccess.h"
#include "platform/vb/Variant.h"

namespace jxutil {

TemplateViews LoadViewList(const std::string& templateName) {
    TemplateViews found;
    jxaccess::JXaccess access;
    access.setOpenMode(jxaccess::FileReadOnly);
    access.OpenFile(vb::Variant(templateName));
    found.valid = access.FileExists();
    if (found.valid) found.baseName = access.Filename();
    access.LoadViewsDirectory();
    const auto views = access.Views();
    for (int32_t i = 1; i <= views->Count(); ++i) found.views.push_back(views->Item(vb::Variant(i))->Name());
    access.CloseFile();
    return found;
}

std::string ArchiveWithExtension(const std::string& archive) {
    const size_t component = archive.find_last_of("\\/");
    const size_t start = component == std::string::npos ? 0 : component + 1;
    const size_t dot = archive.rfind('.');
    if (dot == std::string::npos || dot < start) return archive + ".jxt";
    return archive.substr(0, dot + 1) + "jxt";
}

}  // namespace jxutil
