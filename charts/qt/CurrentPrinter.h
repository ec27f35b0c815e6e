#pragma once
// The application's current printer as the charts' page clamp sees it: its printable width and
// height in its own pixels. Unset, a chart clamps to the device it prints on.
#include <optional>

#include "charts/surface/Geometry.h"

namespace jxcharts::qt {

void SetCurrentPrinterPage(std::optional<Size> page);
std::optional<Size> CurrentPrinterPage();

}  // namespace jxcharts::qt
