#include "viewer/screens/ReportChoice.h"

#include "charts/chart_module/Scale.h"
#include "platform/vb/Strings.h"
#include "repository/JxRepository.h"

namespace viewer {

ReportKind ReportKindForTab(std::string_view tabKey) {
    const std::string key = vb::UCase(tabKey);
    if (key == "RELATE") return ReportKind::Relationship;
    if (key == "COMPARE") return ReportKind::Comparison;
    if (key == "SUMMARY") return ReportKind::Summary;
    return ReportKind::Statistics;
}

void RecalculateStaleWorkingStatistics(jxrep::JxRepository& repository) {
    for (const jxrep::jxDataFieldPtr& field : *repository.Fields()) {
        if (!jxrep::IsNumericFieldType(field->FieldType())) continue;
        // A field whose statistics cannot be calculated stays stale: the report leaves it out.
        jxcharts::CalculateStaleStatistics(repository, field->Index(), 2);
    }
}

}  // namespace viewer
