#pragma once
// The failure texts of the drawing steps that the histogram and its forecast variant share.
#include <string_view>

namespace jxcharts {

inline constexpr std::string_view kChartRectangleError = "An error occurred while setting chart rectangle.";
inline constexpr std::string_view kColorBandsSource = "Histogram.DrawColorBands";
inline constexpr std::string_view kColorBandsError = "An error occured while drawing histogram color bands.";
inline constexpr std::string_view kUserBarsError = "An error occurred while drawing user bars.";

}  // namespace jxcharts
