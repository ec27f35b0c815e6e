/*
 * Computes the main window's rectangles from top to bottom, each from those already placed, and
 * limits where the splitter may be dropped.
 */
#include "scheduler/MainLayout.h"

namespace sched {

namespace {

// A negative top is refused as well as a negative size.
void Place(TwipRect& target, const TwipRect& wanted) {
    if (wanted.width >= 0 && wanted.height >= 0 && wanted.top >= 0) target = wanted;
}

}  // namespace

MainLayout Arrange_Controls(const MainLayout& previous, double W, double H, double Splitpercent,
                            double statusBarHeight) {
    MainLayout layout = previous;
    Place(layout.imgSplit, {0, H * Splitpercent, W, kSplitHeight});
    // Read back from the layout, so a refused placement hands its previous rectangle on. With H
    // 6000 and Splitpercent 0.5 the split is at 3000, the log heading at 3080 and the log grid at
    // 3460.
    const TwipRect& split = layout.imgSplit;
    Place(layout.lblLog, {0, split.top + split.height + 5, W, kHeadingHeight});
    Place(layout.lblStatus, {0, 0, W, kHeadingHeight});
    const TwipRect& status = layout.lblStatus;
    Place(layout.grdTasks, {0, status.top + status.height + 5, W, split.top - status.height});
    const TwipRect& log = layout.lblLog;
    const double logTop = log.top + log.height + 5;
    Place(layout.grdLog, {0, logTop, W, H - logTop - statusBarHeight});
    return layout;
}

double SplitterReleaseTop(double shadowTop, double H) {
    double top = shadowTop;
    if (top < kSplitMargin) top = kSplitMargin;
    // The lower limit is applied last and wins in a small window: with H 1500 the result is 500.
    if (top > H - kSplitMargin) top = H - kSplitMargin;
    return top;
}

bool ResizeArranges(double width, double height) {
    return width >= 500 && height >= 3000;
}

}  // namespace sched
