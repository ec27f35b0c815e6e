#pragma once
// How a chart control prints: its drawing pass run once more on another device. Directly onto a
// printer page, laid out anew in the page's pixels; or recorded at the control's own size, as a
// metafile keeps it, and played stretched into a rectangle. The control's printing flag and drawing
// target are switched for the pass and come back on every exit, errors included, with the pixel
// scale.
#include <functional>

#include "charts/qt/ChartWidget.h"
#include "charts/surface/Picture.h"

namespace jxcharts::qt {

// What differs between the controls when they print onto a page.
struct PagePrintLayout {
    // Width and Height name the area's right and bottom edges; else they are extents from Left and Top.
    bool sizesAreEdges = false;
    // The area's corners are rounded to whole printer pixels before the pass.
    bool roundArea = false;
    // A black frame of the control's on-screen size, scaled, after the pass.
    bool frame = true;
};

class ChartPrinting {
public:
    using Pass = std::function<void()>;

    ChartPrinting(ChartWidget& control, bool& printing, DrawSurface*& drawDC)
        : control_(control), printing_(printing), drawDC_(drawDC) {}

    // Left, Top, Width and Height in the control's pixels; 0 for Width or Height takes the
    // control's size.
    void PrintOnPage(DrawSurface& hDC, int32_t Left, int32_t Top, int32_t Width, int32_t Height,
                     const PagePrintLayout& layout, const Pass& pass);
    // The chart at the control's size on its background, in the control's font; setBackgroundColor
    // also gives the recording the control's background colour for opaque text.
    Picture Record(bool setBackgroundColor, const Pass& pass);
    // Records and plays the recording into (Left, Top)-(Left + Width, Top + Height) of the target,
    // in its own units; an empty rectangle draws nothing.
    void PlayRecorded(DrawSurface& DestHDC, int32_t Left, int32_t Top, int32_t Width, int32_t Height,
                      bool setBackgroundColor, const Pass& pass);

private:
    friend class PrintingPass;
    ChartWidget& control_;
    bool& printing_;
    DrawSurface*& drawDC_;
};

}  // namespace jxcharts::qt
