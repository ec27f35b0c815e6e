/*
 * Holds one table that pairs each library's registration function with the program ids it answers
 * for, and serves both public calls from it. RegisterCatalogue runs the functions and
 * CatalogueProgIds joins the ids, both in table order. Nothing here checks one half of a row
 * against the other, so a class added to a library also needs its id in that library's row.
 */
#include "catalogue/ClassCatalogue.h"

#include "charts/hiway/HiwayItems.h"
#include "charts/prioritize/PrioritizeClasses.h"
#include "charts/statbox/PanelClasses.h"
#include "charts/statbox/StatColumns.h"
#include "controls/update/PopupClass.h"
#include "engine/JXaccess.h"
#include "liveserver/jxCOMsrvClass.h"
#include "logview/JXLogInfoClass.h"
#include "mathtables/JXMathClass.h"
#include "repository/ObjectModel.h"
#include "select/InputDialog.h"
#include "select/JXselect.h"
#include "select/RecentFilters.h"
#include "text/jxText.h"
#include "tool/CoreRegistration.h"

namespace jxcatalogue {
namespace {

// A library's registration and the program ids it registers. Each library keeps the factories of
// its classes; the catalogue only names them.
struct Library {
    // A plain function pointer: a row can name a free function without arguments, but not a lambda
    // that captures.
    void (*registerClasses)();
    std::vector<std::string> progIds;
};

// The prefix and the name are joined with nothing between them, so the prefix must bring its own
// dot for "JxRep.JxRepository" to come out.
std::vector<std::string> RepositoryProgIds() {
    std::vector<std::string> ids;
    for (const char* name :
         {"JxRepository", "jxDataFields", "jxChartLimits", "jxRules", "jxStatistics", "jxSelections",
          "jxStatProps", "jxLimitProps", "jxTibSelections", "jxChartColors"})
        ids.push_back(std::string(jxrep::ProgIdPrefix) + name);
    return ids;
}

// The table is built on the first call and then kept until the program ends, so the returned
// reference stays valid and later calls cost nothing.
const std::vector<Library>& Libraries() {
    static const std::vector<Library> libraries = {
        {jxaccess::RegisterClasses, {std::string(jxaccess::kProgId)}},
        {jxmath::RegisterJXMathClass, {jxmath::kProgId}},
        {jxrep::RegisterJxRepClasses, RepositoryProgIds()},
        {jxselect::RegisterJXselect,
         {jxselect::kProgId, jxselect::kInputDialogProgId, jxselect::kRecentFiltersProgId}},
        {jxcom::RegisterLiveServerClass, {jxcom::kProgId}},
        {jxcharts::RegisterPrioritizeClasses,
         {jxcharts::kPrioritizeItemsProgId, jxcharts::kPrioritizeColumnsProgId}},
        {jxcharts::RegisterPanelClasses,
         {std::string(jxcharts::kStatColumnsProgId), std::string(jxcharts::kHiwayItemsProgId)}},
        {jxupdate::popuplookup::RegisterPopupClass, {jxupdate::popuplookup::kProgId}},
        {jxlogview::RegisterJXLogViewClasses, {jxlogview::kProgId}},
        {jxtext::RegisterjxTextClasses,
         {jxtext::kjxTextProgId, jxtext::kWordsProgId, jxtext::kKeyWordsProgId}},
        {jxtool::RegisterCoreClasses, jxtool::CoreClassProgIds()},
    };
    return libraries;
}

}  // namespace

std::vector<std::string> CatalogueProgIds() {
    std::vector<std::string> ids;
    for (const Library& library : Libraries())
        ids.insert(ids.end(), library.progIds.begin(), library.progIds.end());
    return ids;
}

void RegisterCatalogue() {
    for (const Library& library : Libraries()) library.registerClasses();
}

}  // namespace jxcatalogue
