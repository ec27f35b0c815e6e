/*
 * Checks the drawing surface through its recording form, which keeps each drawing call together
 * with the state in force at that moment. Tests change the state, draw, and then read the recorded
 * points, text, pen and clip. A recording can also be taken as a picture and played into another
 * surface, which scales coordinates, pens and fonts. The expected text positions rest on the fixed
 * font metrics, so a change to those moves them all.
 */
#include <gtest/gtest.h>

#include "charts/surface/Picture.h"
#include "charts/surface/RecordingSurface.h"

namespace jxcharts {
namespace {

// Default font: 16 pixels high, 8 wide a character.
class Surface : public ::testing::Test {
protected:
    // Needs at least one recorded call, since back() on an empty list is undefined.
    const DrawCall& Last() { return dc_.Calls().back(); }

    // Has to stay declared before dc_, which is constructed from it; members are initialized in
    // declaration order.
    FixedFontMetrics metrics_;
    RecordingSurface dc_{metrics_};
};

TEST_F(Surface, SavedStatesNestAndRestoreByLevel) {
    const DrawState initial = dc_.State();
    const int outer = dc_.SaveState();
    dc_.SelectPen({PS_DASH, 2, 0xFF});
    dc_.SetClipRect({0, 0, 50, 50});
    const DrawState middle = dc_.State();
    dc_.SaveState();
    dc_.SelectBrush(Brush::HollowBrush());
    dc_.SetRasterOp(RasterOp::XorPen);
    // Without an argument only the newest level is undone, so the pen and clip set before that
    // save remain.
    EXPECT_TRUE(dc_.RestoreState());
    EXPECT_EQ(dc_.State(), middle);
    dc_.SaveState();
    dc_.SaveState();
    // Restoring a level also discards those saved above it: three levels are open here and none is
    // left.
    EXPECT_TRUE(dc_.RestoreState(outer));
    EXPECT_EQ(dc_.State(), initial);
    EXPECT_EQ(dc_.SavedLevels(), 0);
    // With nothing saved, both forms answer false instead of failing.
    EXPECT_FALSE(dc_.RestoreState());
    EXPECT_FALSE(dc_.RestoreState(3));
}

TEST_F(Surface, SelectsAnswerThePreviousObject) {
    const Pen pen{PS_DOT, 1, 0x10};
    // Each setter hands back what it replaced, so a caller can put it back without a saved state.
    // The first answers show the defaults: a default pen, opaque background, black text on white.
    EXPECT_EQ(dc_.SelectPen(pen), Pen{});
    EXPECT_EQ(dc_.SelectPen(Pen{}), pen);
    EXPECT_EQ(dc_.SetBackgroundMode(BackgroundMode::Transparent), BackgroundMode::Opaque);
    EXPECT_EQ(dc_.SetTextColor(0xFF), kBlack);
    EXPECT_EQ(dc_.SetBackgroundColor(0), kWhite);
}

TEST_F(Surface, ClippingNestsAndComesBackWithTheSavedState) {
    dc_.SetClipRect({10, 10, 100, 100});
    const int saved = dc_.SaveState();
    dc_.IntersectClipRect({50, 0, 200, 60});
    dc_.Line(0, 0, 5, 5);
    // The overlap of 10,10 - 100,100 and 50,0 - 200,60: the larger left and top, the smaller right
    // and bottom.
    EXPECT_EQ(Last().state.clip, (Rect{50, 10, 100, 60}));
    dc_.IntersectClipRect({300, 300, 400, 400});
    dc_.Line(0, 0, 5, 5);
    // Rectangles that do not meet leave an empty clip, which is still a clip, and the call is
    // still recorded. Having no clip at all is the separate state reached by RemoveClip below.
    EXPECT_TRUE(Last().state.clip->IsEmpty());
    dc_.RestoreState(saved);
    dc_.Line(0, 0, 5, 5);
    EXPECT_EQ(Last().state.clip, (Rect{10, 10, 100, 100}));
    dc_.RemoveClip();
    dc_.Line(0, 0, 5, 5);
    EXPECT_FALSE(Last().state.clip.has_value());
}

TEST_F(Surface, ZeroLengthLinesDrawNothing) {
    dc_.Line(4, 4, 4, 4);
    EXPECT_TRUE(dc_.Calls().empty());
}

TEST_F(Surface, FormattedTextPlacement) {
    struct Case {
        uint32_t format;
        TextMargins margins;
        const char* text;
        Point at;
        const char* shown;
        // Index in the shown text of the character to underline, or -1 for none. In "R&&D &x" the
        // doubled mark becomes a plain "&" and the x ends up at 4.
        int underline;
    };
    // Rectangle 10,20 - 110,60; "Mean" is 32 x 16.
    const Case cases[] = {
        {DT_SINGLELINE | DT_NOPREFIX, {}, "Mean", {10, 20}, "Mean", -1},
        {DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX, {}, "Mean", {10, 32}, "Mean", -1},
        {DT_SINGLELINE | DT_BOTTOM | DT_RIGHT | DT_NOPREFIX, {}, "Mean", {78, 44}, "Mean", -1},
        {DT_SINGLELINE | DT_CENTER | DT_NOPREFIX, {}, "Mean", {44, 20}, "Mean", -1},
        {DT_SINGLELINE | DT_CENTER | DT_NOPREFIX, {2, 10}, "Mean", {40, 20}, "Mean", -1},
        {DT_SINGLELINE | DT_RIGHT | DT_NOPREFIX, {2, 2}, "Mean", {76, 20}, "Mean", -1},
        {DT_SINGLELINE, {}, "&Mean", {10, 20}, "Mean", 0},
        {DT_SINGLELINE, {}, "R&&D &x", {10, 20}, "R&D x", 4},
        {DT_SINGLELINE | DT_NOPREFIX, {}, "R&&D", {10, 20}, "R&&D", -1},
        {DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX,
         {},
         "Measurement value",
         {10, 20},
         "Measureme...",
         -1},
        {DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX,
         {6, 6},
         "Measurement value",
         {16, 20},
         "Measurem...",
         -1},
        {DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX, {}, "Fits exactly", {10, 20}, "Fits exactly", -1},
    };
    // Centring uses the area inside the margins: with 2 and 10 it runs from 12 to 100, so x = 12 +
    // (88 - 32) / 2 = 40. For the ellipsis, 100 pixels hold 12 characters, nine and three dots;
    // margins of 6 leave 88 pixels, hence eight and the dots.
    for (const Case& c : cases) {
        dc_.ClearCalls();
        // Made anew for each case because DrawText takes the rectangle by reference and can change
        // it.
        Rect rect{10, 20, 110, 60};
        EXPECT_EQ(dc_.DrawText(c.text, rect, c.format, c.margins), 16) << c.text;
        ASSERT_EQ(dc_.Calls().size(), 1u) << c.text;
        EXPECT_EQ(Last().points[0], c.at) << c.text << " " << std::hex << c.format;
        EXPECT_EQ(Last().text, c.shown) << c.text;
        EXPECT_EQ(Last().underline, c.underline) << c.text;
        // The clip is the whole rectangle, not the part inside the margins.
        EXPECT_EQ(Last().state.clip, (Rect{10, 20, 110, 60})) << c.text;
    }
}

TEST_F(Surface, FormattedTextMeasureOnlyAndSeveralLines) {
    Rect rect{10, 20, 15, 25};
    EXPECT_EQ(dc_.DrawText("Mean", rect, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX, {2, 2}), 16);
    // Measuring resizes the rectangle from its top left corner: 10 + 2 + 32 + 2 = 46 across and 20
    // + 16 = 36 down, and draws nothing.
    EXPECT_EQ(rect, (Rect{10, 20, 46, 36}));
    EXPECT_TRUE(dc_.Calls().empty());

    Rect lines{0, 0, 200, 100};
    // Each line is centred on its own and 16 lower than the last: "a" at (200 - 8) / 2 = 96, "bc"
    // at (200 - 16) / 2 = 92. The prefix mark takes no width.
    EXPECT_EQ(dc_.DrawText("a\r\n&bc", lines, DT_CENTER), 32);
    ASSERT_EQ(dc_.Calls().size(), 2u);
    EXPECT_EQ(dc_.Calls()[0].points[0], (Point{96, 0}));
    EXPECT_EQ(dc_.Calls()[1].points[0], (Point{92, 16}));
    EXPECT_EQ(dc_.Calls()[1].underline, 0);

    dc_.ClearCalls();
    Rect unclipped{0, 0, 10, 10};
    dc_.DrawText("x", unclipped, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_FALSE(Last().state.clip.has_value());
}

TEST_F(Surface, RaisedEdgeUsesTheSystemThreeDColours) {
    dc_.DrawRaisedEdge({0, 0, 10, 10});
    ASSERT_EQ(dc_.Calls().size(), 8u);
    // Compared as unsigned because these colours have the high bit set.
    EXPECT_EQ(static_cast<uint32_t>(dc_.Calls()[0].state.pen.Colour), 0x80000016u);
    EXPECT_EQ(static_cast<uint32_t>(dc_.Calls()[2].state.pen.Colour), 0x80000015u);
    EXPECT_EQ(static_cast<uint32_t>(dc_.Calls()[4].state.pen.Colour), 0x80000014u);
    // The fifth line already touches 1,1, one pixel inside the outer edge.
    EXPECT_EQ(dc_.Calls()[4].points[1], (Point{1, 1}));
    // The pens used for the edge must not stay selected afterwards.
    EXPECT_EQ(dc_.State(), DrawState{});
}

TEST_F(Surface, FloodFillNeedsABrush) {
    dc_.SelectBrush(Brush::HollowBrush());
    // A hollow brush has nothing to fill with, so no call is recorded.
    dc_.FloodFill(1, 1, 0xFF);
    EXPECT_TRUE(dc_.Calls().empty());
    dc_.SelectBrush(Brush::Solid(0xFF00));
    dc_.FloodFill(1, 1, 0xFF);
    EXPECT_EQ(Last().surfaceColor, 0xFF);
    EXPECT_EQ(Last().points[0], (Point{1, 1}));
}

TEST_F(Surface, PicturePlaysBackStretchedIntoAnotherRectangle) {
    // The size of 100 x 50 is the frame that playback stretches onto the target rectangle.
    RecordingSurface recorder(metrics_, {100, 50});
    recorder.SetClipRect({0, 0, 50, 50});
    recorder.SelectPen({PS_SOLID, 2, 0xFF});
    recorder.Line(10, 10, 90, 40);
    recorder.Ellipse({0, 0, 20, 10});
    Font font;
    font.Height = 10;
    recorder.SelectFont(font);
    recorder.TextOut(50, 25, "Avg");
    const Picture picture = recorder.TakePicture();
    EXPECT_EQ(picture.calls.size(), 3u);

    dc_.SelectPen({PS_DOT, 1, 0x1});
    // Playback selects the picture's own pens, fonts and clips; the caller's state has to be back
    // afterwards.
    const DrawState before = dc_.State();
    PlayPicture(dc_, picture, {100, 200, 300, 300});  // twice as wide and high
    ASSERT_EQ(dc_.Calls().size(), 3u);
    // Each point is doubled and then moved by 100,200: 10,10 becomes 120,220. Pen width, font
    // height and clip are scaled by the same factor.
    EXPECT_EQ(dc_.Calls()[0].points, (std::vector<Point>{{120, 220}, {280, 280}}));
    EXPECT_EQ(dc_.Calls()[0].state.pen, (Pen{PS_SOLID, 4, 0xFF}));
    EXPECT_EQ(dc_.Calls()[0].state.clip, (Rect{100, 200, 200, 300}));
    EXPECT_EQ(dc_.Calls()[1].Bounds(), (Rect{100, 200, 140, 220}));
    EXPECT_EQ(dc_.Calls()[2].points[0], (Point{200, 250}));
    EXPECT_EQ(dc_.Calls()[2].state.font.Height, 20);
    EXPECT_EQ(dc_.State(), before);

    dc_.ClearCalls();
    // A target without width draws nothing at all.
    PlayPicture(dc_, picture, {0, 0, 0, 100});
    EXPECT_TRUE(dc_.Calls().empty());
}

TEST(RecordingCaps, MillimetresFollowThePixels) {
    // 960 pixels at 96 per inch are 10 inches, or 254 mm; 6000 at 600 per inch come to the same
    // size.
    EXPECT_EQ(RecordingSurface::CapsFor({960, 480}, 96), (DeviceCaps{254, 127, 960, 480, 96, 96}));
    EXPECT_EQ(RecordingSurface::CapsFor({6000, 3000}, 600), (DeviceCaps{254, 127, 6000, 3000, 600, 600}));
}

}  // namespace
}  // namespace jxcharts
