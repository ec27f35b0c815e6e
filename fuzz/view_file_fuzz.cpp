// A view file (.v1) loaded by name through the selection object, as the viewer does.
#include "engine/JXaccess.h"
#include "engine/Views.h"
#include "fuzz/Application.h"
#include "fuzz/FuzzInput.h"
#include "platform/fs/File.h"
#include "select/JXselect.h"

namespace jxfuzz {
namespace {

constexpr const char* kView = "Fuzz";

// Kept to the end of the process: released during exit, it would outlive the view it belongs to.
jxselect::JXselect& Selection() {
    static std::shared_ptr<jxselect::JXselect>* const selection = [] {
        const std::string base = MakeApplication();
        {
            jxaccess::JXaccess a;
            a.OpenFile(vb::Variant(base));
            a.Views()->Add(kView, 1);
            a.SaveViewsDirectory();
            a.CloseFile();
        }
        auto s = jxselect::JXselect::Create();
        s->setFilename(base);
        s->Initialize(false);
        return new std::shared_ptr<jxselect::JXselect>(s);
    }();
    return **selection;
}

}  // namespace

std::vector<std::string> Seeds() {
    Selection().SaveView(kView);
    return {files::ReadAllBytes(InFolder("app.v1"))};
}

void Feed(std::string_view bytes) {
    Put("app.v1", bytes);
    Selection().LoadView(kView);
}

}  // namespace jxfuzz
