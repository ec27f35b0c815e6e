#pragma once
// The widths of a field's band labels and band values, which decide a chart's right margin.
#include <cstdint>

#include "charts/surface/DrawSurface.h"
#include "repository/JxRepository.h"

namespace jxcharts {

// The widest label, each measured with a blank on either side; 0 without a repository or for a
// field index outside the fields.
float GetBandLabelWidth(const DrawSurface& dc, const jxrep::JxRepositoryPtr& Repository, int32_t FieldIndex,
                        bool ShowRangeChart);
// The same for the limit values, formatted with one decimal more than the field. Brings stale
// statistics of the selection up to date first.
float GetBandValueWidth(const DrawSurface& dc, const jxrep::JxRepositoryPtr& Repository, int32_t FieldIndex,
                        bool ShowRangeChart);

}  // namespace jxcharts
