// The scatter plot on the offscreen platform: its picture on a recording surface with fixed text
// metrics (markers, bands, axes, statistics lines), its members, the highlight and persistence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../ChartTestSupport.h"
#include "PagedChartFixture.h"
#include "QtTestSupport.h"
#include "ScatterSampleRepository.h"
#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/Scale.h"
#include "charts/chart_module/SharedNullValue.h"
#include "charts/scatter/qt/ScatterPlot.h"
#include "platform/vb/Error.h"

namespace jxcharts::qt {
namespace {

using jxrep::jxChartColors;
using jxrep::jxChartLimits;
using Values = std::vector<std::optional<double>>;

using namespace jxcharts::qt::testing;

// The pen colour by which the axis test picks limit lines out of the recorded Line calls.
constexpr Color kAxis = 0xE0E0E0;

// Goes through the seven setters as member pointers and changes only the types, not the limit
// values, so a test can afterwards switch on single limits by giving them a type again.
void BlankAllLimits(jxChartLimits& limits) {
    for (auto set : {&jxChartLimits::setUSLType, &jxChartLimits::setUCLType, &jxChartLimits::setUWLType,
                     &jxChartLimits::setTGTType, &jxChartLimits::setLWLType, &jxChartLimits::setLCLType,
                     &jxChartLimits::setLSLType})
        (limits.*set)(jxrep::JXLT_BLANK);
}

// A scatter plot of 300 x 200 client pixels on a container at run time, printed onto a recording
// page of the same size and resolution.
class ScatterPlotTest : public PagedChartTest<ScatterPlot> {
protected:
    ScatterPlotTest() : PagedChartTest("ScatterPlot1") {}

    // Fields "X" and "Y" with blank limits, so without statistics beyond their counts: each field's
    // allowed range, that of its values, gives its scale. The chart plots Y against X.
    void ShowPairs(const Values& xs, const Values& ys) {
        // Each call starts a new repository, so a test can show several data sets in turn without
        // rows or limits left from the last. References got from Limits before the call belong to
        // the earlier repository.
        repository_ = std::make_shared<jxrep::JxRepository>();
        repository_->Fields()->Add("X", jxrep::jxNumeric, 8, 2);
        repository_->Fields()->Add("Y", jxrep::jxNumeric, 8, 2);
        // Rows and fields count from 1. The longer column sets the number of rows; where a column
        // is shorter or holds no value, the row still gets a cell, left as constructed, which
        // stands for a missing value.
        for (size_t i = 0; i < std::max(xs.size(), ys.size()); ++i)
            for (int f = 1; f <= 2; ++f) {
                const Values& column = f == 1 ? xs : ys;
                jxrep::DataValueType cell;
                if (i < column.size() && column[i]) cell.Value = vb::Variant(*column[i]);
                repository_->SetValue(static_cast<int32_t>(i + 1), f, cell);
            }
        for (int f = 1; f <= 2; ++f) {
            BlankAllLimits(Limits(f));
            // Start values outside all test data, so the first value replaces both. A column
            // without values leaves high below low, and the allowed range then becomes the single
            // point 1 instead of -1e300 to 1e300.
            double high = -1e300, low = 1e300;
            for (const std::optional<double>& v : f == 1 ? xs : ys)
                if (v) high = std::max(high, *v), low = std::min(low, *v);
            if (high < low) high = low = 1;
            jxrep::jxDataField& field = *repository_->Fields()->Item(vb::Variant(f));
            field.setMaximumValue(high);
            field.setMinimumValue(low);
        }
        // The chart shares the repository rather than a finished picture of it: tests change
        // limits and names after this call and expect the next Print to show them.
        chart_.setRepository(repository_);
        chart_.setxField(1);
        chart_.setyField(2);
    }
    jxChartLimits& Limits(int field) { return *repository_->Fields()->Item(vb::Variant(field))->Limits(); }
    // The pointers lead into the page's own list of calls, in drawing order. Fetch them again
    // after each Print.
    std::vector<const DrawCall*> Calls(DrawOp op) const {
        std::vector<const DrawCall*> found;
        for (const DrawCall& c : page_.Calls())
            if (c.op == op) found.push_back(&c);
        return found;
    }
    // Finds the first call whose whole text matches, blanks included; nullptr means the text was
    // not drawn. Assert on the result before reading its points or font.
    const DrawCall* TextCall(std::string_view text) const {
        for (const DrawCall& c : page_.Calls())
            if (c.op == DrawOp::Text && c.text == text) return &c;
        return nullptr;
    }
    // Leaving out hollow brushes drops the frame around the plot, so the indexes count only
    // painted areas: the bands first, then the box behind a highlighted statistic.
    std::vector<const DrawCall*> FilledPolygons() const {
        std::vector<const DrawCall*> found;
        for (const DrawCall* c : Calls(DrawOp::Polygon))
            if (!c->state.brush.Hollow) found.push_back(c);
        return found;
    }
    // The pixel row of a y value, reckoned up from the plot's bottom edge with the chart's own
    // scale functions. It reads the edges and scale as they stand at the call, so use it after the
    // Print it is compared with.
    int32_t YAt(double v) const {
        const double ratio =
            GetScaleRatio(chart_.ChartTop(), chart_.ChartBottom(), chart_.YScaleMax(), chart_.YScaleMin());
        return ToPixel(
            GetScalePosition(ratio, v, chart_.YScaleMin(), static_cast<float>(chart_.ChartBottom())));
    }
    // A negative step counts down: Range(10, -2, 5) gives 10, 8, 6, 4, 2.
    static Values Range(double from, double step, int count) {
        Values values;
        for (int i = 0; i < count; ++i) values.emplace_back(from + step * i);
        return values;
    }
};

TEST_F(ScatterPlotTest, PerfectCorrelationShowsBandsMarkersAndHighlightedStatistics) {
    ShowPairs(Range(1, 1, 5), Range(2, 2, 5));
    SetSharedNullValue(0);  // no control chart has drawn yet
    Print();
    // Without statistics of their own the fields' allowed ranges give the scales, padded by 5 %.
    EXPECT_DOUBLE_EQ(chart_.XScaleMax(), 5.2);
    EXPECT_DOUBLE_EQ(chart_.XScaleMin(), 0.8);
    EXPECT_DOUBLE_EQ(chart_.YScaleMax(), 10.4);
    EXPECT_TRUE(chart_.Significant());
    EXPECT_EQ(Calls(DrawOp::Ellipse).size(), 5u);
    const std::vector<const DrawCall*> bands = FilledPolygons();
    ASSERT_GE(bands.size(), 5u);
    // Back to front: the widest band is drawn first, so that each narrower one lies on top of it
    // and stays visible with the outer one showing at its edges.
    const Color order[] = {kUpperControl, kUpperWarning, kTarget, kTargetLine};
    // One band step is a twentieth of the y scale, here 8.8 * 0.05 = 0.44.
    const double unit = (chart_.YScaleMax() - chart_.YScaleMin()) * 0.05;
    // The fitted line y = 2x at the two ends of the x scale: 1.6 on the left and 10.4 on the
    // right.
    const double atLeft = 2 * chart_.XScaleMin(), atRight = 2 * chart_.XScaleMax();
    // Band k reaches k steps above and below the line. For k = 3 the left corners stand at 2.92
    // and 0.28; for k = 0 the upper and lower edges coincide and the polygon is the line itself.
    for (int k = 3; k >= 0; --k) {
        const DrawCall& band = *bands[3 - k];
        EXPECT_EQ(band.state.brush.Colour, order[3 - k]);
        EXPECT_EQ(band.points, (std::vector<Point>{{chart_.ChartLeft(), YAt(atLeft + k * unit)},
                                                   {chart_.ChartRight(), YAt(atRight + k * unit)},
                                                   {chart_.ChartRight(), YAt(atRight - k * unit)},
                                                   {chart_.ChartLeft(), YAt(atLeft - k * unit)}}))
            << "k = " << k;
        // The clip is needed because the bands run past the scale: 0.28 lies below its minimum
        // 1.6, and 10.4 + 1.32 above its maximum.
        ASSERT_TRUE(band.state.clip.has_value());
    }
    // The box behind the first value, then the value on it.
    const DrawCall* explained = TextCall("+100.0%");
    ASSERT_NE(explained, nullptr);
    EXPECT_EQ(bands[4]->state.brush.Colour, kHighlight);
    EXPECT_EQ(bands[4]->points.front(), explained->points.front());
    EXPECT_NE(TextCall("4.00"), nullptr);
    EXPECT_NE(TextCall("Variation Explained: "), nullptr);
    EXPECT_NE(TextCall("Covariance: "), nullptr);
}

// The reversed data has the same spread as a perfect rise, so only the signs change. Without y
// values there are no markers, and the lines read zero, the percentage with a minus sign.
TEST_F(ScatterPlotTest, StatisticsLinesOfOtherData) {
    struct Case {
        const char* name;
        Values xs, ys;
        const char* explained;
        const char* covariance;
        size_t markers;
    };
    const Case cases[] = {
        {"reversed", Range(1, 1, 5), Range(10, -2, 5), "-100.0%", "-4.00", 5},
        {"no y values", Range(1, 1, 5), Values(5), "-0.0%", "0.00", 0},
    };
    for (const Case& c : cases) {
        ShowPairs(c.xs, c.ys);
        Print();
        EXPECT_NE(TextCall(c.explained), nullptr) << c.name;
        EXPECT_NE(TextCall(c.covariance), nullptr) << c.name;
        EXPECT_EQ(Calls(DrawOp::Ellipse).size(), c.markers) << c.name;
        // The frame has to be the last call, so that bands and markers do not cover it, and
        // hollow, so that it does not cover them.
        const DrawCall& frame = page_.Calls().back();
        EXPECT_EQ(frame.op, DrawOp::Polygon) << c.name;
        EXPECT_TRUE(frame.state.brush.Hollow) << c.name;
        EXPECT_EQ(frame.points.front(), (Point{chart_.ChartLeft(), chart_.ChartTop()})) << c.name;
    }
}

// Rows 1 to 5 have no y value and rows 6 to 10 have one. With range 3 chosen the markers come from
// rows 6 to 10, while the covariance is still taken from range 2, which holds no complete pair.
TEST_F(ScatterPlotTest, CovarianceWithoutPairsInRangeTwoReadsNotAvailable) {
    Values ys(5);
    for (double v : {3.0, 1.0, 4.0, 1.0, 5.0}) ys.emplace_back(v);
    ShowPairs(Range(1, 1, 10), ys);
    SetTib(*repository_, 2, 1, 5);
    SetTib(*repository_, 3, 6, 10);
    chart_.setSelectionIndex(3);
    Print();
    EXPECT_EQ(Calls(DrawOp::Ellipse).size(), 5u) << "the markers come from range 3";
    EXPECT_NE(TextCall("n/a"), nullptr);
}

TEST_F(ScatterPlotTest, RefusedAndAcceptedValues) {
    for (int16_t width : {0, -3}) {
        try {
            chart_.setLineWidth(width);
            FAIL() << width;
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), 380);
        }
    }
    // A refused width leaves the old one in place.
    EXPECT_EQ(chart_.LineWidth(), 1);
    // Unlike the line width, the point width refuses only zero of the values tried here; a
    // negative one is kept as given.
    EXPECT_THROW(chart_.setPointWidth(0), vb::Error);
    chart_.setPointWidth(-4);
    EXPECT_EQ(chart_.PointWidth(), -4);
    // A field number is accepted without a repository to check it against. 40000 exceeds the
    // 16-bit maximum of 32767, so it raises an overflow and the 7 stays.
    chart_.setxField(7);
    try {
        chart_.setxField(40000);
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::Overflow);
    }
    EXPECT_EQ(chart_.xField(), 7);
    // At design time the current record cannot be set.
    container_.SetUserMode(false);
    EXPECT_THROW(chart_.setCurrentRecord(3), vb::Error);
    container_.SetUserMode(true);
}

TEST_F(ScatterPlotTest, TitlesReplaceUnderscoresAndMayCarryTheFieldNumber) {
    ShowPairs(Range(1, 1, 5), Range(3, 1, 5));
    // The last underscore becomes a blank too, so the expected title ends in one; TextCall would
    // not find it trimmed.
    repository_->Fields()->Item(vb::Variant(2))->setFieldName("Part_No_");
    // Both axes now plot field 2, which is why the prefix reads v2.
    chart_.setxField(2);
    Print();
    EXPECT_NE(TextCall("Part No "), nullptr);
    chart_.setPrefixFieldName(true);
    Print();
    EXPECT_NE(TextCall("v2 - Part No "), nullptr);
}

// On the x axis a limit is a vertical line, known by its two ends sharing one x. A fixed limit is
// labelled with its own caption, a calculated target with the abbreviation of the average.
TEST_F(ScatterPlotTest, AxesDrawLimitLinesWithTheirLabels) {
    ShowPairs(Range(1, 1, 5), Range(3, 1, 5));
    jxChartLimits& x = Limits(1);
    x.setUCLType(jxrep::JXLT_FIXED);
    x.setUCL(5);
    x.setTGTType(jxrep::JXLT_CALCULATED);
    chart_.setBandLabelType(BLT_STRINGS);
    Print();
    std::vector<const DrawCall*> vertical;
    for (const DrawCall* c : Calls(DrawOp::Line))
        if (c->state.pen.Colour == kAxis && c->points[0].x == c->points[1].x) vertical.push_back(c);
    ASSERT_EQ(vertical.size(), 2u);
    const std::string ucl = repository_->LimitProps()->Item(jxrep::LNC_UCL)->Caption();
    const std::string average = repository_->StatProps()->Item(jxrep::DST_AVERAGE)->Abbreviation();
    const DrawCall* uclLabel = TextCall(ucl);
    ASSERT_NE(uclLabel, nullptr);
    // Escapement counts tenths of a degree, so the label is turned by 270 degrees.
    EXPECT_EQ(uclLabel->state.font.Escapement, 2700);
    EXPECT_NE(TextCall(average), nullptr);
    chart_.setBandLabelType(BLT_VALUES);
    Print();
    EXPECT_NE(TextCall("5"), nullptr);

    // A fixed target of a field whose target follows the calculation stands at the calculated one.
    x.setTGTType(jxrep::JXLT_FIXED);
    x.setTGT(1.5);
    repository_->Fields()->Item(vb::Variant(1))->setTargetMethod(jxrep::jxTargetBasedOnCalc);
    chart_.setBandLabelType(BLT_STRINGS);
    Print();
    // The expected position comes from the calculated limits of selection 2, not from the 1.5 set
    // above. The label must still be the target's caption, as the type is fixed.
    const double calculated = repository_->Fields()
                                  ->Item(vb::Variant(1))
                                  ->Selections()
                                  ->Item(vb::Variant(2))
                                  ->CalculatedLimits()
                                  ->TGT();
    const double ratio =
        GetScaleRatio(chart_.ChartRight(), chart_.ChartLeft(), chart_.XScaleMax(), chart_.XScaleMin());
    const int32_t at = ToPixel(static_cast<float>(
        GetScalePosition(ratio, calculated, chart_.XScaleMin(), static_cast<float>(chart_.ChartLeft()))));
    bool targetLine = false;
    for (const DrawCall* c : Calls(DrawOp::Line))
        targetLine =
            targetLine || (c->state.pen.Colour == kAxis && c->points[0].x == at && c->points[1].x == at);
    EXPECT_TRUE(targetLine);
    EXPECT_NE(TextCall(repository_->LimitProps()->Item(jxrep::LNC_TGT)->Caption()), nullptr);
    x.setTGTType(jxrep::JXLT_CALCULATED);

    // A y caption ends at the plot's left edge, inside the surface even without band labels.
    jxChartLimits& y = Limits(2);
    y.setUSLType(jxrep::JXLT_FIXED);
    y.setUSL(7);
    y.setLSLType(jxrep::JXLT_FIXED);
    y.setLSL(repository_->NullValue());
    chart_.setBandLabelType(BLT_NONE);
    Print();
    const std::string usl = repository_->LimitProps()->Item(jxrep::LNC_USL)->Caption();
    const DrawCall* uslLabel = TextCall(usl);
    ASSERT_NE(uslLabel, nullptr);
    EXPECT_GE(uslLabel->points.front().x, 0);
    // The caption is right-aligned: its start plus its width on the recording page meets the
    // plot's left edge.
    EXPECT_EQ(uslLabel->points.front().x + page_.TextExtent(usl).cx, chart_.ChartLeft());
    EXPECT_EQ(TextCall(repository_->LimitProps()->Item(jxrep::LNC_LSL)->Caption()), nullptr)
        << "a limit at the null value draws nothing";
}

// A highlight position of 0 means that no point is marked, which is also what index 0 leaves
// behind.
TEST_F(ScatterPlotTest, HighlightInvertsTheMarkerAndKeepsTheStyle) {
    ShowPairs({1, 2, 3, 4}, {3, 1, 2, 4});
    chart_.setDataHighlightStyle(DHS_Filled_Square);
    chart_.show();
    chart_.Refresh();
    chart_.HighlightPoint(0);
    EXPECT_EQ(chart_.HighlightX(), 0);
    chart_.HighlightPoint(2);
    ASSERT_NE(chart_.HighlightX(), 0);
    const int x = ToPixel(chart_.HighlightX()), y = ToPixel(chart_.HighlightY());
    const QImage& image = chart_.BackImage();
    // The marker width 4 plus 2 puts the square's edge 6 pixels from the centre.
    EXPECT_EQ(image.pixelColor(x + 6, y), QColor(Qt::black)) << "a hollow square two pixels larger";
    EXPECT_EQ(chart_.DataHighlightStyle(), DHS_Filled_Square);
    EXPECT_EQ(chart_.PointWidth(), 4);
    // Inverting the same pixels twice restores them, so a repeated call has to erase the old mark
    // and then draw a new one, or the mark would vanish.
    chart_.HighlightPoint(2);
    EXPECT_EQ(chart_.BackImage().pixelColor(x + 6, y), QColor(Qt::black)) << "erased and drawn again";
}

// HighlightPoint takes the record number in the whole data, not a position within the range: 7
// lies in range 3, records 5 to 10, and 2 does not.
TEST_F(ScatterPlotTest, HighlightTestsTheChosenRange) {
    ShowPairs(Range(1, 1, 10), {3, 1, 2, 4, 6, 2, 8, 1, 5, 3});
    SetTib(*repository_, 2, 1, 4);
    SetTib(*repository_, 3, 5, 10);
    chart_.setSelectionIndex(3);
    chart_.Refresh();
    chart_.HighlightPoint(7);
    EXPECT_NE(chart_.HighlightX(), 0);
    chart_.HighlightPoint(2);
    EXPECT_EQ(chart_.HighlightX(), 0) << "outside range 3: the old mark is erased, none drawn";
}

TEST_F(ScatterPlotTest, PropertyBagKeysOrderAndDefaults) {
    ScatterPlot empty;
    container_.Attach(empty);
    empty.Load(PropertyBag());
    EXPECT_EQ(empty.BandLabelType(), BLT_NONE);
    EXPECT_EQ(empty.PointWidth(), 4);
    EXPECT_EQ(empty.Caption(), "Scatter Plot");
    EXPECT_EQ(empty.SelectionIndex(), 2);
    PropertyBag fresh;
    // Properties at their defaults are not written, so a control loaded from an empty bag saves an
    // empty one.
    empty.Save(fresh);
    EXPECT_TRUE(fresh.Empty());
    container_.Detach(empty);

    // Each value differs from its default, so each gets a key. The names come back in the order
    // Save writes them, not the order set here: SelectionIndex is set first and saved last.
    chart_.setSelectionIndex(3);
    chart_.setShowBandLabels(false);
    chart_.setCaption("Relate");
    chart_.setPointWidth(6);
    chart_.setBorderStyle(jxBSC_3D);
    chart_.setCurrentRecord(9);
    PropertyBag bag;
    chart_.Save(bag);
    EXPECT_EQ(bag.Names(), (std::vector<std::string>{"PointWidth", "BorderStyle", "ShowBandValues", "Caption",
                                                     "CurrentRecord", "SelectionIndex"}));
    ScatterPlot restored;
    container_.Attach(restored);
    restored.Load(bag);
    EXPECT_FALSE(restored.ShowBandLabels());
    EXPECT_EQ(restored.CurrentRecord(), 9);
    EXPECT_EQ(restored.SelectionIndex(), 3);
    container_.Detach(restored);
}

TEST_F(ScatterPlotTest, ScreenshotOfACorrelatedSample) {
    Values xs, ys;
    // A fixed formula in place of random numbers keeps the picture the same on each run. x steps
    // through 10 to 19.8 and y is 2x shifted by -3 to 3: for i = 1, x is 17.4 and y is 34.8 + 3 =
    // 37.8.
    for (int i = 0; i < 60; ++i) {
        xs.emplace_back(10 + (i * 37 % 50) / 5.0);
        ys.emplace_back(2 * *xs.back() + ((i * 13) % 7) - 3);
    }
    ShowPairs(xs, ys);
    for (int f = 1; f <= 2; ++f) {
        Limits(f).setUCLType(jxrep::JXLT_CALCULATED);
        Limits(f).setLCLType(jxrep::JXLT_CALCULATED);
        Limits(f).setTGTType(jxrep::JXLT_CALCULATED);
        // The scale from the statistics, which take in the limits.
        repository_->Fields()->Item(vb::Variant(f))->setMaximumValue(0);
    }
    chart_.setChartColors(std::make_shared<jxChartColors>());
    chart_.setBandLabelType(BLT_STRINGS);
    chart_.resize(360, 300);
    chart_.show();
    chart_.Refresh();
    chart_.HighlightPoint(5);
    jxtesting::Screenshot(chart_, "scatter_plot.png");
}

TEST_F(ScatterPlotTest, ScreenshotOfTheSampleApplication) {
    testing::SampleRepository sample;
    // Field gives 0 for a name it does not find, so a sample without this field ends the test
    // here, before anything is drawn.
    ASSERT_GT(sample.Field("Diameter"), 0);
    chart_.setRepository(sample.Repository());
    chart_.setxField(sample.Field("Diameter"));
    chart_.setyField(sample.Field("Length"));
    chart_.setChartColors(nullptr);
    chart_.setBandLabelType(BLT_STRINGS);
    chart_.resize(420, 340);
    chart_.show();
    chart_.Refresh();
    jxtesting::Screenshot(chart_, "scatter_plot_sample.png");
}

}  // namespace
}  // namespace jxcharts::qt
