// A script's rewrite of the template of the application it has open (UpdateJXT).
#include "engine/ChangeLock.h"
#include "engine/EngineTrace.h"
#include "engine/JXaccess.h"
#include "engine/TextConventions.h"

namespace jxaccess {

void JXaccess::UpdateJXT() {
    Trace("UpdateJXT", Filename_);
    if (Filename_.empty()) return;
    EndAppendRun();
    const std::string name = Filename_;
    // An add in progress keeps its files open; a later wait for the lock compares with this template.
    const bool adding = HoldsWriteLock();
    {
        // Under the lock another writer's template either is in place and refused, or waits.
        const ChangeLock held(*this);
        RefuseRewrittenTemplate(RaisingAsEngine([&] { return ReadTextLines(PathOf(".jxt")); }));
        // The template goes to disk before anything is closed, so a failed write leaves both the
        // file and this object as they were.
        CreateFile(name);
        if (adding) {
            loadedTemplate_ = RaisingAsEngine([&] { return ReadTextLines(PathOf(".jxt")); });
            return;
        }
    }
    CloseDataFiles();
    CloseFile();
    Trace("UpdateJXT", "OpenMode=Update");
    openMode_ = FileUpdate;
    OpenFile(vb::Variant(name));
}

}  // namespace jxaccess
