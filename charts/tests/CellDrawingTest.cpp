/*
 * Draws table cells on the recording surface and compares the recorded calls: rectangles, colours,
 * clips and the order of drawing. CellDrawingTest supplies a cell 100 wide and 20 high and a set
 * of symbol colours; RuleSymbolsTest adds Draw, which turns the flat list of calls into one record
 * per symbol. The symbol colours live outside the fixture, so they are set before each test and
 * taken away after it. Tests that draw several cases clear the recorded calls before each one,
 * because they find calls by index.
 */
#include <gtest/gtest.h>

#include <optional>

#include "ChartTestSupport.h"
#include "charts/cells/CellDrawing.h"
#include "charts/cells/CellGeometry.h"
#include "charts/cells/SymbolColors.h"
#include "platform/vb/Error.h"

namespace jxcharts {
namespace {

class CellDrawingTest : public testing::ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        colours_ = std::make_shared<jxrep::jxChartColors>();
        colours_->setAverageLineColor(0x00AAAA);
        setSymbolColors(colours_);
        InitSymbolShapes();
    }
    void TearDown() override {
        // Without this the colours would still be set for the test that runs next.
        setSymbolColors(nullptr);
        ChartTest::TearDown();
    }
    // The pointers lead into the recorder's own list, so read them before the next drawing or
    // ClearCalls.
    std::vector<const DrawCall*> Texts() const {
        std::vector<const DrawCall*> texts;
        for (const DrawCall& call : dc_.Calls())
            if (call.op == DrawOp::Text) texts.push_back(&call);
        return texts;
    }
    // Takes corners 0 and 2 as opposite ones, so it fits only a rectangle drawn as a polygon from
    // its top left corner, with at least three points.
    static Rect Box(const DrawCall& polygon) {
        return {polygon.points[0].x, polygon.points[0].y, polygon.points[2].x, polygon.points[2].y};
    }

    jxrep::jxChartColorsPtr colours_;
    const Rect cell_{10, 0, 110, 20};
};

TEST_F(CellDrawingTest, PercentBarRunsFromTheLeftToItsShareOfTheCell) {
    // The right edges equal Left + share * width - 1: a quarter of 100 pixels gives 10 + 25 - 1 =
    // 34. They are kept between 13, so that 1 of 1000 still shows one pixel, and 108, so that a
    // full bar stays 2 pixels inside the cell. A numeric string counts as its number.
    const struct {
        vb::Variant value;
        double max;
        std::optional<Rect> bar;
    } cases[] = {
        {vb::Variant(50.0), 100, Rect{12, 1, 59, 19}},
        {vb::Variant(100.0), 100, Rect{12, 1, 108, 19}},
        {vb::Variant(25.0), 100, Rect{12, 1, 34, 19}},
        {vb::Variant(75.0), 100, Rect{12, 1, 84, 19}},
        {vb::Variant(1.0), 1000, Rect{12, 1, 13, 19}},
        {vb::Variant("50"), 100, Rect{12, 1, 59, 19}},
        {vb::Variant(0.0), 100, std::nullopt},
        {vb::Variant(-5.0), 100, std::nullopt},
        {vb::Variant(50.0), 0, std::nullopt},
        {vb::Variant("x"), 100, std::nullopt},
        {vb::Variant(), 100, std::nullopt},
        {vb::Variant(vb::NullValue{}), 100, std::nullopt},
    };
    for (const auto& c : cases) {
        dc_.ClearCalls();
        const DrawState before = dc_.State();
        DrawPercentBar(dc_, c.value, c.max, 0xFFFFFF, 0x0000FF, cell_);
        // Drawing must put back each pen, brush, colour and clip it selected, or the next cell
        // would inherit them.
        EXPECT_EQ(dc_.State(), before);
        if (!c.bar) {
            // Without a bar nothing is drawn at all, not even the cell's background.
            EXPECT_TRUE(dc_.Calls().empty()) << c.max;
            continue;
        }
        // The order matters: the cell fill would cover the bar if it came later, and the black
        // outline has a hollow brush so that the bar's colour stays visible. The assertion also
        // guards the indexes below.
        ASSERT_EQ(dc_.Calls().size(), 3u);
        const auto& calls = dc_.Calls();
        EXPECT_EQ(Box(calls[0]), cell_);
        EXPECT_EQ(calls[0].state.brush, Brush::Solid(0xFFFFFF));
        EXPECT_EQ(Box(calls[1]), *c.bar);
        EXPECT_EQ(calls[1].state.brush, Brush::Solid(0x0000FF));
        EXPECT_EQ(Box(calls[2]), *c.bar);
        EXPECT_TRUE(calls[2].state.brush.Hollow);
        EXPECT_EQ(calls[2].state.pen.Colour, kBlack);
    }
}

TEST_F(CellDrawingTest, BarLabelSitsOnTheBarWhenItFitsElseBehindItInBlack) {
    // " R3 " is 4 characters of 8 pixels, plus margins of 1 and 4.
    const struct {
        double value, max;
        Rect clip;
        Color colour;
    } cases[] = {
        {50, 100, {12, 1, 59, 20}, 0x00FFFF},  // 47 pixels of bar hold 37
        {10, 100, {20, 1, 57, 20}, kBlack},    // behind the bar's end at 20
        {95, 100, {12, 1, 103, 20}, 0x00FFFF},
        {0, 100, {17, 1, 54, 20}, kBlack},  // no bar: its end is taken at Left + 7
        {30, 0, {17, 1, 54, 20}, kBlack},
    };
    for (const auto& c : cases) {
        dc_.ClearCalls();
        const DrawState before = dc_.State();
        DrawBarLabel(dc_, c.value, c.max, "R3", 0x00FFFF, cell_);
        EXPECT_EQ(dc_.State(), before);
        const auto texts = Texts();
        ASSERT_EQ(texts.size(), 1u) << c.value;
        EXPECT_EQ(texts[0]->text, " R3 ");
        // On the bar the clip is the bar itself, 12 to 59. Behind it the clip is just the label's
        // width, 20 + 37 = 57.
        EXPECT_EQ(texts[0]->state.clip, c.clip) << c.value;
        EXPECT_EQ(texts[0]->state.textColor, c.colour) << c.value;
        EXPECT_EQ(texts[0]->state.backgroundMode, BackgroundMode::Transparent);
    }
}

TEST_F(CellDrawingTest, LongBarLabelIsCutAtTheCellsRightEdge) {
    DrawBarLabel(dc_, 80, 100, "a label far too long", 0x00FFFF, cell_);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    // With its two spaces the label has 22 characters, so it needs 22 * 8 + 5 = 181 pixels. That
    // is more than the bar holds, so it starts behind the bar at 88 and its clip stops at the
    // cell's edge instead of 269.
    EXPECT_EQ(texts[0]->state.clip, (Rect{88, 1, 110, 20}));
    EXPECT_EQ(texts[0]->state.textColor, kBlack);
}

TEST_F(CellDrawingTest, CellTextIsLeftAlignedWithinTwoPixelMargins) {
    dc_.SetTextColor(0x123456);
    DrawCellText(dc_, "Bore depth", cell_);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    // The margin moves only the starting point, 10 + 2; the clip is still the whole cell.
    EXPECT_EQ(texts[0]->points[0].x, 12);
    EXPECT_EQ(texts[0]->state.clip, cell_);
    EXPECT_EQ(texts[0]->state.textColor, 0x123456);
}

// One drawn slot: box and fill describe the slot's background, the other members the shape on it,
// with zone as the shape's brush colour. The defaulted comparison lets a test check whole lists at
// once.
struct DrawnSymbol {
    Rect box;
    Color fill;
    DrawOp shape;
    std::vector<Point> points;
    Color zone;
    bool operator==(const DrawnSymbol&) const = default;
};

class RuleSymbolsTest : public CellDrawingTest {
protected:
    // The cell fill first, then per symbol its slot fill and its shape.
    std::vector<DrawnSymbol> Draw(std::string_view icons, int16_t highlights, const Rect& cell) {
        dc_.ClearCalls();
        const DrawState before = dc_.State();
        DrawRuleSymbols(dc_, kWhite, icons, highlights, ",", cell);
        EXPECT_EQ(dc_.State(), before);
        const auto& calls = dc_.Calls();
        // One cell fill plus two calls per symbol makes an odd count; an even one would mean that
        // fills and shapes no longer pair up in the loop.
        EXPECT_EQ(calls.size() % 2, 1u);
        EXPECT_EQ(Box(calls.at(0)), cell);
        std::vector<DrawnSymbol> symbols;
        for (size_t i = 1; i + 1 < calls.size(); i += 2) {
            const DrawCall& fill = calls[i];
            const DrawCall& shape = calls[i + 1];
            // The shape is clipped to its own slot, so it cannot spill into a neighbour.
            EXPECT_EQ(shape.state.clip, Box(fill));
            EXPECT_EQ(shape.state.pen, (Pen{PS_SOLID, 1, kBlack}));
            symbols.push_back(
                {Box(fill), fill.state.brush.Colour, shape.op, shape.points, shape.state.brush.Colour});
        }
        return symbols;
    }
};

TEST_F(RuleSymbolsTest, LastCodeIsRightmostAndTheFirstFromTheEndIsHighlighted) {
    // Slots are 16 wide and 15 high and run leftwards from the right edge: 84, 68, 52. The top is
    // (20 - 15) / 2, which comes out as 2. Code 109 points down, 105 is a circle and 101 points
    // up; the one highlight goes to 109, the last code.
    const auto symbols = Draw("101,105,109", 1, {0, 0, 100, 20});
    const std::vector<DrawnSymbol> expected = {
        {{84, 2, 100, 17},
         0x00AAAA,
         DrawOp::Polygon,
         {{87, 5}, {97, 5}, {92, 14}},
         colours_->LowerSpecColor()},
        {{68, 2, 84, 17}, kWhite, DrawOp::Ellipse, {{71, 5}, {81, 14}}, colours_->TargetLineColor()},
        {{52, 2, 68, 17}, kWhite, DrawOp::Polygon, {{55, 14}, {65, 14}, {60, 5}}, colours_->UpperSpecColor()},
    };
    EXPECT_EQ(symbols, expected);
}

TEST_F(RuleSymbolsTest, ZeroLeavesAnEmptySlotThatIsNotHighlighted) {
    // The zero keeps the slot at 68 free but uses up no highlight: with a count of 2, the symbol
    // at 52 is still highlighted.
    const auto symbols = Draw("101,0,101", 2, {0, 0, 100, 20});
    ASSERT_EQ(symbols.size(), 2u);
    EXPECT_EQ(symbols[0].box.Left, 84);
    EXPECT_EQ(symbols[1].box.Left, 52);
    for (const auto& s : symbols) {
        EXPECT_EQ(s.fill, 0x00AAAA);
        EXPECT_EQ(s.shape, DrawOp::Polygon);
    }
}

TEST_F(RuleSymbolsTest, OnlyTheCodesThatFitAreDrawnButTheLastAlways) {
    // A width of 50 holds three slots of 16, and a fourth would start at -14. In a cell 10 wide
    // the last code is drawn all the same, at 10 - 16 = -6, and an empty list leaves only the cell
    // fill.
    const struct {
        std::string icons;
        Rect cell;
        std::vector<int32_t> lefts;
    } cases[] = {
        {"101,102,103,104,105,106,107,108,109,101", {0, 0, 50, 20}, {34, 18, 2}},
        {"108,107", {0, 0, 10, 20}, {-6}},
        {"105", {20, 4, 60, 19}, {44}},
        {"", {0, 0, 50, 20}, {}},
    };
    for (const auto& c : cases) {
        std::vector<int32_t> lefts;
        for (const auto& s : Draw(c.icons, 0, c.cell)) lefts.push_back(s.box.Left);
        EXPECT_EQ(lefts, c.lefts) << c.icons;
    }
}

TEST_F(RuleSymbolsTest, SymbolsAreCentredVerticallyButNeverAboveTheCell) {
    // A half is rounded to the even number: (30 - 15) / 2 = 7.5 becomes 8 here, while 2.5 becomes
    // 2 in a cell 20 high. A cell 10 high would give a negative offset, which is held at 0.
    EXPECT_EQ(Draw("105", 0, {0, 10, 20, 40}).at(0).box.Top, 18);
    EXPECT_EQ(Draw("105", 0, {0, 0, 20, 10}).at(0).box.Top, 0);
}

TEST_F(RuleSymbolsTest, BadListsAndMissingColoursRaise) {
    EXPECT_THROW(DrawRuleSymbols(dc_, kWhite, "101,x", 0, ",", {0, 0, 50, 20}), vb::Error);
    setSymbolColors(nullptr);
    // The number is checked as well as the type, because a bad list raises a vb::Error too.
    try {
        DrawRuleSymbols(dc_, kWhite, "101", 0, ",", {0, 0, 50, 20});
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 91);
    }
}

TEST_F(CellDrawingTest, EachZoneTakesItsColour) {
    // A target colour of its own tells codes 104 and 106, which take it, from 105, which takes the
    // target line's colour.
    colours_->setTargetColor(0x000104);
    const struct {
        int16_t code;
        std::optional<Color> colour;
    } cases[] = {
        {101, colours_->UpperSpecColor()},
        {102, colours_->UpperControlColor()},
        {103, colours_->UpperWarningColor()},
        {104, 0x000104},
        {105, colours_->TargetLineColor()},
        {106, 0x000104},
        {107, colours_->LowerWarningColor()},
        {108, colours_->LowerControlColor()},
        {109, colours_->LowerSpecColor()},
        {0, std::nullopt},
        {100, std::nullopt},
        {110, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto brush = GetZoneBrush(c.code);
        // Checked before the colour, so that a code outside 101 to 109 must give no brush at all.
        EXPECT_EQ(brush.has_value(), c.colour.has_value()) << c.code;
        if (brush && c.colour) {
            EXPECT_EQ(brush->Colour, *c.colour) << c.code;
        }
    }
}

}  // namespace
}  // namespace jxcharts
