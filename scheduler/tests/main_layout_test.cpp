/*
 * Checks the arithmetic that places the main window's controls around a splitter bar, without
 * opening a window. Arrange_Controls takes the previous layout and returns a new one, in which a
 * control that does not fit keeps its old rectangle. The other two functions limit where the bar
 * may be dropped and how small a window is still arranged.
 */
#include <gtest/gtest.h>

#include <vector>

#include "scheduler/MainLayout.h"

namespace {

using sched::TwipRect;

// The bar is at 8000 * 0.5 = 4000, the log label 80 below it and the log grid 380 below that. The
// last 300 at the bottom stay free.
TEST(MainLayout, NormalWindow) {
    const sched::MainLayout layout = sched::Arrange_Controls({}, 12000, 8000, 0.5, 300);
    EXPECT_EQ(layout.imgSplit, (TwipRect{0, 4000, 12000, 75}));
    EXPECT_EQ(layout.lblLog, (TwipRect{0, 4080, 12000, 375}));
    EXPECT_EQ(layout.lblStatus, (TwipRect{0, 0, 12000, 375}));
    EXPECT_EQ(layout.grdTasks, (TwipRect{0, 380, 12000, 3625}));
    EXPECT_EQ(layout.grdLog, (TwipRect{0, 4460, 12000, 8000 - 4460 - 300}));
}

// A grid is skipped when its height would be negative. With height 1500 the bar is at 750 and the
// log grid at 1210, leaving 1500 - 1210 - 300 = -10.
TEST(MainLayout, StepsThatFailAreSkippedAlone) {
    struct Case {
        const char* name;
        double H, split;
        bool gridTasksPlaced, gridLogPlaced;
    };
    const std::vector<Case> cases = {
        {"short window", 1500, 0.5, true, false},
        {"bar near the top", 8000, 0.02, false, true},
        {"bar near the bottom", 8000, 0.98, true, false},
    };
    for (const Case& c : cases) {
        const TwipRect old{1, 2, 3, 4};
        sched::MainLayout previous{old, old, old, old, old};
        const sched::MainLayout layout = sched::Arrange_Controls(previous, 12000, c.H, c.split, 300);
        EXPECT_EQ(layout.imgSplit.top, c.H * c.split) << c.name;
        EXPECT_EQ(layout.lblStatus, (TwipRect{0, 0, 12000, 375})) << c.name;
        EXPECT_EQ(layout.grdTasks != old, c.gridTasksPlaced) << c.name;
        EXPECT_EQ(layout.grdLog != old, c.gridLogPlaced) << c.name;
    }
}

// The bar stays at least 1000 from both edges. At height 1500 the limits cross, 1000 against 500.
TEST(MainLayout, SplitterReleaseAndResizeLimits) {
    EXPECT_EQ(sched::SplitterReleaseTop(-50, 8000), 1000);
    EXPECT_EQ(sched::SplitterReleaseTop(7900, 8000), 7000);
    EXPECT_EQ(sched::SplitterReleaseTop(3000, 8000), 3000);
    EXPECT_EQ(sched::SplitterReleaseTop(100, 1500), 500);  // the bottom limit wins
    EXPECT_FALSE(sched::ResizeArranges(400, 5000));
    EXPECT_FALSE(sched::ResizeArranges(5000, 2999));
    EXPECT_TRUE(sched::ResizeArranges(500, 3000));
}

}  // namespace
