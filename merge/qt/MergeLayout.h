#pragma once
// The main window's layout in twips, from its inner size, the bars' heights and the split ratio.
// No widget is needed; the window places its controls from the result.
namespace jxmerge::qt {

struct TwipsRect {
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const TwipsRect&) const = default;
};

struct LayoutInput {
    double windowHeight = 0;
    double innerWidth = 0, innerHeight = 0;
    double toolbarHeight = 0, statusHeight = 0;
    double removeCaptionWidth = 0;  // the text width of the Remove Application button's caption
    double orderLabelWidth = 0, orderLabelHeight = 0, orderUpWidth = 0;
    double ratio = 0;
};

struct MergeLayout {
    double ratio = 0.5;
    double windowHeight = 0;  // never under kLeastWindowHeight
    TwipsRect imgSplit, fraSource, tvSources, cmdAdd, cmdRemove, fraTarget, tvTarget, lblOrder, cmdOrderDown,
        cmdOrderUp;
};

inline constexpr double kLeastWindowHeight = 3000;

MergeLayout ResizeForm(const LayoutInput& in);
// Where a splitter dropped at `left` stops: at least 1000 twips from either side.
double ClampSplitter(double left, double innerWidth);
// The left (or top) that centres a window on the screen: the rounded difference halved, cut to whole.
double CenteredOnScreen(double screen, double window);

}  // namespace jxmerge::qt
