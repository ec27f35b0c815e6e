/*
 * Computes the layout from top to bottom: the splitter is placed first, the grid frame fills the
 * space above it, and the button frame and the log frame follow below. The result depends on the
 * input alone, so it can be recomputed at each resize or splitter move.
 */
#include "sync/qt/MainLayout.h"

#include <cmath>

namespace jxsync::qt {

namespace {
constexpr double kFrameGap = 25;
constexpr double kButtonFrameHeight = 500;
constexpr double kButtonTop = 100;
constexpr int kButtonCount = 4;
}  // namespace

MainLayout ArrangeControls(const MainLayoutInput& in) {
    const double SW = in.clientWidth;
    const double SH = in.clientHeight;
    MainLayout out;
    out.imgSplit = {0, SH * in.splitRatio, SW, kSplitBarHeight};
    out.fraButtons = {0, out.imgSplit.Bottom() + kFrameGap, SW, kButtonFrameHeight};
    out.fraGrid = {0, 0, SW, out.imgSplit.top - kFrameGap};
    // With height 10000, ratio 0.65 and a status bar of 300, the bar ends at 6580, the buttons
    // span 6605 to 7105 and the log gets 2595.
    const double logRoom = SH - out.fraButtons.Bottom() - in.statusHeight;
    out.fraLog = {0, out.fraButtons.Bottom(), SW, logRoom > kMinLogHeight ? logRoom : kMinLogHeight};
    out.txtLog = {150, 250, out.fraLog.width - 300, out.fraLog.height - 400};
    out.grdRecords = {150, 200, out.fraGrid.width - 300, out.fraGrid.height - 350};

    // Whole twips, halves to even.
    const double gap =
        std::nearbyint((out.fraButtons.width - kButtonCount * in.buttonWidth) / (kButtonCount + 1));
    const TwipRect first{gap, kButtonTop, in.buttonWidth, in.buttonHeight};
    out.cmdSend = first;
    out.cmdRemove = {out.cmdSend.Right() + gap, kButtonTop, in.buttonWidth, in.buttonHeight};
    out.cmdReceive = {out.cmdRemove.Right() + gap, kButtonTop, in.buttonWidth, in.buttonHeight};
    out.cmdRefresh = {out.cmdReceive.Right() + gap, kButtonTop, in.buttonWidth, in.buttonHeight};
    return out;
}

}  // namespace jxsync::qt
