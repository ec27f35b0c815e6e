#pragma once
// The Report screen's build: the statistics brought up to date, then the report that fits the
// screen the user came from.
#include <cstdint>

namespace jxrep {
class JxRepository;
}
namespace jxselect {
class JXselect;
}

namespace viewer {

class MainFrame;

// The report control's four reports.
class ReportTarget {
public:
    virtual ~ReportTarget() = default;
    virtual void ShowReport(jxrep::JxRepository& JXrep, jxselect::JXselect& JXselect) = 0;
    virtual void ShowComparisonReport(jxrep::JxRepository& JXrep, jxselect::JXselect& JXselect,
                                      int32_t PrimaryField, int32_t PrimarySelection, int32_t SecondaryField,
                                      int32_t SecondarySelection) = 0;
    virtual void ShowSummaryReport(jxrep::JxRepository& JXrep, jxselect::JXselect& JXselect) = 0;
    virtual void ShowRelationshipReport(jxrep::JxRepository& JXrep, jxselect::JXselect& JXselect) = 0;
};

// Chooses by the key of the tab at the frame's tab tag. The caller keeps the window disabled
// meanwhile and enables it on every exit.
void InitReport(MainFrame& frame, ReportTarget& report);

}  // namespace viewer
