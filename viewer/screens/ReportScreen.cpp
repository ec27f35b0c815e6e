/*
 * Brings the working statistics up to date, then turns the frame's tab tag into a tab key, the key
 * into a report kind and the kind into one call on the report target.
 */
#include "viewer/screens/ReportScreen.h"

#include <string>

#include "platform/vb/Conversions.h"
#include "repository/JxRepository.h"
#include "viewer/screens/RecordRanges.h"
#include "viewer/screens/ReportChoice.h"
#include "viewer/shell/MainFrame.h"
#include "viewer/shell/ViewerState.h"

namespace viewer {
namespace {

std::string TabKeyAt(const FrameState& state, const std::string& tag) {
    const int index = static_cast<int>(vb::Val(tag));
    // Tags count from 1 and the vector from 0, so tag "2" reads tabs[1]. A tag of 0 or past the
    // last tab gives an empty key, which ReportKindForTab answers with the statistics report.
    if (index < 1 || index > static_cast<int>(state.tabs.size())) return {};
    return state.tabs[static_cast<size_t>(index - 1)].key;
}

}  // namespace

void InitReport(MainFrame& frame, ReportTarget& report) {
    const ViewerState& viewer = frame.viewer;
    jxrep::JxRepository& repository = *viewer.repository;
    jxselect::JXselect& select = *viewer.select;
    RecalculateStaleWorkingStatistics(repository);
    switch (ReportKindForTab(TabKeyAt(frame.state, frame.state.tabTag))) {
        case ReportKind::Relationship: report.ShowRelationshipReport(repository, select); break;
        case ReportKind::Comparison:
            report.ShowComparisonReport(repository, select, viewer.currentField, kFirstRange,
                                        viewer.compareField, kSecondRange);
            break;
        case ReportKind::Summary: report.ShowSummaryReport(repository, select); break;
        case ReportKind::Statistics: report.ShowReport(repository, select); break;
    }
}

}  // namespace viewer
