/*
 * Computes the main window's control positions from sizes alone, with no state kept between calls.
 * ResizeForm works from the splitter outwards: the source frame ends at its left edge, the target
 * frame starts at its right edge, and trees and buttons are then placed in coordinates of their
 * own frame.
 */
#include "merge/qt/MergeLayout.h"

#include <algorithm>
#include <cmath>

namespace jxmerge::qt {
namespace {

constexpr double kSplitWidth = 80;
constexpr double kBarGap = 75;
constexpr double kTreeLeft = 150, kTreeTop = 250;
constexpr double kButtonHeight = 315;
constexpr double kEdge = 1000;

// A tree fills its frame above the row of buttons.
TwipsRect TreeIn(const TwipsRect& frame, double orderLabelHeight) {
    // With a frame of 5000 by 6000 and a label height of 375, the tree is 4700 wide and 5225 high.
    // It ends at 5475, which leaves room for the buttons that start 50 below.
    return {kTreeLeft, kTreeTop, frame.width - 2 * kTreeLeft,
            frame.height - (kTreeTop + 150) - orderLabelHeight};
}

}  // namespace

MergeLayout ResizeForm(const LayoutInput& in) {
    MergeLayout out;
    // A ratio of 0 or 1 would push the splitter to the edge and leave a frame without room, so
    // both fall back to the middle.
    out.ratio = in.ratio == 0 || in.ratio == 1 ? 0.5 : in.ratio;
    // Only the reported window height is raised; the positions below still follow the inner height
    // passed in.
    out.windowHeight = std::max(in.windowHeight, kLeastWindowHeight);
    out.imgSplit = {in.innerWidth * out.ratio, in.toolbarHeight + kBarGap, kSplitWidth,
                    in.innerHeight - in.statusHeight - kBarGap - in.toolbarHeight};
    out.fraSource = {0, in.toolbarHeight, out.imgSplit.left,
                     in.innerHeight - in.statusHeight - in.toolbarHeight};
    const double w = std::round(in.removeCaptionWidth + 200);
    // The gap left of, between and right of the two buttons. A frame 5000 wide with w 1500 gives
    // 667, so the buttons start at 667 and 2834.
    const double g = std::round((out.fraSource.width - 2 * w) / 3);
    out.tvSources = TreeIn(out.fraSource, in.orderLabelHeight);
    const double buttonTop = out.tvSources.top + out.tvSources.height + 50;
    out.cmdAdd = {g, buttonTop, w, kButtonHeight};
    out.cmdRemove = {g + w + g, buttonTop, w, kButtonHeight};
    const double targetLeft = out.imgSplit.left + out.imgSplit.width;
    out.fraTarget = {targetLeft, out.fraSource.top, in.innerWidth - targetLeft, out.fraSource.height};
    out.tvTarget = TreeIn(out.fraTarget, in.orderLabelHeight);
    out.lblOrder = {(out.fraTarget.width - in.orderLabelWidth) / 2,
                    out.tvTarget.top + out.tvTarget.height + 50, in.orderLabelWidth, in.orderLabelHeight};
    // The order buttons sit inside the label with a margin of 30 on each side, hence 60 less in
    // height.
    const double orderHeight = in.orderLabelHeight - 60;
    out.cmdOrderDown = {out.lblOrder.left + 30, out.lblOrder.top + 30, in.orderUpWidth, orderHeight};
    out.cmdOrderUp = {out.lblOrder.left + in.orderLabelWidth - in.orderUpWidth - 30, out.cmdOrderDown.top,
                      in.orderUpWidth, orderHeight};
    return out;
}

double ClampSplitter(double left, double innerWidth) {
    // std::clamp needs a lower bound that is not above the upper one. At an inner width of 1500
    // the upper bound would be 500, so the inner max lifts it to 1000.
    return std::clamp(left, kEdge, std::max(kEdge, innerWidth - kEdge));
}

double CenteredOnScreen(double screen, double window) {
    // A difference of 3599 gives 1799; a window larger than the screen gives a negative position,
    // also cut toward zero.
    return std::trunc(std::round(screen - window) / 2);
}

}  // namespace jxmerge::qt
