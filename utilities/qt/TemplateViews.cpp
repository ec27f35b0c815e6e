#include "utilities/qt/TemplateViews.h"

#include "engine/JXaccess.h"
#include "platform/fs/Path.h"
#include "platform/vb/Variant.h"

namespace jxutil::qt {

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
    return files::WithoutExtension(archive) + ".jxt";
}

}  // namespace jxutil::qt
