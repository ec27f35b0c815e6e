#pragma once
// What the reports read alike from the repository and the executed view.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "repository/JxRepository.h"
#include "select/JXselect.h"

namespace jxreport {

// Numeric, average, range or calculated, with at least one limit that is set.
bool IsChartable(jxrep::jxDataField& field);
bool IsNumericType(jxrep::jxFieldTypes type);

jxrep::jxDataField& FieldAt(jxrep::JxRepository& rep, int32_t index);
jxrep::jxStatistics& StatisticsOf(jxrep::JxRepository& rep, int32_t field, int32_t selection);
jxrep::jxStatistic& StatisticOf(jxrep::JxRepository& rep, int32_t field, int32_t selection, int32_t code);
jxrep::jxTibSelection& RangeOf(jxrep::JxRepository& rep, int32_t index);
// Recalculated only when marked stale.
void RefreshStatistics(jxrep::JxRepository& rep, int32_t field, int32_t selection);
// The same for each field, of each selection in turn, as one call for those fields. A calculation
// that fails leaves those statistics stale and the others go on: the report leaves out a field
// whose statistics it shows could not be calculated (the refresh that met the failure first has
// named it).
void RefreshStatistics(jxrep::JxRepository& rep, const std::vector<int32_t>& fields,
                       std::initializer_list<int32_t> selections);
// Takes out of `fields` each field whose statistics of one of `selections` are still stale: after
// RefreshStatistics, those a report reads that could not be calculated.
void LeaveOutStale(jxrep::JxRepository& rep, std::vector<int32_t>& fields,
                   std::initializer_list<int32_t> selections);

// The view's selected report statistics, in its order.
struct ReportStatistic {
    int32_t code;
    std::string abbreviation;
};
std::vector<ReportStatistic> ReportStatisticList(jxrep::JxRepository& rep, jxselect::JXselect& select);

// "date time" of a repository row.
std::string RowDateTime(const jxrep::JxRepository& rep, int32_t row);
std::string ApplicationTitle(jxselect::JXselect& select);

}  // namespace jxreport
