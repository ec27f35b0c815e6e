// The forecast histogram on the offscreen platform: its classes through the control, its layout
// and drawing on a recording surface with fixed text metrics, the cursor, the highlight, its
// members and persistence, its step errors and printing.
#include <gtest/gtest.h>

#include <QFile>
#include <QMouseEvent>
#include <cmath>

#include "../ChartTestSupport.h"
#include "PagedChartFixture.h"
#include "QtTestSupport.h"
#include "charts/chart_module/ChartLayoutValues.h"
#include "charts/forecast/qt/Forecast.h"
#include "charts/forecasthg/qt/ForecastHG.h"
#include "charts/qt/PrintTargets.h"
#include "platform/qt/Colors.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

namespace jxcharts::qt {
namespace {

using jxrep::jxChartColors;
using jxrep::jxChartLimits;

using namespace jxcharts::qt::testing;

// Show gives this to the repository as its highlight colour, which lets the goal line be picked
// out of the recorded calls by its pen.
constexpr Color kGoalColour = 0x0000DD;

// A rise of 0.5 per record with repeatable noise between -1.5 and 1.5. For i = 1 the remainder of
// 37 by 11 is 4, so the noise is -0.3 and the value 10.2. The spread it gives keeps the values off
// one single trend line.
std::vector<std::optional<double>> Rising(int n) {
    std::vector<std::optional<double>> values;
    for (int i = 1; i <= n; ++i) values.emplace_back(10 + 0.5 * i + ((i * 37) % 11 - 5) * 0.3);
    return values;
}

// Fails every filled polygon of one colour, as a device that runs out of resources would.
class FailingPage : public RecordingSurface {
public:
    using RecordingSurface::RecordingSurface;
    // The high byte is set, so no plain 24-bit colour matches and nothing fails until a test
    // chooses a colour.
    Color failOn = 0xFFFFFFFF;

protected:
    void DevicePolygon(const DrawState& state, const std::vector<Point>& points) override {
        // Thrown before the base class is called, so the failing polygon is not recorded. Hollow
        // polygons pass, which leaves outlines of the same colour alone.
        if (!state.brush.Hollow && state.brush.Colour == failOn) throw vb::Error(vb::err::OutOfMemory);
        RecordingSurface::DevicePolygon(state, points);
    }
};

// Text that cannot be measured, as with a font the device lost.
class FailingMetrics : public FixedFontMetrics {
public:
    bool armed = false;
    // The flag is looked at on every call, so a test can arm it after the page has been built on
    // these metrics.
    Size Extent(const Font& font, std::string_view text) const override {
        if (armed) throw vb::Error(vb::err::OutOfMemory);
        return FixedFontMetrics::Extent(font, text);
    }
};

// A forecast histogram of 300 x 200 client pixels, without border, on a container at run time,
// with no control-chart family laid out before it.
class ForecastHGTest : public PagedChartTest<ForecastHG> {
protected:
    ForecastHGTest() : PagedChartTest("ForecastHG1") {}
    void SetUp() override {
        // The charts share these values. A tib height left by a chart in an earlier test would
        // push this chart's top down, so they are cleared before the base class sets anything up.
        SharedLayoutValues() = {};
        PagedChartTest::SetUp();
    }

    // Installs the data without counting it: the bars are there after a Refresh or a Print, which
    // each test calls for itself.
    void Show(jxrep::JxRepositoryPtr repository) {
        repository_ = std::move(repository);
        repository_->ApplicationColors()->setStatHighlightColor(kGoalColour);
        chart_.setRepository(repository_);
    }
    const DrawCall& Call(int i) const { return page_.Calls()[i]; }
    // Pointers into the page's recorded calls, good until the page records again.
    std::vector<const DrawCall*> TextCalls() const {
        std::vector<const DrawCall*> texts;
        for (const DrawCall& c : page_.Calls())
            if (c.op == DrawOp::Text) texts.push_back(&c);
        return texts;
    }
    // The y of a z value as the chart places it.
    int Y(double z) const {
        // Negative, because pixels grow downwards while z grows upwards. With top 0, bottom 100
        // and a scale from -5 to 5 the ratio is -10, and z = 3 lands at 8 * -10 + 100 = 20.
        // Computing it here, apart from the chart, lets tests check the drawn positions.
        const double ratio =
            (chart_.ChartTop() - chart_.ChartBottom()) / (chart_.ScaleMax() - chart_.ScaleMin());
        return static_cast<int>(std::nearbyint((z - chart_.ScaleMin()) * ratio + chart_.ChartBottom()));
    }
    // The bars start 7.5 percent of the chart's width in from its left edge: 15 pixels for a width
    // of 200.
    int BarLeft() const {
        return chart_.ChartLeft() +
               static_cast<int>(std::nearbyint((chart_.ChartRight() - chart_.ChartLeft()) * 0.075));
    }
};

TEST_F(ForecastHGTest, BarCountFollowsTheUsableValuesOfTheRange) {
    struct Case {
        int usable;
        int16_t bars;
    };
    // The cases fit one bar for ten usable values, rounded half to even and held between 15 and
    // 30. So 155 (15.5) and 165 (16.5) both give 16, 305 (30.5) gives 30, 316 would give 32 but is
    // cut to 30, and a single value is raised to 15.
    for (const Case& c :
         {Case{154, 15}, Case{155, 16}, Case{165, 16}, Case{305, 30}, Case{316, 30}, Case{1, 15}}) {
        // If the 40 blanks added below counted, the first case would have 194 values and 19 bars
        // instead of 15.
        std::vector<std::optional<double>> values = Rising(c.usable);
        // Empty cells do not count.
        for (int i = 0; i < 40; ++i) values.emplace_back(std::nullopt);
        Show(WithValues(values));
        chart_.Refresh();
        EXPECT_EQ(chart_.BarCount(), c.bars) << c.usable;
    }
}

TEST_F(ForecastHGTest, ConstantValuesFallInTheMiddleBarAndFrequenciesOutsideAreZero) {
    // Asking before the first count is an error, whereas after a count an index outside the bars
    // simply gives 0, as the calls with 0, -1 and 16 show.
    EXPECT_THROW(chart_.GetFrequency(0), vb::Error) << "no count yet";
    // Equal values have no spread to scale by. The chart then uses -5 to 5, and all six fall at z
    // = 0, in bar 8 of 15.
    Show(WithValues({4, 4, 4, 4, 4, 4}));
    chart_.setMaxFrequency(99);
    chart_.Refresh();
    EXPECT_EQ(chart_.ScaleMax(), 5);
    EXPECT_EQ(chart_.ScaleMin(), -5);
    ASSERT_EQ(chart_.BarCount(), 15);
    EXPECT_EQ(chart_.GetFrequency(8), 6);
    EXPECT_EQ(chart_.MaxFrequency(), 6) << "the count replaces a written value";
    EXPECT_EQ(chart_.GetFrequency(0), 0);
    EXPECT_EQ(chart_.GetFrequency(-1), 0);
    EXPECT_EQ(chart_.GetFrequency(16), 0);
    EXPECT_EQ(chart_.GetFrequency(8, true), 0);

    // The range starts at 5 and ends at 2, so it holds no record: the bar count falls to its
    // minimum and the frequencies are cleared, rather than left from the count before.
    SetTib(*repository_, 2, 5, 2);
    chart_.Refresh();
    EXPECT_EQ(chart_.BarCount(), 15);
    EXPECT_EQ(chart_.MaxFrequency(), 0);
    EXPECT_EQ(chart_.GetFrequency(8), 0);

    Show(WithValues(Rising(200)));
    chart_.Refresh();
    // A field but no records. The 20 bars checked below come from the 200 values refreshed just
    // before, so this case keeps old results where an empty range resets them.
    auto none = std::make_shared<jxrep::JxRepository>();
    none->Fields()->Add("X", jxrep::jxNumeric, 8, 2);
    chart_.setRepository(none);
    chart_.Refresh();
    EXPECT_EQ(chart_.BarCount(), 20) << "without records the last count stays";
}

TEST_F(ForecastHGTest, ANewFieldWithoutValuesStartsFromAZeroTrend) {
    auto repository = std::make_shared<jxrep::JxRepository>();
    repository->Fields()->Add("X", jxrep::jxNumeric, 8, 2);
    repository->Fields()->Add("Empty", jxrep::jxNumeric, 8, 2);
    for (int32_t row = 1; row <= 30; ++row) {
        jxrep::DataValueType cell;
        // Strictly growing values, so that the first field surely has a slope to leave behind.
        cell.Value = vb::Variant(10.0 + row * row);
        repository->SetValue(row, 1, cell);
    }
    Show(repository);
    chart_.setForecastType(ForecastType_Exponential);
    chart_.Refresh();
    // Asserted because the zeros below would prove nothing if the slope had been zero already.
    ASSERT_NE(chart_.Trend().M, 0);
    chart_.setDataFieldIndex(2);
    chart_.Refresh();
    EXPECT_EQ(chart_.Trend().M, 0);
    EXPECT_EQ(chart_.Trend().B, 0);
    EXPECT_EQ(chart_.Trend().MRBar, 0);
}

TEST_F(ForecastHGTest, ChartRectangleFollowsTheSharedTibHeightAndTheLabelMargin) {
    Show(WithValues({1, 2, 3}));
    Print();
    EXPECT_EQ(chart_.ChartTop(), 2);
    EXPECT_EQ(SharedLayoutValues().TopOffset, 2);
    EXPECT_EQ(SharedLayoutValues().BottomOffset, 21);
    {
        // Laying out a Forecast writes its tib height into the shared values, and these outlast
        // the chart, which is gone at the end of the scope. The histogram's top then moves from 2
        // to 2 + 9 = 11 at its next layout.
        ControlContainer forecastSite;
        Forecast forecast;
        forecastSite.Attach(forecast);
        forecast.InitNew();
        forecast.resize(500, 400);
        forecast.setRepository(repository_);
        forecast.Refresh();
        forecastSite.Detach(forecast);
    }
    ASSERT_EQ(SharedLayoutValues().TibHeight, 9) << "the forecast's tib markers";
    Print();
    EXPECT_EQ(chart_.ChartTop(), 11);
    EXPECT_EQ(chart_.ChartBottom(), 200 - 2 - 21);

    PropertyBag bag;
    // The property's setter refuses 0, but loading accepts it. Without labels the right margin
    // shrinks to 4 pixels.
    bag.WriteProperty("BandLabelType", vb::Variant(0));
    chart_.Load(bag);
    EXPECT_EQ(chart_.BandLabelType(), BLT_NONE) << "a bag's 0 is taken";
    chart_.setRepository(repository_);
    Print();
    EXPECT_EQ(chart_.ChartRight(), chart_.ClientWidth() - 4);
}

TEST_F(ForecastHGTest, BandsTargetLineAndConfidenceLabelsStandAtTheFixedZLimits) {
    Show(WithValues(Rising(40)));
    chart_.setBandLabelType(BLT_VALUES);
    Print();
    struct Band {
        Color colour;
        double z;
        bool upper;
    };
    // Listed in drawing order. Each upper band runs from its limit to the chart's top and each
    // lower one to the bottom, so a later band paints over the outer part of those before it.
    // Drawn the other way round, the target band would cover the rest.
    const Band bands[] = {{kTarget, 0, true},         {kUpperWarning, 1.5, true},
                          {kUpperControl, 3, true},   {kUpperSpec, 4, true},
                          {kTarget, 0, false},        {kLowerWarning, -1.5, false},
                          {kLowerControl, -3, false}, {kLowerSpec, -4, false}};
    int previous = -1;
    for (const Band& b : bands) {
        // Colour alone is not enough, as both target bands share one; the corner on the chart's
        // top or bottom tells them apart.
        const std::vector<int> at = All([&](const DrawCall& c) {
            return FilledWith(c, b.colour) && c.points[0].y == Y(b.z) &&
                   c.points[2].y == (b.upper ? chart_.ChartTop() : chart_.ChartBottom());
        });
        ASSERT_EQ(at.size(), 1u) << b.z;
        EXPECT_GT(at[0], previous) << b.z;
        EXPECT_EQ(Call(at[0]).points[0].x, chart_.ChartLeft());
        EXPECT_EQ(Call(at[0]).points[1].x, chart_.ChartRight());
        previous = at[0];
    }
    // The line must come after the bands, which would otherwise paint over it.
    const std::vector<int> target =
        All([](const DrawCall& c) { return c.op == DrawOp::Line && c.state.pen.Colour == kTargetLine; });
    ASSERT_EQ(target.size(), 1u);
    EXPECT_GT(target[0], previous);
    EXPECT_EQ(Call(target[0]).points[0].y, Y(0));

    std::vector<std::pair<std::string, int>> labels;
    // The labels stand one pixel right of the chart, which sets them apart from the other texts.
    // Their y is 7 above the line they name.
    for (const DrawCall* c : TextCalls())
        if (c->points[0].x == chart_.ChartRight() + 1) labels.emplace_back(c->text, c->points[0].y);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0], std::make_pair(std::string(" UCI "), Y(3) - 7));
    EXPECT_EQ(labels[1], std::make_pair(std::string(" LCI "), Y(-3) - 7));
    EXPECT_EQ(labels[2], std::make_pair(std::string(" Y "), Y(0) - 7));
}

TEST_F(ForecastHGTest, BarsGrowFromTheBarBaseAndTheCountAxisTicksEveryNthCount) {
    struct Case {
        int values;
        bool emptyRange;
        int32_t maxFrequency;
        std::vector<int32_t> tickCounts;
    };
    // The expected ticks for a maximum of 120 are the odd counts up to 119 and then 120 itself: 61
    // ticks, with the maximum marked although it breaks the step of two.
    std::vector<int32_t> odd;
    for (int32_t f = 1; f <= 119; f += 2) odd.push_back(f);
    odd.push_back(120);
    // 120 equal values put everything in one bar. The second case reverses its range, 3 to 1, so
    // no value counts and one tick at 0 remains.
    for (const Case& c : {Case{120, false, 120, odd}, Case{3, true, 0, {0}}}) {
        Show(WithValues(std::vector<std::optional<double>>(c.values, 7.0)));
        if (c.emptyRange) SetTib(*repository_, 2, 3, 1);
        Print();
        ASSERT_EQ(chart_.MaxFrequency(), c.maxFrequency);
        const int barLeft = BarLeft();
        // barLeft is an x position and also the space kept free at the right, so the longest bar
        // runs from barLeft to ChartRight() - barLeft. The test for zero avoids dividing by an
        // empty maximum.
        const double step = c.maxFrequency ? (chart_.ChartRight() - 2.0 * barLeft) / c.maxFrequency : 0;
        const std::vector<int> bars = All([](const DrawCall& d) { return FilledWith(d, kLine); });
        ASSERT_EQ(bars.size(), 15u);
        for (int i : bars) EXPECT_EQ(Call(i).points[0].x, barLeft);
        if (c.maxFrequency) {
            // The calls are listed from 0, so index 7 is bar 8, the one holding all the values.
            EXPECT_EQ(Call(bars[7]).points[1].x, chart_.ChartRight() - barLeft);
        }
        const int bottom = chart_.ChartBottom();
        std::vector<int> ticks;
        for (int i : All([&](const DrawCall& d) {
                 return d.op == DrawOp::Line && d.points[0].y == bottom && d.points[1].y == bottom + 7;
             }))
            ticks.push_back(Call(i).points[0].x);
        std::vector<int> expected;
        for (int32_t f : c.tickCounts)
            expected.push_back(static_cast<int>(std::nearbyint(barLeft + step * f)));
        ASSERT_EQ(ticks.size(), expected.size()) << c.maxFrequency;
        for (size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], expected[i], 1) << i;
        std::vector<const DrawCall*> counts;
        for (const DrawCall* t : TextCalls())
            if (t->points[0].y == bottom + 7) counts.push_back(t);
        // The axis has many ticks but a single number, the maximum, under the last tick.
        ASSERT_EQ(counts.size(), 1u);
        EXPECT_EQ(counts[0]->text, std::to_string(c.maxFrequency));
        EXPECT_EQ(counts[0]->points[0].x, ticks.back());
    }
}

TEST_F(ForecastHGTest, GoalLineOnlyStrictlyInsideTheChartAndTheFrameLast) {
    auto repository = WithValues({10, 12, 10, 12});
    Show(repository);
    // Neighbouring values differ by 2 throughout, so the average step is 2 and sigma about 1.77.
    const double sigma = 2 / 1.128;
    chart_.setCurrentRecord(0);
    struct Case {
        double zAtRecord4;
        bool drawn;
    };
    // The scale ends at -5 and 5. A goal exactly on an edge is left out just like one at 9, while
    // 2 and -1 are drawn with their label.
    for (const Case& c : {Case{2, true}, Case{-1, true}, Case{5, false}, Case{-5, false}, Case{9, false}}) {
        // The trend through 10, 12, 10, 12 has mean 11 and slope 0.4, which gives 11 + 1.5 * 0.4 =
        // 11.6 at record 4. Adding z times sigma places the goal at the wanted z of that record.
        chart_.setGoal(11.6 + c.zAtRecord4 * sigma);
        Print();
        EXPECT_EQ(chart_.CurrentRecord(), 4) << "0 became the record count";
        const std::vector<int> dotted = All([](const DrawCall& d) {
            return d.op == DrawOp::Line && d.state.pen.Style == PS_DOT && d.state.pen.Colour == kGoalColour;
        });
        bool labelled = false;
        for (const DrawCall* t : TextCalls()) labelled |= t->text == " Goal ";
        EXPECT_EQ(dotted.size(), c.drawn ? 1u : 0u) << c.zAtRecord4;
        EXPECT_EQ(labelled, c.drawn) << c.zAtRecord4;
        if (c.drawn) {
            EXPECT_NEAR(Call(dotted[0]).points[0].y, Y(c.zAtRecord4), 1);
        }
        // The page's own frame of the control's size follows.
        const DrawCall& last = page_.Calls()[page_.Calls().size() - 2];
        // The chart's frame comes after bands, bars and goal line, so none of them can paint over
        // it.
        EXPECT_TRUE(last.op == DrawOp::Polygon && last.state.brush.Hollow && last.state.pen.Colour == kBlack);
        EXPECT_EQ(last.points[0], (Point{chart_.ChartLeft(), chart_.ChartTop()}));
        EXPECT_EQ(last.points[2], (Point{chart_.ChartRight(), chart_.ChartBottom()}));
    }
}

TEST_F(ForecastHGTest, CursorReportsTheBarUnderADraggingLeftButton) {
    Show(WithValues(Rising(200)));
    chart_.Refresh();
    const int16_t bars = chart_.BarCount();
    struct Raised {
        int16_t bar;
        int32_t frequency;
        double position, above, below, max, min;
    };
    std::vector<Raised> raised;
    int moves = 0;
    // Zero means the handler leaves the minimum alone; any other value is written back through the
    // event's reference argument.
    double newMin = 0;
    chart_.OnCursorBarMove.Connect(
        [&](int16_t b, int32_t f, double p, double a, double w, double mx, double& mn) {
            raised.push_back({b, f, p, a, w, mx, mn});
            if (newMin != 0) mn = newMin;
        });
    chart_.MouseMove.Connect([&](int16_t&, int16_t&, float&, float&) { ++moves; });
    Move(Qt::LeftButton, static_cast<float>(chart_.ChartTop()));
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].bar, bars);
    const HistogramClasses& classes = chart_.Classes();
    EXPECT_EQ(raised[0].position, classes.BarEdges[bars]);
    EXPECT_EQ(raised[0].max, chart_.ScaleMax());
    EXPECT_EQ(raised[0].min, chart_.ScaleMin());
    Move(Qt::LeftButton, static_cast<float>(chart_.ChartBottom()));
    EXPECT_EQ(raised.size(), 1u) << "the bottom edge is below the lowest bar";
    // With both buttons or none the cursor event stays silent, yet MouseMove is raised for these
    // as well, which makes four moves with the two before.
    Move(Qt::LeftButton | Qt::RightButton, static_cast<float>(chart_.ChartTop() + 5));
    Move(Qt::NoButton, static_cast<float>(chart_.ChartTop() + 5));
    EXPECT_EQ(raised.size(), 1u);
    EXPECT_EQ(moves, 4);

    // A point just below a bar's middle selects the bar below.
    const double barHeight = (chart_.ChartBottom() - chart_.ChartTop()) / static_cast<double>(bars);
    // This is 2.6 bar heights below the top. With 20 bars the point lies in bar 18, under its
    // middle, and bar 17 is reported.
    const float lowerHalf = static_cast<float>(chart_.ChartTop() + 2 * barHeight + barHeight * 0.6);
    Move(Qt::LeftButton, lowerHalf);
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised[1].bar, bars - 3);
    EXPECT_EQ(raised[1].frequency, chart_.GetFrequency(bars - 3));
    for (int16_t b = 1; b <= bars; ++b) {
        const float y = static_cast<float>(chart_.ChartBottom() - (b - 0.9) * barHeight);
        Move(Qt::LeftButton, y);
        // The shares above and below the cursor are percentages, so together they make 100 apart
        // from rounding.
        EXPECT_NEAR(raised.back().above + raised.back().below, 100, 0.1) << b;
    }

    // A handler's scale minimum moves later cursor lines until the next refresh.
    const double original = chart_.ScaleMin();
    const float top = static_cast<float>(chart_.ChartTop());
    Move(Qt::LeftButton, top);
    const float atTop = chart_.CursorY();
    newMin = original - 2;
    Move(Qt::LeftButton, top);
    EXPECT_EQ(chart_.CursorY(), atTop) << "the handler runs after the line is drawn";
    EXPECT_EQ(chart_.ScaleMin(), newMin);
    // This stops further writes but does not undo the one made: the chart keeps the lowered
    // minimum, so the same pointer position now gives a different line. Refresh afterwards
    // restores the scale and clears the cursor.
    newMin = 0;
    Move(Qt::LeftButton, top);
    EXPECT_NE(chart_.CursorY(), atTop);
    chart_.Refresh();
    EXPECT_EQ(chart_.CursorY(), 0);
    EXPECT_EQ(chart_.ScaleMin(), original);
    Move(Qt::LeftButton, top);
    EXPECT_EQ(chart_.CursorY(), atTop);
}

TEST_F(ForecastHGTest, TheCursorLineDrawnTwiceLeavesTheImageAsItWas) {
    Show(WithValues(Rising(200)));
    chart_.Refresh();
    // The cursor is drawn into the back image itself, so the states to compare are copied before
    // the next move.
    const QImage before = chart_.BackImage().copy();
    const float y = static_cast<float>(chart_.ChartTop() + 10);
    Move(Qt::LeftButton, y);
    const QImage withLine = chart_.BackImage().copy();
    EXPECT_NE(withLine, before);
    const int row = static_cast<int>(std::nearbyint(chart_.CursorY()));
    for (int x = chart_.ChartLeft(); x <= chart_.ChartRight(); x += 7) {
        const QColor was = before.pixelColor(x, row), now = withLine.pixelColor(x, row);
        // Drawing inverts each channel, which is why a second drawing erases the first: 40 becomes
        // 215 and then 40 again. The row below is compared to show that the line is one pixel
        // thick.
        EXPECT_EQ(now, QColor(255 - was.red(), 255 - was.green(), 255 - was.blue())) << x;
        EXPECT_EQ(withLine.pixelColor(x, row + 1), before.pixelColor(x, row + 1)) << x;
    }
    // Moving away and back erases the other line and draws this one again.
    Move(Qt::LeftButton, (chart_.ChartTop() + chart_.ChartBottom()) / 2.0f);
    EXPECT_NE(chart_.BackImage(), withLine);
    Move(Qt::LeftButton, y);
    EXPECT_EQ(chart_.BackImage(), withLine);
}

TEST_F(ForecastHGTest, HighlightPaintsTheBarOfARecordInTheRange) {
    Show(WithValues({4, 4, 4, 4, 4, 4, std::nullopt}));
    // The range covers records 1 to 5 of seven, the last of which is empty.
    SetTib(*repository_, 2, 1, 5);
    chart_.Refresh();
    const HistogramClasses& classes = chart_.Classes();
    const int x = BarLeft() + 3;
    // Off the middle, where the goal line of a trend without spread lies.
    const int middle = (Y(classes.BarEdges[8]) + Y(classes.BarEdges[9])) / 2 - 3;
    EXPECT_EQ(Pixel(x, middle), jxqt::ToQColor(kLine));
    chart_.HighlightBar(2);
    EXPECT_EQ(chart_.HighlightedRecord(), 2);
    EXPECT_EQ(Pixel(x, middle), jxqt::ToQColor(kHighlight));
    EXPECT_EQ(Pixel(BarLeft(), middle), jxqt::ToQColor(kPoint)) << "outlined";
    chart_.ClearHighlight();
    EXPECT_EQ(chart_.HighlightedRecord(), 0);
    EXPECT_EQ(Pixel(x, middle), jxqt::ToQColor(kLine));

    // No record, one past the range, the empty one, and one that does not exist. Each request is
    // ignored, and the highlight of record 3 stays instead of being cleared.
    for (int32_t outside : {0, 6, 7, 8}) {
        chart_.HighlightBar(3);
        chart_.HighlightBar(outside);
        EXPECT_EQ(chart_.HighlightedRecord(), 3) << outside;
        chart_.ClearHighlight();
    }
    // A second highlight replaces the first, so one clear is enough to return to 0.
    chart_.HighlightBar(1);
    chart_.HighlightBar(2);
    chart_.ClearHighlight();
    EXPECT_EQ(chart_.HighlightedRecord(), 0);

    // Comparing splits each bar into an upper and a lower half. Record 2 lies in the first of the
    // two ranges, 1 to 3, and not in the second.
    repository_->setCompare(true);
    SetTib(*repository_, 3, 1, 3);
    SetTib(*repository_, 4, 4, 6);
    chart_.HighlightBar(2);
    EXPECT_EQ(chart_.HighlightedRecord(), 2);
    // Sample points a quarter of the bar's height from its edges, one in each half. With edge 9 at
    // y 80 and edge 8 at y 100 they fall at 85 and 95.
    const int upper = (3 * Y(classes.BarEdges[9]) + Y(classes.BarEdges[8])) / 4;
    const int lower = (Y(classes.BarEdges[9]) + 3 * Y(classes.BarEdges[8])) / 4;
    EXPECT_EQ(Pixel(x, upper), jxqt::ToQColor(kHighlight)) << "upper half";
    EXPECT_EQ(Pixel(x, lower), jxqt::ToQColor(kLine)) << "the lower half has no compare count";
    jxtesting::Screenshot(chart_, "forecasthg_highlight.png");
}

TEST_F(ForecastHGTest, MembersRefuseTheirBadValues) {
    struct Case {
        const char* name;
        std::function<void()> let;
    };
    const Case refused[] = {{"BandLabelType 0", [&] { chart_.setBandLabelType(0); }},
                            {"BandLabelType 3", [&] { chart_.setBandLabelType(3); }},
                            {"LineWidth 0", [&] { chart_.setLineWidth(0); }},
                            {"LineWidth -1", [&] { chart_.setLineWidth(-1); }}};
    for (const Case& c : refused) {
        try {
            c.let();
            // Unlike FAIL(), this goes on, so one accepted value does not hide the remaining
            // cases.
            ADD_FAILURE() << c.name;
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), vb::err::InvalidPropertyValue) << c.name;
            EXPECT_EQ(e.Source(), "ForecastHG1") << c.name;
        }
    }
    // A refused value leaves the property as it was. The setters below then accept the lowest
    // valid width and another label type.
    EXPECT_EQ(chart_.BandLabelType(), BLT_STRINGS);
    EXPECT_EQ(chart_.LineWidth(), 1);
    chart_.setLineWidth(1);
    chart_.setBandLabelType(BLT_VALUES);
    EXPECT_EQ(chart_.BandLabelType(), BLT_VALUES);

    EXPECT_THROW(chart_.GetTibIndex(vb::Variant(1)), vb::Error) << "no repository";
    Show(WithValues({1, 2, 3, 4, 5}));
    SetTib(*repository_, 2, 2, 4);
    // The answer for tib 2 is 4, the last record of its range from 2 to 4.
    EXPECT_EQ(chart_.GetTibIndex(vb::Variant(2)), 4);
    try {
        chart_.GetTibIndex(vb::Variant(5));
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::SubscriptOutOfRange);
        EXPECT_EQ(e.Description(), "Subscript out of range in GetTibIndex");
        // This error carries no source, unlike the refused property values above, which name the
        // control.
        EXPECT_EQ(e.Source(), "");
    }
    // Forgets what the setters above reported. Of the two calls that follow, CurrentRecord does
    // not report a change and Goal does.
    container_.ClearChangedProperties();
    chart_.setCurrentRecord(3);
    chart_.setGoal(1);
    EXPECT_EQ(container_.ChangedProperties(), std::vector<std::string>{"Goal"});
}

TEST_F(ForecastHGTest, PropertyBagKeysAndDefaults) {
    PropertyBag fresh;
    chart_.Save(fresh);
    // The fixture runs without a border, which is not the default. The later Load from a bag
    // without this key restores the default, so BorderStyle is missing from the second list of
    // names.
    EXPECT_EQ(fresh.Names(), std::vector<std::string>{"BorderStyle"}) << "the rest are at their defaults";

    PropertyBag bag;
    // The stored key differs from the member it feeds, ShowBandLabels. Renaming either side must
    // keep this key, or saved settings would no longer be found.
    bag.WriteProperty("ShowBandValues", vb::Variant(false));
    chart_.Load(bag);
    EXPECT_FALSE(chart_.ShowBandLabels());
    chart_.setGoal(2.5);
    chart_.setForecastType(ForecastType_Exponential);
    PropertyBag saved;
    chart_.Save(saved);
    EXPECT_EQ(saved.Names(), (std::vector<std::string>{"ShowBandValues", "ForecastType", "Goal"}));
    // Goal is kept as a Double, so its type survives the bag as well as its value.
    EXPECT_EQ(saved.ReadProperty("Goal").Type(), vb::VarType::Double);
    EXPECT_EQ(vb::CDbl(saved.ReadProperty("Goal")), 2.5);
}

TEST_F(ForecastHGTest, StepFailuresCarryTheirOwnTexts) {
    struct Case {
        Color failOn;
        bool measureFails;
        std::string source, description;
    };
    const std::string caught = vb::Error(vb::err::OutOfMemory).Description();
    // The chart and bar steps add the error number before the caught text, while the band step
    // adds the text alone and names another source. In the first case measuring fails before any
    // polygon is filled, so its colour of 0 plays no part.
    const Case cases[] = {
        {0, true, "JxCharts.ForecastHG",
         "An error occurred while setting chart rectangle.\r\n" + std::to_string(vb::err::OutOfMemory) +
             ": " + caught},
        {kTarget, false, "Histogram.DrawColorBands",
         "An error occured while drawing histogram color bands.\r\n" + caught},
        {kLine, false, "JxCharts.ForecastHG",
         "An error occurred while drawing user bars.\r\n" + std::to_string(vb::err::OutOfMemory) + ": " +
             caught},
    };
    Show(WithValues(Rising(20)));
    for (const Case& c : cases) {
        // New for each case, so that neither the armed flag nor a saved drawing state carries
        // over. The metrics come first because the page uses them for as long as it lives.
        FailingMetrics fails;
        FailingPage page(fails, {300, 200});
        page.failOn = c.failOn;
        fails.armed = c.measureFails;
        try {
            chart_.PrintControl(page, 0, 0);
            ADD_FAILURE() << c.source;
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), vb::err::OutOfMemory);
            EXPECT_EQ(e.Source(), c.source);
            EXPECT_EQ(e.Description(), c.description);
        }
        EXPECT_EQ(page.SavedLevels(), 0) << "the clip is given back";
        // Printing mode has to end on the failing path too, not just after a complete page.
        EXPECT_FALSE(chart_.Printing());
    }
}

TEST_F(ForecastHGTest, PrintedAreaUsesEdgesResolutionAndThePage) {
    Show(WithValues(Rising(30)));
    chart_.setBandLabelType(BLT_VALUES);
    RecordingSurface wide(metrics_, {800, 600});
    // The same font as on the fixture's page keeps the text extents, and so the margins,
    // comparable.
    wide.SelectFont(page_.State().font);
    chart_.PrintControl(wide, 100, 0, 500, 0);
    EXPECT_EQ(chart_.ChartLeft(), 102);
    const int right = chart_.ChartRight();
    // 500 in the first call is the right edge, not a width. A control 400 wide printed at 100
    // without edges ends there too, so both calls give the same chart rectangle.
    chart_.resize(400, 200);
    chart_.PrintControl(wide, 100, 0);
    EXPECT_EQ(chart_.ChartLeft(), 102);
    EXPECT_EQ(chart_.ChartRight(), right);

    // 600 dots per inch against 96 is a factor of 6.25, so the offset of 16 becomes 100. The
    // chart's inner margin of 2 is added unscaled.
    RecordingSurface fine(metrics_, {5000, 5000}, RecordingSurface::CapsFor({5000, 5000}, 600));
    fine.SelectFont(page_.State().font);
    chart_.PrintControl(fine, 16, 0);
    EXPECT_EQ(chart_.ChartLeft(), 100 + 2) << "16 pixels at 6.25";
    // The page is half as high as the control, so the bottom is measured from 100 rather than 200,
    // which gives 77.
    RecordingSurface small(metrics_, {300, 100});
    small.SelectFont(page_.State().font);
    chart_.PrintControl(small, 0, 0);
    EXPECT_EQ(chart_.ChartBottom(), 100 - 2 - 21) << "cut to the page";
    EXPECT_FALSE(chart_.Printing());
    EXPECT_EQ(chart_.ClientWidth(), 400);
}

TEST_F(ForecastHGTest, RecordingFillsTheBackgroundAndPagesAreWritten) {
    Show(WithValues(Rising(60)));
    chart_.setBackColor(0x00E0F0FF);
    RecordingSurface target(metrics_, {900, 200});
    const Picture picture = chart_.RecordPicture();
    // The background fill has to be the first call, since anything drawn earlier would be covered
    // by it.
    EXPECT_EQ(picture.calls.front().state.backgroundColor, 0x00E0F0FF);
    EXPECT_TRUE(FilledWith(picture.calls.front(), 0x00E0F0FF));
    // The control is 300 by 200; the recorded picture is fitted to 900 by 100, so the two
    // directions are scaled differently.
    chart_.PrintControl2(target, 0, 0, 900, 100);
    ASSERT_FALSE(target.Calls().empty());
    EXPECT_EQ(target.Calls().front().points[2], (Point{900, 100})) << "stretched to the rectangle";
    const QString pdf = testing::OutputPath("forecasthg.pdf");
    {
        // The scope ends the document after Finish, before the file is opened for reading.
        PdfDocument document(pdf, {2500, 1700}, 600);
        ASSERT_TRUE(document.IsOpen());
        chart_.PrintControl(document.Surface(), 0, 0);
        ASSERT_TRUE(document.Finish());
    }
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
}

TEST_F(ForecastHGTest, DesignSampleAmbientFontAndPointerCrossings) {
    ControlContainer designer;
    designer.SetUserMode(false);
    designer.SetDisplayName("Spread");
    ForecastHG designed;
    designer.Attach(designed);
    // At design time InitNew builds its own sample: 50 records in a field named after the
    // control's display name. It also counts them, and 50 values give the minimum of 15 bars.
    designed.InitNew();
    ASSERT_TRUE(designed.Repository());
    EXPECT_EQ(designed.Repository()->RecordCount(), 50);
    EXPECT_EQ(designed.Repository()->Fields()->Item(vb::Variant(1))->FieldName(), "Spread");
    EXPECT_EQ(designed.BarCount(), 15) << "refreshed on the sample";
    designer.Detach(designed);

    Show(WithValues(Rising(30)));
    // A new repository alone does not count the bars; the change of ambient font below triggers
    // the refresh.
    EXPECT_EQ(chart_.BarCount(), 0);
    StdFont larger;
    larger.Size = 12;
    container_.SetFont(larger);
    EXPECT_EQ(chart_.Font().Size, 12);
    EXPECT_EQ(chart_.BarCount(), 15) << "the ambient font refreshes";

    int enters = 0, exits = 0;
    chart_.MouseEnter.Connect([&] { ++enters; });
    chart_.MouseExit.Connect([&] { ++exits; });
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QApplication::sendEvent(&chart_, &enter);
    // A second enter without a leave between is not reported again, so the count stays at 1.
    QApplication::sendEvent(&chart_, &enter);
    QApplication::sendEvent(&chart_, &leave);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
}

TEST_F(ForecastHGTest, ScreenshotOfANoisyRisingSeries) {
    std::vector<std::optional<double>> values;
    // A rise of 0.2 per record with a wave of height 3 and repeatable noise of up to 3.2 either
    // way, so each run draws the same picture.
    for (int i = 1; i <= 240; ++i)
        values.emplace_back(20 + 0.2 * i + 3 * std::sin(i * 1.7) + ((i * 53) % 17 - 8) * 0.4);
    Show(WithValues(values));
    chart_.setChartColors(std::make_shared<jxChartColors>());
    chart_.setGoal(80);
    // Zero turns into the record count, 240, when the chart is laid out. The trend is near 68
    // there, so the goal of 80 lies above it.
    chart_.setCurrentRecord(0);
    chart_.resize(320, 360);
    chart_.show();
    chart_.Refresh();
    jxtesting::Screenshot(chart_, "forecasthg.png");
}

}  // namespace
}  // namespace jxcharts::qt
