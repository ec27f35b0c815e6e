#include "engine/NewApplication.h"

#include "engine/ApplicationSet.h"
#include "engine/FileSetExchange.h"
#include "engine/Leftovers.h"
#include "engine/RewriteLocks.h"
#include "platform/vb/Error.h"

namespace jxaccess {

void MakeApplication(const std::string& base, const char* prefix, const std::string& source,
                     const std::function<void(const std::string& stagedBase)>& write) {
    RefuseTemporarySetName(base, source);
    RewriteLocks locks;
    locks.Hold(base);
    if (!locks.Holds(base))
        throw vb::Error(vb::err::PathFileAccessError, source, base + ": the application cannot be written");
    // What a run that ended early left under that name went with the lock's taking.
    const std::string staged = FreeTemporarySet(base, prefix);
    try {
        write(staged);
        const ExchangeResult result =
            ExchangeFiles(PlanSetExchange(base, staged, MemberScope::RecordFiles), locks);
        if (!result.done) throw vb::Error(result.failure.number, source, result.failure.description);
    } catch (...) {
        // Unless an exchange that could not be undone still names them: the next open finishes it.
        if (!ExchangePending(base)) DeleteMembers(staged, MemberScope::RecordFiles);
        throw;
    }
}

}  // namespace jxaccess
