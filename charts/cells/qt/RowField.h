#pragma once
// The field index a list keeps as the row data of each of its grid rows.
#include <cstdint>

#include "platform/qt/grid/GridModel.h"

namespace jxcharts::qt {

// 0 for a row outside the grid or without a numeric row data.
int32_t RowFieldIndex(const jxgrid::GridModel& model, int row);

}  // namespace jxcharts::qt
