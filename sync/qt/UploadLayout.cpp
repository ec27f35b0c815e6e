/*
 * Computes the send window's rectangles from its inner size and the splitter's fraction of the
 * width.
 */
#include "sync/qt/UploadLayout.h"

namespace jxsync::qt {

namespace {
constexpr double kSplitWidth = 80;
constexpr double kButtonWidth = 2400;
constexpr double kButtonHeight = 315;
}  // namespace

UploadLayout LayoutUploadWindow(double innerWidth, double innerHeight, double splitPosition) {
    UploadLayout out;
    // Width 6000 at 0.5 puts the bar at 3000 to 3080 and leaves 2920 for tvTemplates.
    out.imgSplit = {innerWidth * splitPosition, 0, kSplitWidth, innerHeight - 315};
    out.FolderTree = {0, 0, out.imgSplit.left, innerHeight - 415};
    const double treeLeft = out.imgSplit.Right();
    out.tvTemplates = {treeLeft, 0, innerWidth - treeLeft, out.FolderTree.height};
    // Starting 2500 from the right with a width of 2400 leaves 100 twips free beside the button.
    out.cmdGo = {innerWidth - 2500, out.tvTemplates.height + 75, kButtonWidth, kButtonHeight};
    return out;
}

}  // namespace jxsync::qt
