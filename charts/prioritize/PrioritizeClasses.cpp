/*
 * Registers a factory for each of the two collections under its program id.
 */
#include "charts/prioritize/PrioritizeClasses.h"

#include "charts/prioritize/PrioritizeColumns.h"
#include "charts/prioritize/PrioritizeItems.h"
#include "platform/com/ClassFactory.h"

namespace jxcharts {

void RegisterPrioritizeClasses() {
    // Initialising the static runs the registration once, even when threads call at the same time.
    static const bool registered = [] {
        com::RegisterClass(kPrioritizeItemsProgId, [] { return std::make_shared<PrioritizeItems>(); });
        com::RegisterClass(kPrioritizeColumnsProgId, [] { return std::make_shared<PrioritizeColumns>(); });
        return true;
    }();
    (void)registered;
}

}  // namespace jxcharts
