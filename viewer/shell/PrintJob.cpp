/*
 * Supplies the texts for a printout: a document name from the open application, view and time, and
 * a heading by screen.
 */
#include "viewer/shell/PrintJob.h"

#include "platform/vb/DateTime.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"
#include "viewer/shell/ViewerState.h"

namespace viewer {

std::string PrintDocumentName(const ViewerState& viewer) {
    std::string name = viewer.repository ? viewer.repository->Title() : std::string();
    const std::string view = viewer.select ? viewer.select->CurrentViewName() : std::string();
    // The dash appears only with a named view: title "Mill" and view "Shift" give "Mill - Shift",
    // then three blanks and the date.
    if (!view.empty()) name += " - " + view;
    return name + "   " + vb::DateToString(vb::Now());
}

std::string ScreenHeading(int32_t screen) {
    switch (screen) {
        case jxselect::scrPrioritize: return "Jexline Prioritize Chart";
        case jxselect::scrControl: return "Jexline Control Chart";
        case jxselect::scrRelate: return "Jexline Relationship Chart";
        case jxselect::scrCompare: return "Jexline Comparison Chart";
        case jxselect::scrSummary: return "Jexline Summary Chart";
        case jxselect::scrTrieto: return "Jexline Trieto Chart";
        // Other screens get an empty heading.
        default: return {};
    }
}

}  // namespace viewer
