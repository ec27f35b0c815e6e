#pragma once
// Where the main window's controls go inside its inner area, in twips. Each placement is made on
// its own: one that would come out with a negative size keeps its previous rectangle.
#include <optional>

namespace sched {

struct TwipRect {
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const TwipRect&) const = default;
};

struct MainLayout {
    TwipRect imgSplit;
    TwipRect lblLog;
    TwipRect lblStatus;
    TwipRect grdTasks;
    TwipRect grdLog;
};

inline constexpr double kHeadingHeight = 375;
inline constexpr double kSplitHeight = 75;
inline constexpr double kSplitMargin = 1000;

// W, H: the inner area; statusBarHeight: the status bar at its bottom.
MainLayout Arrange_Controls(const MainLayout& previous, double W, double H, double Splitpercent,
                            double statusBarHeight);
// The splitter's top at its release: not above 1000, then not below H - 1000.
double SplitterReleaseTop(double shadowTop, double H);
// A resize that rearranges: at least 500 wide and 3000 high.
bool ResizeArranges(double width, double height);

}  // namespace sched
