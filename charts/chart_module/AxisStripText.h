#pragma once
// The texts of the strip under a control chart: how they are drawn, and the text of the box
// that names the record under the cursor.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "charts/surface/DrawSurface.h"
#include "repository/JxRepository.h"

namespace jxcharts {

inline constexpr uint32_t kStripText = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
inline constexpr TextMargins kStripMargins{2, 2};

// "n/a" for a text that is empty after trimming spaces.
std::string OrNoText(const std::string& text);

// "Value: " and the record's value in the field, then, as they apply, ", Range: " and its range
// (RangeValues index 0 is record 1), ", Axis: " and the axis field's text, and " " and the first
// annotation field's text. Empty for a number that is no record.
std::string AxisBoxText(jxrep::JxRepository& repository, int32_t record, int32_t field, bool showRange,
                        const std::vector<double>& RangeValues, int32_t decimals);

}  // namespace jxcharts
