#include "scheduler/ColumnModels.h"

#include "platform/trace/Trace.h"

namespace sched {

namespace {

void FillCatalogue(ReportClass& model) {
    ReportItems& items = model.getReportItems();
    int32_t n = 0;
    for (std::string_view text : kColumnCatalogue) items.Add(++n, std::string(text), true);
}

}  // namespace

void ColumnModels::InitGrids() {
    objReport = std::make_shared<ReportClass>();
    objTaskGrid = std::make_shared<ReportClass>();
    trace::DebugPrint("JXScheduler Class", "InitGrids", "Start ");
    FillCatalogue(*objReport);
    FillCatalogue(*objTaskGrid);
    reportItemCount_ = objReport->getReportItems().Count();
}

}  // namespace sched
