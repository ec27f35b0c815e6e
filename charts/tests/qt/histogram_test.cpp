// The histogram on the offscreen platform: its layout and drawing on a recording surface with
// fixed text metrics, its classes and shares, the mouse, the highlight, persistence and printing.
#include "charts/histogram/qt/Histogram.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMouseEvent>
#include <QSvgRenderer>

#include "../ChartTestSupport.h"
#include "PagedChartFixture.h"
#include "QtTestSupport.h"
#include "charts/chart_module/SharedNullValue.h"
#include "charts/qt/PrintTargets.h"
#include "platform/qt/Colors.h"
#include "platform/vb/Error.h"

namespace jxcharts::qt {
namespace {

using jxrep::jxChartColors;
using jxrep::jxChartLimits;

using namespace jxcharts::qt::testing;

// The seven setters share one signature, so a list of member pointers can run through them. A test
// that wants the scale to follow the field's range, or just the limits it sets itself, calls this
// first.
void BlankAllLimits(jxChartLimits& limits) {
    for (auto set : {&jxChartLimits::setUSLType, &jxChartLimits::setUCLType, &jxChartLimits::setUWLType,
                     &jxChartLimits::setTGTType, &jxChartLimits::setLWLType, &jxChartLimits::setLCLType,
                     &jxChartLimits::setLSLType})
        (limits.*set)(jxrep::JXLT_BLANK);
}

// A histogram of 300 x 200 client pixels, without border, on a container at run time.
class HistogramTest : public PagedChartTest<Histogram> {
protected:
    HistogramTest() : PagedChartTest("Histogram1") {}

    // The fixture keeps the same repository the chart gets, so Limits and SetRange can still
    // change it afterwards. Nothing is drawn here: a test has to call Print or Refresh before it
    // reads bars, scale or rectangle.
    void Show(jxrep::JxRepositoryPtr repository) {
        repository_ = std::move(repository);
        chart_.setRepository(repository_);
    }
    jxChartLimits& Limits() { return *repository_->Fields()->Item(vb::Variant(1))->Limits(); }
    // 220 records cycling 1..21 with blank limits: no statistics, so the field's own range makes the
    // scale 0..22.
    void ShowCycle() {
        std::vector<std::optional<double>> values;
        // 220 is ten full cycles of 21 and ten records more, so the values 1 to 10 occur 11 times
        // and the values 11 to 21 occur 10 times. The expected frequencies and shares rest on
        // this.
        for (int i = 0; i < 220; ++i) values.emplace_back(i % 21 + 1);
        Show(WithValues(values));
        BlankAllLimits(Limits());
        SetRange(21, 1);
    }
    // The maximum comes first, as in SetRange(21, 1). The chart widens the range by a twentieth on
    // either side: 1 to 21 spans 20 and gives 0 to 22, 10 to 50 spans 40 and gives 8 to 52.
    void SetRange(double max, double min) {
        jxrep::jxDataField& field = *repository_->Fields()->Item(vb::Variant(1));
        field.setMaximumValue(max);
        field.setMinimumValue(min);
    }
    // The texts stand in the order they were drawn, so front() is the first one on the page and
    // back() the last.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const DrawCall& c : page_.Calls())
            if (c.op == DrawOp::Text) texts.push_back(c.text);
        return texts;
    }
};

// Each Print lays the chart out anew, so the rectangle is read after it. Without a caption the top
// is 2, with one it is 16. An explicit offset of 30 gives a top of 30, so it takes the place of
// the caption's height and is not added to it.
TEST_F(HistogramTest, ChartRectangleFollowsTheCaptionAndTheLabelMargin) {
    Show(WithValues({1, 2, 3}));
    chart_.setBandLabelType(BLT_NONE);
    chart_.setCaption("");
    Print();
    EXPECT_EQ((Rect{chart_.ChartLeft(), chart_.ChartTop(), chart_.ChartRight(), chart_.ChartBottom()}),
              (Rect{2, 2, 296, 177}));
    chart_.setCaption("Histogram");
    Print();
    EXPECT_EQ(chart_.ChartTop(), 16);
    EXPECT_EQ(Texts().front(), "Histogram");
    chart_.setChartOffsetTop(30);
    Print();
    EXPECT_EQ(chart_.ChartTop(), 30);
}

TEST_F(HistogramTest, BandValuesUseOneDecimalMoreThanTheField) {
    struct Case {
        int16_t length, decimals;
        const char* label;
    };
    for (const Case& c : {Case{8, 2, " 4.000 "}, Case{2, 1, " 4.0 "}}) {
        Show(WithValues({3, 4, 5}));
        jxrep::jxDataField& field = *repository_->Fields()->Item(vb::Variant(1));
        field.setLength(c.length);
        field.setDecimals(c.decimals);
        BlankAllLimits(Limits());
        // The target is the one limit left in use, so its value 4 is the label to look for. The
        // blanks around the number are part of the drawn text and of the comparison.
        Limits().setTGTType(jxrep::JXLT_FIXED);
        Limits().setTGT(4);
        chart_.setBandLabelType(BLT_VALUES);
        Print();
        const std::vector<std::string> texts = Texts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.label), texts.end()) << c.label;
    }
}

TEST_F(HistogramTest, EightBandsThenTargetLinesThenLabels) {
    Show(WithValues({3, 4, 5}));
    jxChartLimits& l = Limits();
    // The value drops by one after each use: USL 7, UCL 6, UWL 5, TGT 4, LWL 3, LCL 2, LSL 1. As
    // no two limits are equal, each band has a height of its own and is drawn in its own colour.
    double v = 7;
    for (auto [type, value] : {std::pair{&jxChartLimits::setUSLType, &jxChartLimits::setUSL},
                               {&jxChartLimits::setUCLType, &jxChartLimits::setUCL},
                               {&jxChartLimits::setUWLType, &jxChartLimits::setUWL},
                               {&jxChartLimits::setTGTType, &jxChartLimits::setTGT},
                               {&jxChartLimits::setLWLType, &jxChartLimits::setLWL},
                               {&jxChartLimits::setLCLType, &jxChartLimits::setLCL},
                               {&jxChartLimits::setLSLType, &jxChartLimits::setLSL}}) {
        (l.*type)(jxrep::JXLT_FIXED);
        (l.*value)(v--);
    }
    Print();
    std::vector<int> order;
    for (Color c :
         {kTarget, kUpperWarning, kUpperControl, kUpperSpec, kLowerWarning, kLowerControl, kLowerSpec}) {
        // The positions found are indexes into the list of recorded calls, so a smaller one was
        // drawn earlier. The target colour fills two bands, one above and one below the target,
        // and therefore adds two entries; order becomes target, target, UWL, UCL, USL, LWL, LCL,
        // LSL.
        const std::vector<int> at = All([&](const DrawCall& call) { return FilledWith(call, c); });
        ASSERT_FALSE(at.empty()) << c;
        order.push_back(at.front());
        if (c == kTarget) {
            ASSERT_GE(at.size(), 2u);
            order.push_back(at[1]);
        }
    }
    // TGT up, UWL, UCL, USL, then TGT down, LWL, LCL, LSL.
    std::vector<int> expected = order;
    std::swap(expected[1], expected[4]);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.begin() + 1));
    // This puts the indexes into the expected drawing order, with the second target band moved
    // behind the USL band. If the list is ascending, the upper bands were drawn from the target
    // outwards and then the lower ones.
    const std::vector<int> bands = {order[0], order[2], order[3], order[4],
                                    order[1], order[5], order[6], order[7]};
    EXPECT_TRUE(std::is_sorted(bands.begin(), bands.end()));
    const std::vector<int> targetLine =
        All([](const DrawCall& c) { return c.op == DrawOp::Line && c.state.pen.Colour == kTargetLine; });
    const std::vector<int> averageLine =
        All([](const DrawCall& c) { return c.op == DrawOp::Line && c.state.pen.Colour == kAverage; });
    ASSERT_FALSE(targetLine.empty());
    ASSERT_FALSE(averageLine.empty());
    // Lines have to come after the last band, or its fill would cover them; the average line in
    // turn lies over the target line.
    EXPECT_GT(targetLine.front(), bands.back());
    EXPECT_GT(averageLine.front(), targetLine.front());
    // Band labels start with a blank, which tells them from the caption and the axis numbers. Five
    // are expected although seven limits are fixed: the two warning limits get a band but no
    // label.
    std::vector<std::string> labels;
    for (const std::string& t : Texts())
        if (t != "Histogram" && t.front() == ' ') labels.push_back(t);
    EXPECT_EQ(labels, (std::vector<std::string>{" USL ", " LSL ", " UCL ", " LCL ", " TGT "}));

    // A calculated limit is labelled with the abbreviation of its statistic and not with the plain
    // limit name. The expected text is read from the repository, so the test doesn't depend on its
    // wording.
    l.setUSLType(jxrep::JXLT_CALCULATED);
    Print();
    const std::string calculated =
        " " + repository_->StatProps()->Item(jxrep::DST_CALCUSL)->Abbreviation() + " ";
    const std::vector<std::string> texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), calculated), texts.end());
}

TEST_F(HistogramTest, CyclingValuesGiveTheirClassesSharesCursorAndCountAxis) {
    ShowCycle();
    Print();
    // The scale from 0 to 22 is cut into 22 classes of width 1, so class t counts the value t.
    // Class 22 exists but is empty, while -1 and 23 are no classes at all; all three answer 0 and
    // raise no error.
    ASSERT_EQ(chart_.BarCount(), 22);
    for (int16_t t = 1; t <= 10; ++t) EXPECT_EQ(chart_.GetFrequency(t), 11) << t;
    for (int16_t t = 11; t <= 21; ++t) EXPECT_EQ(chart_.GetFrequency(t), 10) << t;
    for (int16_t t : {22, -1, 23}) EXPECT_EQ(chart_.GetFrequency(t), 0) << t;
    EXPECT_EQ(chart_.MaxFrequency(), 11);
    // The USL is blank here, and a blank limit counts as one that nothing exceeds: 0 percent above
    // it and 100 percent below.
    EXPECT_EQ(chart_.PercentAbove(LimitName::USL), 0.0);
    EXPECT_EQ(chart_.PercentBelow(LimitName::USL), 100.0);
    EXPECT_EQ(chart_.ScaleMax(), 22);
    EXPECT_EQ(chart_.ScaleMin(), 0);
    const int32_t bottom = chart_.ChartBottom();
    // A tick of the count axis is a vertical line that goes 7 pixels down from the chart's bottom.
    // There is one for each count from 0 to 11, which makes 12, and the last text drawn is the
    // highest count.
    const std::vector<int> ticks = All([&](const DrawCall& c) {
        return c.op == DrawOp::Line && c.points[0].y == bottom && c.points[1].y == bottom + 7 &&
               c.points[0].x == c.points[1].x;
    });
    EXPECT_EQ(ticks.size(), 12u);
    EXPECT_EQ(Texts().back(), "11");

    // Print drew on the page, but the mouse works on the window, so the chart is drawn there
    // before the pointer moves.
    chart_.Refresh();
    struct Raised {
        int16_t bar;
        int32_t frequency;
        double position, above, below, max, min;
    };
    std::vector<Raised> raised;
    int moves = 0;
    chart_.OnCursorBarMove.Connect(
        [&](int16_t b, int32_t f, double p, double a, double w, double mx, double& mn) {
            raised.push_back({b, f, p, a, w, mx, mn});
        });
    chart_.MouseMove.Connect([&](int16_t&, int16_t&, float&, float&) { ++moves; });
    // The middle of the chart falls on bar 11, whose position is 10. Above 10 lie eleven values
    // with 10 records each, at or below it ten values with 11 each. Both sides hold 110 of the 220
    // records, hence 50 and 50.
    Move(Qt::LeftButton, (chart_.ChartTop() + chart_.ChartBottom()) / 2.0f);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].bar, 11);
    EXPECT_EQ(raised[0].frequency, 10);
    EXPECT_EQ(raised[0].position, 10);
    EXPECT_EQ(raised[0].above, 50.0);
    EXPECT_EQ(raised[0].below, 50.0);
    EXPECT_EQ(raised[0].max, 22);
    EXPECT_EQ(raised[0].min, 0);
    EXPECT_EQ(moves, 1);
    EXPECT_NE(chart_.CursorY(), 0);
}

TEST_F(HistogramTest, PointerOnTheEdgesAndOtherButtons) {
    ShowCycle();
    chart_.Refresh();
    std::vector<int16_t> bars;
    int moves = 0;
    // The scale minimum is handed over by reference, so what a handler writes to it goes back into
    // the chart. The other arguments are values and can't be changed this way.
    chart_.OnCursorBarMove.Connect([&](int16_t b, int32_t, double, double, double, double, double& min) {
        bars.push_back(b), min = -5;
    });
    chart_.MouseMove.Connect([&](int16_t&, int16_t&, float&, float&) { ++moves; });
    // The two edges differ: a press on the top edge reports the highest bar, a press on the bottom
    // edge reports nothing. The right button, alone or together with the left, doesn't report
    // either, yet each of the four moves still raises MouseMove.
    Move(Qt::LeftButton, static_cast<float>(chart_.ChartTop()));
    EXPECT_EQ(bars, (std::vector<int16_t>{chart_.BarCount()}));
    EXPECT_EQ(chart_.ScaleMin(), -5) << "a handler's change of the scale minimum is kept";
    Move(Qt::LeftButton, static_cast<float>(chart_.ChartBottom()));
    Move(Qt::RightButton, (chart_.ChartTop() + chart_.ChartBottom()) / 2.0f);
    Move(Qt::LeftButton | Qt::RightButton, (chart_.ChartTop() + chart_.ChartBottom()) / 2.0f);
    EXPECT_EQ(bars.size(), 1u);
    EXPECT_EQ(moves, 4);
}

TEST_F(HistogramTest, AMoveBeforeAnyBarsRaisesOnlyMouseMove) {
    ShowCycle();
    int raised = 0, moves = 0;
    chart_.OnCursorBarMove.Connect(
        [&](int16_t, int32_t, double, double, double, double, double&) { ++raised; });
    chart_.MouseMove.Connect([&](int16_t&, int16_t&, float&, float&) { ++moves; });
    // Neither Print nor Refresh has run, so there are no classes to look a bar up in. The move has
    // to get through without an error and still reach the MouseMove handler.
    Move(Qt::LeftButton, 1);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(moves, 1);
}

TEST_F(HistogramTest, AMissingMaximumTakesTheFieldsRangeWhateverAControlChartLeftShared) {
    // The shared null value is set to 0 first, as another chart could have left it. Both records
    // are null, so the data has no maximum of its own, and the scale has to come from the field's
    // range of 10 to 50.
    SetSharedNullValue(0);
    Show(WithValues({std::nullopt, std::nullopt}));
    SetRange(50, 10);
    chart_.Refresh();
    EXPECT_DOUBLE_EQ(chart_.ScaleMax(), 52);
    EXPECT_DOUBLE_EQ(chart_.ScaleMin(), 8);
}

TEST_F(HistogramTest, TibIndexesAndTheirError) {
    Show(WithValues({1, 2, 3, 4, 5}));
    // The calls give range 2 the rows 2 to 4 and range 3 the rows 1 to 3. GetTibIndex numbers the
    // ends through: 1 and 2 are the start and end of range 2, 3 and 4 those of range 3. Index 5
    // would need a further range. The index is converted first, so a double or a numeric string
    // works as well.
    SetTib(*repository_, 2, 2, 4);
    SetTib(*repository_, 3, 1, 3);
    EXPECT_EQ(chart_.GetTibIndex(vb::Variant(1)), 2);
    EXPECT_EQ(chart_.GetTibIndex(vb::Variant(2.0)), 4);
    EXPECT_EQ(chart_.GetTibIndex(vb::Variant("3")), 1);
    EXPECT_EQ(chart_.GetTibIndex(vb::Variant(int16_t{4})), 3);
    try {
        chart_.GetTibIndex(vb::Variant(5));
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::SubscriptOutOfRange);
        EXPECT_EQ(e.Description(), "Subscript out of range in GetTibIndex");
    }
}

TEST_F(HistogramTest, LineWidthRefusesZeroAndPrimaryFieldIsTheDataField) {
    try {
        chart_.setLineWidth(0);
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::InvalidPropertyValue);
        EXPECT_EQ(e.Source(), "Histogram1");
    }
    EXPECT_EQ(chart_.LineWidth(), 1);
    // Changes recorded during the setup are dropped, so the list shows what follows. PrimaryField
    // and DataFieldIndex share one value, but a change is announced just when it is set through
    // DataFieldIndex.
    container_.ClearChangedProperties();
    chart_.setPrimaryField(4);
    EXPECT_EQ(chart_.DataFieldIndex(), 4);
    chart_.setSecondaryField(2);
    chart_.setChartOffsetTop(9);
    EXPECT_TRUE(container_.ChangedProperties().empty());
    chart_.setDataFieldIndex(3);
    EXPECT_EQ(chart_.PrimaryField(), 3);
    EXPECT_EQ(container_.ChangedProperties(), std::vector<std::string>{"DataFieldIndex"});
}

TEST_F(HistogramTest, PropertyBagKeysOrderAndDefaults) {
    PropertyBag fresh;
    // Properties that still have their default are left out of the bag. The values set further
    // down therefore all differ from the defaults, so that each one yields its key.
    Histogram brandNew;
    container_.Attach(brandNew);
    brandNew.InitNew();
    brandNew.Save(fresh);
    EXPECT_TRUE(fresh.Empty()) << "a new control saves no key";
    container_.Detach(brandNew);

    chart_.setShowBandLabels(false);
    chart_.setBandLabelType(BLT_VALUES);
    chart_.setShowCalculatedLimits(true);
    chart_.setCaption("Spread");
    chart_.setDataFieldIndex(3);
    chart_.setMaxFrequency(9);
    chart_.setLineWidth(2);
    chart_.setPrimarySelection(3);
    chart_.setSecondarySelection(4);
    chart_.setBorderStyle(jxBSC_NONE);
    PropertyBag bag;
    chart_.Save(bag);
    // The names come in the order they were written, and this order is checked too. ShowBandLabels
    // is stored under the key ShowBandValues, so renaming either must not change the key, or saved
    // charts would lose the setting.
    EXPECT_EQ(bag.Names(),
              (std::vector<std::string>{"BorderStyle", "ShowBandValues", "BandLabelType",
                                        "ShowCalculatedLimits", "Caption", "DataFieldIndex", "MaxFrequency",
                                        "LineWidth", "PrimarySelection", "SecondarySelection"}));
    Histogram restored;
    container_.Attach(restored);
    restored.Load(bag);
    EXPECT_FALSE(restored.ShowBandLabels());
    EXPECT_EQ(restored.Caption(), "Spread");
    EXPECT_EQ(restored.PrimarySelection(), 3);
    EXPECT_EQ(restored.SecondarySelection(), 4);
    EXPECT_EQ(restored.LineWidth(), 2);

    // Loading reads SecondarySelection before PrimarySelection, the reverse of the order in which
    // they are saved. The text "x" is no number, so the reading ends there without throwing, and
    // PrimarySelection keeps its default of 2 instead of the stored 3.
    PropertyBag broken;
    broken.WriteProperty("SecondarySelection", vb::Variant("x"));
    broken.WriteProperty("PrimarySelection", vb::Variant(3));
    Histogram stopped;
    container_.Attach(stopped);
    stopped.Load(broken);
    EXPECT_EQ(stopped.PrimarySelection(), 2) << "the reading stops before PrimarySelection";
    // The container belongs to the fixture and outlives these local charts, so they are detached
    // before they go out of scope.
    container_.Detach(restored);
    container_.Detach(stopped);
}

TEST_F(HistogramTest, AMissingColourSetFailsInTheBandsWithTheirOwnText) {
    Show(WithValues({1, 2, 3}));
    repository_->setApplicationColors(nullptr);
    // This chart was given no colours of its own and the repository's were removed, so the bands
    // have none to draw with. The error keeps its number, while the source names the drawing step
    // and the original description is appended to that step's own text.
    Histogram bare;
    bare.setRepository(repository_);
    try {
        bare.Refresh();
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::ObjectVariableNotSet);
        EXPECT_EQ(e.Source(), "Histogram.DrawColorBands");
        EXPECT_EQ(e.Description(), "An error occured while drawing histogram color bands.\r\n" +
                                       vb::Error(vb::err::ObjectVariableNotSet).Description());
    }
}

TEST_F(HistogramTest, HighlightOfARowInTheShownRangeIsPaintedAndCleared) {
    std::vector<std::optional<double>> values;
    for (int i = 0; i < 40; ++i) values.emplace_back(i % 10 + 1);
    Show(WithValues(values));
    BlankAllLimits(Limits());
    // Range 2 covers rows 1 to 10 and range 3 rows 20 to 40. With the primary selection on 3, row
    // 30 can be highlighted and row 5 can't, although it would lie in range 2.
    SetTib(*repository_, 2, 1, 10);
    SetTib(*repository_, 3, 20, 40);
    chart_.setPrimarySelection(3);
    chart_.HighlightBar(30);  // before any drawing: nothing, no error
    EXPECT_EQ(chart_.HighlightIndex(), 0);
    chart_.Refresh();
    chart_.HighlightBar(30);
    EXPECT_EQ(chart_.HighlightIndex(), 30);
    chart_.ClearHighlight();
    EXPECT_EQ(chart_.HighlightIndex(), 0) << "the range tested is the primary selection's";
    chart_.HighlightBar(5);  // outside range 3
    EXPECT_EQ(chart_.HighlightIndex(), 0);
}

TEST_F(HistogramTest, DoubleModeHighlightsOnlyTheLowerHalf) {
    auto repository = std::make_shared<jxrep::JxRepository>();
    repository->Fields()->Add("X", jxrep::jxNumeric, 8, 2);
    repository->Fields()->Add("Y", jxrep::jxNumeric, 8, 2);
    for (int32_t row = 1; row <= 100; ++row)
        for (int32_t column = 1; column <= 2; ++column) {
            jxrep::DataValueType cell;
            cell.Value = vb::Variant(static_cast<double>(row % 10));
            repository->SetValue(row, column, cell);
        }
    Show(repository);
    chart_.setSecondaryField(2);
    chart_.Refresh();
    chart_.HighlightBar(5, true);
    // Row 5 holds the value 5, so the number used to find the class is the value as well as the
    // row.
    ASSERT_EQ(chart_.HighlightIndex(), 5);
    const HistogramClasses& classes = chart_.Classes();
    const int16_t g = ClassOf(classes.BarEdges, classes.BarCount, 5);
    // The top has the smaller pixel number, so the ratio is negative and larger values land higher
    // up. The scale being a double keeps this from being an integer division.
    const double ratio = (chart_.ChartTop() - chart_.ChartBottom()) / (chart_.ScaleMax() - chart_.ScaleMin());
    auto y = [&](double v) { return (v - chart_.ScaleMin()) * ratio + chart_.ChartBottom(); };
    const double high = y(classes.BarEdges[g + 1]), low = y(classes.BarEdges[g]);
    const int x = chart_.ChartLeft() + (chart_.ChartRight() - chart_.ChartLeft()) / 10;
    // The weights pick points a quarter and three quarters of the way up the bar, clear of its
    // edges and of the border between the halves. The bars grow to the right, and x lies a tenth
    // of the chart's width in, where this bar is filled.
    EXPECT_EQ(Pixel(x, static_cast<int>((3 * low + high) / 4)), jxqt::ToQColor(kHighlight)) << "lower half";
    EXPECT_EQ(Pixel(x, static_cast<int>((low + 3 * high) / 4)), jxqt::ToQColor(kLine)) << "upper half";
    jxtesting::Screenshot(chart_, "histogram_double.png");
}

TEST_F(HistogramTest, PrintedAreaUsesEdgesFrameAndResolution) {
    Show(WithValues({1, 2, 3}));
    chart_.setBandLabelType(BLT_NONE);
    chart_.PrintControl(page_, 100, 0, 300, 0);
    // Frames are the hollow polygons with a black pen. The outer one is drawn last and the chart's
    // own just before it, so both are found by counting from the end. The outer frame runs from
    // 100 to 400, which is the left edge plus the width of 300.
    auto frames = [&] {
        return All([](const DrawCall& c) {
            return c.op == DrawOp::Polygon && c.state.brush.Hollow && c.state.pen.Colour == kBlack;
        });
    };
    std::vector<int> f = frames();
    ASSERT_GE(f.size(), 2u);
    const DrawCall& chartFrame = page_.Calls()[f[f.size() - 2]];
    const DrawCall& outer = page_.Calls()[f.back()];
    EXPECT_EQ(chartFrame.points[0].x, 102);
    EXPECT_EQ(chartFrame.points[1].x, 296);
    EXPECT_EQ(outer.points[0].x, 100);
    EXPECT_EQ(outer.points[1].x, 400);

    chart_.setCaption("");
    page_.ClearCalls();
    chart_.PrintControl(page_, 0, 50);
    EXPECT_EQ(chart_.ChartTop(), 52) << "the offset counts from the area's top";

    // On a surface of 600 dots per inch the offset is converted from pixels of 96 per inch: 10 *
    // 600 / 96 is 62.5, which ends up as 62. The margin of 2 is added unconverted.
    RecordingSurface fine(metrics_, {2500, 2500}, RecordingSurface::CapsFor({2500, 2500}, 600));
    fine.SelectFont(page_.State().font);
    chart_.PrintControl(fine, 10, 0);
    EXPECT_EQ(chart_.ChartLeft(), 62 + 2);
    EXPECT_FALSE(chart_.Printing());
}

TEST_F(HistogramTest, AFailingPrintLeavesTheControlOnItsOwnSurface) {
    Show(WithValues({1, 2, 3}));
    // Both sources of colours have to go, since either could serve the drawing. The exception must
    // not leave the chart in its printing state: the flag, the scale mode and the surface all have
    // to be back before the next Refresh.
    repository_->setApplicationColors(nullptr);
    chart_.setChartColors(nullptr);
    EXPECT_THROW(chart_.PrintControl(page_, 0, 0), vb::Error);
    EXPECT_FALSE(chart_.Printing());
    EXPECT_EQ(chart_.Scale().ScaleMode(), vbPixels);
    chart_.setChartColors(colors_);
    page_.ClearCalls();
    // If the page were still the target, its emptied list would fill again. The black pixel at the
    // corner is the chart's frame, drawn on the window with the chart's own colours while the
    // repository still has none.
    chart_.Refresh();
    EXPECT_TRUE(page_.Calls().empty()) << "drawn on the control's own surface";
    EXPECT_EQ(Pixel(chart_.ChartLeft(), chart_.ChartTop()), QColor(Qt::black));
}

TEST_F(HistogramTest, PictureAndPagesAreWrittenAndReadBack) {
    ShowCycle();
    RecordingSurface target(metrics_, {600, 400});
    chart_.PrintControl2(target, 0, 0, 0, 100);
    EXPECT_TRUE(target.Calls().empty()) << "Width 0 draws nothing";
    chart_.PrintControl2(target, 0, 0, 600, 400);
    EXPECT_FALSE(target.Calls().empty());
    const Picture picture = chart_.RecordPicture();
    EXPECT_EQ(picture.calls.front().state.backgroundColor, chart_.BackColor());
    const QString svg = testing::OutputPath("histogram.svg");
    ASSERT_TRUE(WritePictureSvg(picture, svg));
    EXPECT_TRUE(QSvgRenderer(svg).isValid());
    const QString pdf = testing::OutputPath("histogram.pdf");
    {
        PdfDocument document(pdf, {2500, 1700}, 600);
        ASSERT_TRUE(document.IsOpen());
        chart_.PrintControl(document.Surface(), 0, 0);
        ASSERT_TRUE(document.Finish());
    }
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
}

TEST_F(HistogramTest, ScreenshotOfTheCyclingValues) {
    std::vector<std::optional<double>> values;
    // The first term gives 0, 7 or 14 and the second 0 to 4, so the values form three groups: 0 to
    // 4, 7 to 11 and 14 to 18. The LSL at 3 cuts through the lowest group, and the USL at 19 lies
    // above them all.
    for (int i = 0; i < 220; ++i) values.emplace_back((i * 7) % 21 + (i % 5));
    Show(WithValues(values));
    Limits().setUSLType(jxrep::JXLT_FIXED);
    Limits().setUSL(19);
    Limits().setLSLType(jxrep::JXLT_FIXED);
    Limits().setLSL(3);
    chart_.setChartColors(std::make_shared<jxChartColors>());
    chart_.resize(320, 360);
    chart_.show();
    chart_.Refresh();
    jxtesting::Screenshot(chart_, "histogram.png");
}

}  // namespace
}  // namespace jxcharts::qt
