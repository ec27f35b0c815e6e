#pragma once
// The public enumerations of the prioritize list and its classes.
#include <cstdint>

namespace jxcharts {

enum PrioritizeColumnAlignmentConstants : int32_t { PCA_LEFT = 0, PCA_RIGHT = 1, PCA_CENTER = 2 };

// How a statistic column's cells are drawn: text only, bar with label, rule symbols.
enum PrioritizeColumnTypeConstants : int32_t { PCT_NONE = 1, PCT_PARETO = 2, PCT_SUMMARY = 3 };

enum jxPrioritizeLabelType : int32_t { PLT_VALUE = 0, PLT_PERCENT = 1 };

// Numbered as the lists take them: Prioritize's 1 lists the largest value first.
enum JXSortOrderConstants : int32_t { JXSort_Descending = 0, JXSort_Ascending = 1 };

// Which attribute of the variables the host's filter compares.
enum JXFilterParams : int32_t { Filter_VariableName = 0, Filter_Category = 1, Filter_Units = 2 };

}  // namespace jxcharts
