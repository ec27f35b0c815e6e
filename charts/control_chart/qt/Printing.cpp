// The chart on another device: a printer page laid out in the printer's pixels, or a recording
// at the control's size played into any rectangle.
#include "charts/control_chart/qt/ControlChart.h"

namespace jxcharts::qt {

namespace {
// Width and Height are extents; the area keeps its fractional printer pixels.
constexpr PagePrintLayout kPageLayout{false, false, true};
}  // namespace

Picture ControlChart::RecordPicture() {
    return printer_.Record(false, [this] { Refresh(); });
}

void ControlChart::PrintControl2(DrawSurface& DestHDC, int32_t Left, int32_t Top, int32_t Width,
                                 int32_t Height) {
    printer_.PlayRecorded(DestHDC, Left, Top, Width, Height, false, [this] { Refresh(); });
}

void ControlChart::PrintControl(DrawSurface& hDC, int32_t Left, int32_t Top, int32_t Width, int32_t Height) {
    printer_.PrintOnPage(hDC, Left, Top, Width, Height, kPageLayout, [this] { Refresh(); });
}

}  // namespace jxcharts::qt
