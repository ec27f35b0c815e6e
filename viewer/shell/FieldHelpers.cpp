/*
 * Answers the viewer's questions about a field, looking it up by index in the repository and
 * leaving the type and limit rules to the chart module. The header and width functions prepare the
 * log sheet's columns. GetColumnWidth checks the index itself, while the others rely on the
 * collection's own error.
 */
#include "viewer/shell/FieldHelpers.h"

#include <algorithm>

#include "charts/chart_module/Scale.h"
#include "platform/vb/Strings.h"
#include "repository/JxRepository.h"
#include "viewer/shell/RepositoryRefresh.h"
#include "viewer/shell/ViewerState.h"

namespace viewer {
namespace {

constexpr int32_t kMeasuredRecords = 201;

jxrep::jxDataFieldPtr FieldAt(jxrep::JxRepository& repository, int32_t index) {
    return repository.Fields()->Item(vb::Variant(static_cast<int32_t>(index)));
}

// A blank on both sides gives the cell a margin that grows with the font.
double Padded(const TextMeasure& measure, const std::string& text) {
    return measure(" " + text + " ");
}

}  // namespace

bool IsNumericField(jxrep::JxRepository& repository, int32_t index) {
    return jxcharts::IsNumericField(FieldAt(repository, index)->FieldType());
}

bool IsChartable(jxrep::JxRepository& repository, int32_t index) {
    const jxrep::jxDataFieldPtr field = FieldAt(repository, index);
    return jxcharts::IsChartable(field->FieldType(), field->Limits());
}

bool IsChartable(const ViewerState& viewer, int32_t index) {
    // The repository test comes first, so a bad index raises before the statistics are looked up.
    return IsChartable(*viewer.repository, index) && !StatisticsFailed(viewer, index);
}

std::string GetFieldHeader(jxrep::JxRepository& repository, int16_t index, int16_t rows) {
    const jxrep::jxDataFieldPtr field = FieldAt(repository, index);
    std::string header = field->FieldName();
    if (rows > 0) {
        // Counts the header lines the name makes so far. With rows = 3, "Temp" becomes "Temp_" and
        // then "Temp__", which splits into three parts. A name that already has exactly `rows`
        // parts still gets one "_", and one with more is left alone.
        auto parts = [&header] { return static_cast<int>(vb::Split(header, "_").size()); };
        if (parts() <= rows) {
            header += "_";
            while (parts() < rows) header += "_";
        }
    }
    if (field->FieldType() == jxrep::jxDateTime) header += field->FormatString();
    return header;
}

double GetColumnWidth(jxrep::JxRepository& repository, const TextMeasure& measure, const std::string& caption,
                      int32_t index) {
    // Fields count from 1; any other index yields width 0 instead of an error.
    if (index < 1 || index > repository.Fields()->Count()) return 0;
    double widest = 0;
    for (const std::string& line : vb::Split(caption, "\r\n"))
        widest = std::max(widest, Padded(measure, line));
    const int32_t last = repository.RecordCount();
    // Runs backwards from the newest record: 500 records measure 500 down to 300, 50 records all
    // of them. With no records the loop is skipped and the caption alone sets the width.
    for (int32_t record = last; record >= std::max(1, last - (kMeasuredRecords - 1)); --record)
        widest = std::max(widest, Padded(measure, repository.GetFormattedData(record, index)));
    return widest;
}

}  // namespace viewer
