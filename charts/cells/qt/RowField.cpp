/*
 * Reads a field index from a grid row's data, with 0 standing for no such row or no number.
 */
#include "charts/cells/qt/RowField.h"

#include "platform/vb/Conversions.h"

namespace jxcharts::qt {

int32_t RowFieldIndex(const jxgrid::GridModel& model, int row) {
    if (row < 0 || row >= model.Rows()) return 0;
    const vb::Variant data = model.RowData(row);
    return !data.IsEmpty() && vb::IsNumeric(data) ? vb::CLng(data) : 0;
}

}  // namespace jxcharts::qt
