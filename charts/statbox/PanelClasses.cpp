/*
 * Ties two program ids to factories, each call of which builds a new shared object, once
 * RegisterPanelClasses has run.
 */
#include "charts/statbox/PanelClasses.h"

#include "charts/hiway/HiwayItems.h"
#include "charts/statbox/StatColumns.h"
#include "platform/com/ClassFactory.h"

namespace jxcharts {

void RegisterPanelClasses() {
    com::RegisterClass(kStatColumnsProgId, [] { return std::make_shared<StatColumns>(); });
    com::RegisterClass(kHiwayItemsProgId, [] { return std::make_shared<HiwayItems>(); });
}

}  // namespace jxcharts
