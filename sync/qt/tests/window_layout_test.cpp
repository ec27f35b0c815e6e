/*
 * Checks the layout arithmetic of both windows as plain functions from sizes to rectangles, so no
 * QApplication is needed. ArrangeControls places the main window's controls, LayoutUploadWindow
 * those of the send window, and ClampSplitter limits where a dropped splitter may land. All values
 * are twips held as doubles.
 */
#include <gtest/gtest.h>

#include "sync/qt/MainLayout.h"
#include "sync/qt/UploadLayout.h"

namespace jxsync::qt::testing {
namespace {

TEST(MainLayoutTest, ControlsFollowTheClientAreaAndTheSplitRatio) {
    MainLayoutInput input;
    input.clientWidth = 11295;
    input.clientHeight = 7800;
    input.statusHeight = 300;
    input.buttonWidth = 2295;
    input.buttonHeight = 375;
    const MainLayout at = ArrangeControls(input);
    // 7800 x 0.65 = 5070
    EXPECT_EQ(at.imgSplit, (TwipRect{0, 5070, 11295, 80}));
    // The button frame starts 105 below the splitter and is 500 high, so the log starts at 5675
    // and gets 7800 - 5675 - 300 = 1825.
    EXPECT_EQ(at.fraButtons, (TwipRect{0, 5175, 11295, 500}));
    EXPECT_EQ(at.fraGrid, (TwipRect{0, 0, 11295, 5045}));
    EXPECT_EQ(at.fraLog, (TwipRect{0, 5675, 11295, 1825}));
    EXPECT_EQ(at.txtLog, (TwipRect{150, 250, 10995, 1425}));
    EXPECT_EQ(at.grdRecords, (TwipRect{150, 200, 10995, 4695}));
    // (11295 - 4 x 2295) / 5 = 423 exactly; each button one gap after the one before.
    EXPECT_EQ(at.cmdSend, (TwipRect{423, 100, 2295, 375}));
    EXPECT_EQ(at.cmdRemove, (TwipRect{3141, 100, 2295, 375}));
    EXPECT_EQ(at.cmdReceive, (TwipRect{5859, 100, 2295, 375}));
    EXPECT_EQ(at.cmdRefresh, (TwipRect{8577, 100, 2295, 375}));
}

// The log starts 605 below the splitter, so 3812 at 0.50 leaves 3812 - (1906 + 605) - 300 = 1001,
// just above the floor.
TEST(MainLayoutTest, TheLogFrameNeverDropsBelowAThousandTwips) {
    struct Case {
        double clientHeight, splitRatio, expectedLogHeight;
    } cases[] = {
        {7800, 0.65, 1825},  // room enough
        {4000, 0.65, 1000},  // 4000 - 3205 - 300 = 495
        {7800, 0.80, 1000},  // 7800 - 6845 - 300 = 655
        {3810, 0.50, 1000},  // exactly 1000 left
        {3812, 0.50, 1001},
    };
    for (const Case& c : cases) {
        MainLayoutInput input;
        input.clientWidth = 6000;
        input.clientHeight = c.clientHeight;
        input.splitRatio = c.splitRatio;
        input.statusHeight = 300;
        EXPECT_DOUBLE_EQ(ArrangeControls(input).fraLog.height, c.expectedLogHeight) << c.clientHeight;
    }
}

TEST(MainLayoutTest, TheButtonGapIsRoundedToWholeTwips) {
    MainLayoutInput input;
    input.clientWidth = 10002;  // (10002 - 9180) / 5 = 164.4
    input.clientHeight = 8000;
    input.buttonWidth = 2295;
    input.buttonHeight = 375;
    const MainLayout at = ArrangeControls(input);
    EXPECT_EQ(at.cmdSend.left, 164);
    // The gap is rounded once and then multiplied: 4 x 164 = 656, where 4 x 164.4 would give
    // 657.6.
    EXPECT_EQ(at.cmdRefresh.left, 164 * 4 + 2295 * 3);
}

// The lower bound is applied first and the upper one last. For 2500 of 3000 with margin 2000, the
// drop passes the lower bound and is then cut to 3000 - 2000 = 1000, less than the margin itself.
TEST(SplitterClampTest, DropsNearAnEdgeStopAtTheMargin) {
    struct Case {
        double drop, extent, margin, expected;
    } cases[] = {
        {500, 8000, 2000, 2000},                         // too near the top
        {7000, 8000, 2000, 6000},                        // too near the bottom
        {4000, 8000, 2000, 4000},                        // free
        {2500, 3000, 2000, 1000},                        // a low window: the bottom bound wins
        {100, 7545, 300, 300},                           // the send window's sides
        {7500, 7545, 300, 7245},  {200, 500, 300, 200},  // narrower than 600 twips: the right bound wins
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ClampSplitter(c.drop, c.extent, c.margin), c.expected)
            << c.drop << " of " << c.extent;
}

// Halves are not rounded here: the tree starts at 3712.5 + 80 = 3792.5 and takes the remaining
// 3632.5.
TEST(UploadLayoutTest, PanesShareTheInnerAreaAtTheSplitPosition) {
    const UploadLayout at = LayoutUploadWindow(7425, 3225, 0.5);
    EXPECT_EQ(at.imgSplit, (TwipRect{3712.5, 0, 80, 2910}));
    EXPECT_EQ(at.FolderTree, (TwipRect{0, 0, 3712.5, 2810}));
    EXPECT_EQ(at.tvTemplates, (TwipRect{3792.5, 0, 3632.5, 2810}));
    EXPECT_EQ(at.cmdGo, (TwipRect{4925, 2885, 2400, 315}));
}

}  // namespace
}  // namespace jxsync::qt::testing
