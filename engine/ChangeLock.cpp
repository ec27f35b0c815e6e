#include "engine/ChangeLock.h"

#include "engine/EngineError.h"
#include "engine/JXaccess.h"
#include "engine/TextConventions.h"

namespace jxaccess {
namespace {

bool TemplateThere(const std::string& base) {
    return PathExists(base + ".jxt");
}

}  // namespace

vb::Error ApplicationGone(const std::string& base) {
    return vb::Error(vb::err::PathFileAccessError, std::string(kErrorSource),
                     base + ": the application was renamed or removed since it was opened: nothing written");
}

ChangeLock::ChangeLock(JXaccess& access) : access_(access) {
    const std::string base = access.Filename();
    // Looked for first, so that no lock is made for an application that is not there.
    if (!TemplateThere(base)) throw ApplicationGone(base);
    nested_ = access.HoldsWriteLock();
    try {
        own_ = access.LockForWriting();
        if (!own_) {
            other_.Hold(base);
            if (!other_.Opened(base)) {
                other_.ReleaseAll();
                if (!TemplateThere(base)) throw ApplicationGone(base);
                throw vb::Error(vb::err::PermissionDenied, std::string(kErrorSource),
                                base + ": the application cannot be written");
            }
        }
    } catch (const vb::Error&) {
        // Following files that went with a rename or a removal fails for a reason of its own.
        if (!TemplateThere(base)) throw ApplicationGone(base);
        throw;
    }
    // A rename or a removal holds the lock while it moves the files: under it, what is there stays.
    if (!TemplateThere(base)) {
        Release();
        throw ApplicationGone(base);
    }
}

ChangeLock::~ChangeLock() {
    Release();
}

void ChangeLock::Release() {
    if (own_) access_.UnlockForWriting();
    own_ = false;
    other_.ReleaseAll();
}

}  // namespace jxaccess
