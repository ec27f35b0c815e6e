/*
 * Checks the drawing primitives, colour shades, text measuring, text shortening and the percent
 * picture against a surface that records its calls. Each recorded call holds its shape, points and
 * the pen, brush and font in force, so tests compare what was drawn without looking at pixels.
 * Primitives select their own tools and put the previous ones back, which lets them be called in
 * any order. Text widths follow from the test metrics, where a character is half as wide as the
 * font is high.
 */
#include "charts/chart_module/Drawing.h"

#include <gtest/gtest.h>

#include <functional>

#include "ChartTestSupport.h"
#include "charts/chart_module/ColorShade.h"
#include "charts/chart_module/PercentPicture.h"
#include "charts/chart_module/TextMeasure.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"

namespace jxcharts {
namespace {

using testing::ChartTest;

class Primitives : public ChartTest {
protected:
    // For tests that have drawn exactly once. The check on the size does not stop the test, so at
    // least one call must be recorded before back() is used.
    const DrawCall& OnlyCall() {
        EXPECT_EQ(dc_.Calls().size(), 1u);
        return dc_.Calls().back();
    }
};

TEST_F(Primitives, EveryPrimitiveLeavesTheSurfaceAsItFoundIt) {
    // Pen, brush and font are set to unusual values first, so a primitive that put back defaults
    // instead of the previous tools would be noticed.
    const Pen pen{PS_DOT, 3, 0x123456};
    const Brush brush = Brush::Solid(0x654321);
    dc_.SelectPen(pen);
    dc_.SelectBrush(brush);
    Font font;
    font.FaceName = "Arial";
    dc_.SelectFont(font);
    const DrawState before = dc_.State();
    const std::vector<std::function<void()>> primitives = {
        [&] { DrawLine(dc_, 0, 0, 10, 10, 2, 0xFF, PS_DASH); },
        [&] { DrawRectangle(dc_, 0, 0, 10, 10, 0xFF, true, PS_SOLID, 1); },
        [&] { DrawRectangle(dc_, 0, 0, 10, 10, 0xFF, false); },
        [&] { DrawRoundRect(dc_, 0, 0, 10, 10, 0xFF, true); },
        [&] {
            DrawPolygon(dc_, {{0, 0}, {5, 5}, {0, 5}}, 3, 0xFF);
        },
        [&] { DrawPoint(dc_, 4, 4, 2, 0xFF); },
        [&] { DrawRotatedText(dc_, 4, 4, "Avg", 270); },
    };
    // The state is compared after each primitive, so a failure points to the one that caused it
    // and not to a later one.
    for (size_t i = 0; i < primitives.size(); ++i) {
        primitives[i]();
        EXPECT_EQ(dc_.State(), before) << "primitive " << i;
    }
    // Each primitive must reach the surface as a single call.
    EXPECT_EQ(dc_.Calls().size(), primitives.size());
}

TEST_F(Primitives, RectanglesAreFourCornerPolygonsFilledOnlyWhenAsked) {
    DrawRectangle(dc_, 1, 2, 30, 40, 0x00FF00, false, PS_DASH, 2);
    DrawRectangle(dc_, 1, 2, 30, 40, 0x00FF00, true);
    ASSERT_EQ(dc_.Calls().size(), 2u);
    const DrawCall& outline = dc_.Calls()[0];
    EXPECT_EQ(outline.op, DrawOp::Polygon);
    // Corners run from top left to top right, bottom right and bottom left. The right and bottom
    // coordinates are used as given, without taking off a pixel.
    EXPECT_EQ(outline.points, (std::vector<Point>{{1, 2}, {30, 2}, {30, 40}, {1, 40}}));
    EXPECT_EQ(outline.state.pen, (Pen{PS_DASH, 2, 0x00FF00}));
    EXPECT_TRUE(outline.state.brush.Hollow);
    EXPECT_EQ(dc_.Calls()[1].state.brush, Brush::Solid(0x00FF00));
}

TEST_F(Primitives, RoundRectPolygonAndLinePens) {
    DrawRoundRect(dc_, 0, 0, 50, 20, 0xFF, false);
    // Four points are passed with a count of 3, and the fourth must be left out. The count, not
    // the length of the list, decides what is drawn.
    DrawPolygon(dc_, {{0, 0}, {5, 5}, {0, 5}, {9, 9}}, 3, 0xAA);
    DrawLine(dc_, 1, 2, 3, 4, 2, 0xBB, PS_DASHDOT);
    const auto& calls = dc_.Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].op, DrawOp::RoundRect);
    EXPECT_EQ(calls[0].corner, (Size{10, 10}));
    EXPECT_EQ(calls[0].state.pen, (Pen{PS_SOLID, 1, 0xFF}));
    EXPECT_TRUE(calls[0].state.brush.Hollow);
    EXPECT_EQ(calls[1].points.size(), 3u);
    EXPECT_EQ(calls[1].state.pen, (Pen{PS_INSIDEFRAME, 1, 0xAA}));
    EXPECT_EQ(calls[1].state.brush, Brush::Solid(0xAA));
    EXPECT_EQ(calls[2].points, (std::vector<Point>{{1, 2}, {3, 4}}));
    EXPECT_EQ(calls[2].state.pen, (Pen{PS_DASHDOT, 2, 0xBB}));
}

// The count is checked before drawing, so a refused polygon leaves no call behind.
TEST_F(Primitives, PolygonCountBeyondItsPointsIsRefused) {
    EXPECT_THROW(DrawPolygon(dc_, {{0, 0}, {1, 1}}, 3, 0), vb::Error);
    EXPECT_TRUE(dc_.Calls().empty());
}

// The radius is applied before rounding: 10.5 - 3 = 7.5 becomes 8 and 10.5 + 3 = 13.5 becomes 14.
// Rounding the centre first would give 7 and 13.
TEST_F(Primitives, PointBoxRoundsHalvesToEven) {
    DrawPoint(dc_, 10.5f, 20.5f, 3, 0xFF);
    const DrawCall& call = OnlyCall();
    EXPECT_EQ(call.op, DrawOp::Ellipse);
    EXPECT_EQ(call.Bounds(), (Rect{8, 18, 14, 24}));
    EXPECT_EQ(call.state.brush, Brush::Solid(0xFF));
}

TEST_F(Primitives, RotatedTextTurnsACopyOfTheCurrentFont) {
    Font font;
    font.FaceName = "Arial";
    font.Height = 11;
    dc_.SelectFont(font);
    DrawRotatedText(dc_, 2.5f, 7.5f, "Limits", 270);
    const DrawCall& call = OnlyCall();
    // Halves go to the even neighbour: 2.5 becomes 2 and 7.5 becomes 8.
    EXPECT_EQ(call.points[0], (Point{2, 8}));
    EXPECT_EQ(call.text, "Limits");
    // Font angles are in tenths of a degree, so 270 degrees is stored as 2700.
    EXPECT_EQ(call.state.font.Escapement, 2700);
    EXPECT_EQ(call.state.font.Orientation, 2700);
    EXPECT_EQ(call.state.font.OutPrecision, OUT_TT_ONLY_PRECIS);
    EXPECT_EQ(call.state.font.FaceName, "Arial");
    EXPECT_EQ(dc_.State().font, font);
    // 3277 degrees would be 32770 tenths, just beyond the 16-bit maximum of 32767, so the call
    // throws instead of wrapping round.
    EXPECT_THROW(DrawRotatedText(dc_, 0, 0, "x", 3277), vb::Error);

    font.Width = 5;
    dc_.SelectFont(font);
    Font turned = CreateRotatedFont(dc_, 0, 90);
    // The turned copy drops the width of 5; zero lets Windows choose a width that suits the
    // height. The precision is the current font's here, while the text drawn above asked for
    // TrueType only.
    EXPECT_EQ(turned.Width, 0);
    EXPECT_EQ(turned.Escapement, 900);
    EXPECT_EQ(turned.OutPrecision, font.OutPrecision);
}

// Fading adds 125 to each channel and stops at 255: 200, 100, 0 becomes 255, 225, 125. Without the
// cap, an overflow would carry into the next channel.
TEST(ChartColors, FadedShades) {
    struct Case {
        Color colour;
        Color faded;
    };
    // Red is in the lowest byte, then green, then blue.
    auto rgb = [](int r, int g, int b) { return r + 256 * g + 65536 * b; };
    for (const Case& c :
         {Case{rgb(255, 255, 255), rgb(255, 255, 255)}, Case{rgb(200, 100, 0), rgb(255, 225, 125)},
          Case{rgb(0, 0, 0), rgb(125, 125, 125)}, Case{rgb(140, 255, 10), rgb(255, 255, 135)}})
        EXPECT_EQ(GetFadedColor(c.colour), c.faded) << std::hex << c.colour;
    int16_t r, g, b;
    SplitColor(rgb(1, 2, 3), r, g, b);
    EXPECT_EQ((std::tuple{r, g, b}), (std::tuple<int16_t, int16_t, int16_t>{1, 2, 3}));
    // A system colour is split like a plain one: its low bytes.
    SplitColor(static_cast<Color>(0x8000000F), r, g, b);
    EXPECT_EQ((std::tuple{r, g, b}), (std::tuple<int16_t, int16_t, int16_t>{15, 0, 0}));
}

TEST_F(Primitives, TextMeasureInTheSurfaceAndInTheWindowFont) {
    Font font;
    font.Height = 10;  // 5 pixels a character
    dc_.SelectFont(font);
    // The surrounding spaces count: five characters of 5 pixels make 25.
    EXPECT_EQ(GetTextWidth(dc_, " Avg "), 25);
    EXPECT_EQ(GetTextHeight(dc_, " Avg "), 10);
    Font windowFont;
    windowFont.Height = 20;
    const WindowFont window{metrics_, windowFont};
    // The window's own font is used, not the one selected on the surface: 20 high means 10 a
    // character, so three characters take 30.
    EXPECT_EQ(GetControlTextWidth(window, "Avg"), 30);
    EXPECT_EQ(GetControlTextHeight(window, "Avg"), 20);
    EXPECT_FLOAT_EQ(GetLineHeight(12), 15);
}

// Text that fits is returned unchanged, including an exact fit. Otherwise the three dots are taken
// off the width and the rest is halved: for 9, (9 - 3) / 2 leaves three characters at each end.
// For 11 that is four, "  ab" and "gh  ", whose outer spaces are then dropped. Even at a width of
// 2, one character stays at each end.
TEST_F(Primitives, CompactTextKeepsHeadAndTail) {
    Font font;
    font.Height = 2;  // one pixel a character: widths are character counts
    const WindowFont window{metrics_, font};
    struct Case {
        int32_t maxWidth;
        const char* text;
        const char* compacted;
    };
    const Case cases[] = {
        {10, "Diameter", "Diameter"},
        {10, "0123456789", "0123456789"},
        {9, "0123456789AB", "012...9AB"},
        {10, "0123456789AB", "0123...89AB"},  // halves of 3.5 take four characters each
        {11, "  ab cd  ef gh  ", "ab...gh"},
        {2, "Outside diameter", "O...r"},
    };
    for (const Case& c : cases) EXPECT_EQ(CompactText(window, c.maxWidth, c.text), c.compacted) << c.text;
}

TEST(PercentPicture, Texts) {
    EXPECT_EQ(PercentText(12.345), "+12.3%");
    EXPECT_EQ(PercentText(0), "0.0%");
    EXPECT_EQ(PercentText(-5), "-5.0%");
    // The sign comes from the value before rounding, so 0.04 keeps its plus although it shows as
    // 0.0; only an exact zero has none.
    EXPECT_EQ(PercentText(0.04), "+0.0%");
    // How a tiny negative number is written is left to Format, so the expected text is built with
    // it too.
    EXPECT_EQ(PercentText(-0.04), vb::Format(vb::Variant(-0.04), "##0.0") + "%");
}

TEST_F(Primitives, PercentPictureIsAFilledFrameWithCentredText) {
    DrawPercentPicture(dc_, 60, 16, 12.345, 0x00FFFF);
    ASSERT_EQ(dc_.Calls().size(), 2u);
    const DrawCall& frame = dc_.Calls()[0];
    // The corners lie on the last pixel inside the picture, 59 and 15 for a size of 60 by 16.
    EXPECT_EQ(frame.points, (std::vector<Point>{{0, 0}, {59, 0}, {59, 15}, {0, 15}}));
    EXPECT_EQ(frame.state.pen, (Pen{PS_SOLID, 1, kBlack}));
    EXPECT_EQ(frame.state.brush, Brush::Solid(0x00FFFF));
    const DrawCall& text = dc_.Calls()[1];
    EXPECT_EQ(text.text, "+12.3%");
    // Default font 16 high, 8 wide a character: 48 wide, centred in 1..59.
    EXPECT_EQ(text.points[0], (Point{6, 0}));
    EXPECT_EQ(text.state.backgroundMode, BackgroundMode::Transparent);
    // The transparent background mode used for the text must be put back as well, not just the
    // tools.
    EXPECT_EQ(dc_.State(), DrawState{});
}

}  // namespace
}  // namespace jxcharts
