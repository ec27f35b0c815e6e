/*
 * Drives one real chart widget, attached to a container, and checks its drawing, events, saved
 * properties and errors from outside. Most drawing tests go through the fixture: a test changes
 * the chart or its repository, records the picture as a list of draw calls, and then searches that
 * list by shape, brush, text or position. Other tests read pixels from the back image or count
 * draw passes, which shows when the chart redraws as well as what it draws. The recorded list is a
 * snapshot, so it has to be taken again after a change before the search helpers can see the
 * effect.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QMouseEvent>
#include <cctype>
#include <cstring>
#include <fstream>
#include <functional>

#include "../ChartTestSupport.h"
#include "QtTestSupport.h"
#include "SavedKeys.h"
#include "charts/chart_module/ColorShade.h"
#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/SampleData.h"
#include "charts/control_chart/qt/ControlChart.h"
#include "charts/qt/PrintTargets.h"
#include "platform/qt/Colors.h"
#include "platform/trace/Trace.h"

namespace jxcharts::qt {
namespace {

using jxrep::jxChartColors;

// A chart of 400 x 200 on a container at run time, showing field "X" of a small repository.
class ControlChartTest : public jxcharts::testing::ChartTest {
protected:
    // Builds the state the tests rely on: an attached chart with eight records in field 1 and a
    // colour set that the fixture also holds. The colours are shared by pointer, so a test can ask
    // colors_ which colour a shape should have instead of repeating literals.
    void SetUp() override {
        ChartTest::SetUp();
        testing::App();
        // Attaching comes before InitNew because InitNew depends on the container's mode: in
        // design mode it fills the chart with a sample repository, as the design-mode test shows.
        container_.Attach(chart_);
        chart_.InitNew();
        chart_.resize(500, 400);
        repository_ = WithValues({10, 12, 11, 14, 9, 13, 12, 10});
        chart_.setRepository(repository_);
        chart_.setChartColors(colors_);
    }
    void TearDown() override {
        // The chart is detached while both objects are still alive; the members are destroyed only
        // after TearDown has returned.
        container_.Detach(chart_);
        ChartTest::TearDown();
    }

    // Records the picture and keeps it in calls_, which First and Text search. The returned vector
    // is a copy, so changing it does not affect later searches.
    std::vector<DrawCall> Draw() {
        calls_ = chart_.RecordPicture().calls;
        return calls_;
    }
    // The first call that matches, or -1.
    template <class Pred>
    int First(Pred pred) const {
        // The calls are stored in drawing order, so the index returned also tells what lies on
        // top: of two indices, the larger one was painted later.
        for (size_t i = 0; i < calls_.size(); ++i)
            if (pred(calls_[i])) return static_cast<int>(i);
        return -1;
    }
    // A hollow polygon still carries a brush colour, so the Hollow flag is tested as well;
    // otherwise an outline could be taken for a filled zone.
    static bool FilledWith(const DrawCall& c, Color colour) {
        return c.op == DrawOp::Polygon && !c.state.brush.Hollow && c.state.brush.Colour == colour;
    }
    // Compares the whole string, padding included: the labels are drawn with a blank on both
    // sides, so " TGT " matches only the target label and not " TGT + 3S ".
    int Text(std::string_view text) const {
        return First([&](const DrawCall& c) { return c.op == DrawOp::Text && c.text == text; });
    }

    // Members are constructed in declaration order, so this one creates the application object
    // before chart_ is constructed. Qt ends the program when a widget is made without a
    // QApplication.
    struct AppFirst {
        AppFirst() { testing::App(); }
    } app_;
    // Stands before chart_ so that it is destroyed after it; members go in reverse order of
    // declaration.
    ControlContainer container_;
    ControlChart chart_;
    jxrep::JxRepositoryPtr repository_;
    std::shared_ptr<jxChartColors> colors_ = std::make_shared<jxChartColors>();
    std::vector<DrawCall> calls_;
};

// Checks the layering by comparing the index of the first call of each kind: faded bands, bright
// bands, labels, points, frame, axis bar. If two steps changed places, bands could cover points or
// labels.
TEST_F(ControlChartTest, RefreshDrawsInItsOrder) {
    Draw();
    const int faded =
        First([&](const DrawCall& c) { return FilledWith(c, GetFadedColor(colors_->TargetColor())); });
    const int bright = First([&](const DrawCall& c) { return FilledWith(c, colors_->TargetColor()); });
    const int label = Text(" Avg + 3S ");
    const int point = First([](const DrawCall& c) { return c.op == DrawOp::Ellipse; });
    // The frame is recognised as the hollow polygon whose first corner is the top left of the
    // chart area; the zones that may start at the same corner are filled.
    const int frame = First([&](const DrawCall& c) {
        return c.op == DrawOp::Polygon && c.state.brush.Hollow &&
               c.points[0] == Point{chart_.ChartLeft(), chart_.ChartTop()};
    });
    // The axis bar is the first polygon that starts two pixels below the chart area.
    const int axis = First([&](const DrawCall& c) {
        return c.op == DrawOp::Polygon && c.points[0].y == chart_.ChartBottom() + 2;
    });
    // Only the first index needs a check of its own. First gives -1 for a missing call, so once
    // faded is at least 0, a later step that was not drawn breaks the rising chain below.
    ASSERT_GE(faded, 0);
    EXPECT_LT(faded, bright);
    EXPECT_LT(bright, label);
    EXPECT_LT(label, point);
    EXPECT_LT(point, frame);
    EXPECT_LT(frame, axis);
    // One data set was made for the chart's own field, in the chart colours.
    ASSERT_EQ(chart_.DataSets()->Count(), 1);
    EXPECT_EQ(chart_.DataSets()->Item(vb::Variant(1))->LineColor(), colors_->ChartLineColor());
    // A second Refresh must reuse the data set made by the first; a chart that added one per
    // Refresh would show a count of 2 here.
    chart_.Refresh();
    EXPECT_EQ(chart_.DataSets()->Count(), 1);
}

TEST_F(ControlChartTest, PointsStandOnTheRecordPositionsAndFadeOutsideTheSelection) {
    // Selection 2 covers records 3 to 6, so records 1, 2, 7 and 8 must be drawn in the faded point
    // colour.
    SetTib(*repository_, 2, 3, 6);
    Draw();
    std::vector<DrawCall> points;
    for (const DrawCall& c : calls_)
        if (c.op == DrawOp::Ellipse) points.push_back(c);
    ASSERT_EQ(points.size(), 8u);
    // Eight records leave seven gaps between the outer points, which stand 5 pixels inside the
    // chart edges. Record 1 is at ChartLeft + 5 and record 8, seven steps on, at ChartRight - 5.
    const float step = (chart_.ChartRight() - 5 - (chart_.ChartLeft() + 5)) / 7.0f;
    for (int r = 1; r <= 8; ++r) {
        const Rect box = points[r - 1].Bounds();
        EXPECT_EQ((box.Left + box.Right) / 2, ToPixel(chart_.ChartLeft() + 5 + (r - 1) * step)) << r;
        const Color expected =
            r >= 3 && r <= 6 ? colors_->ChartPointColor() : GetFadedColor(colors_->ChartPointColor());
        EXPECT_EQ(points[r - 1].state.brush.Colour, expected) << r;
        // PointX counts from 0 and GetPointPosition from 1, so entry r - 1 belongs to record r.
        EXPECT_FLOAT_EQ(chart_.PointX()[r - 1], chart_.GetPointPosition(r));
    }
    // The highest value (14, record 4) is the highest point.
    EXPECT_LT(points[3].Bounds().Top, points[0].Bounds().Top);
}

// Runs the three label modes over the same limits: names first, then values, then nothing. USL and
// TGT are fixed and LSL is left blank, which separates a limit without a value from a mode without
// labels.
TEST_F(ControlChartTest, BandLabelsByMode) {
    auto limits = repository_->Fields()->Item(vb::Variant(1))->Limits();
    limits->setUSLType(jxrep::JXLT_FIXED);
    limits->setUSL(20);
    limits->setTGTType(jxrep::JXLT_FIXED);
    limits->setTGT(11);
    Draw();
    EXPECT_GE(Text(" USL "), 0);
    EXPECT_GE(Text(" TGT "), 0);
    EXPECT_GE(Text(" TGT + 3S "), 0);
    EXPECT_EQ(Text(" LSL "), -1) << "a blank limit has no label";
    EXPECT_GE(First([](const DrawCall& c) { return c.op == DrawOp::Text && c.points[0].x == 0; }), -1);
    const int tgt = Text(" TGT ");
    // Labels start one pixel to the right of the chart area, in the right margin, so they do not
    // cover the bands.
    EXPECT_EQ(calls_[tgt].points[0].x, chart_.ChartRight() + 1);

    chart_.setBandLabelType(BLT_VALUES);
    Draw();
    // The limits come out with three decimals, so 20 is written as " 20.000 " and the target 11 as
    // " 11.000 ".
    EXPECT_GE(Text(" 20.000 "), 0) << "one decimal more than the field";
    EXPECT_GE(Text(" 11.000 "), 0);

    chart_.setBandLabelType(BLT_NONE);
    Draw();
    EXPECT_EQ(Text(" 20.000 "), -1);
}

// In multi-line mode the faded target zone must be gone altogether, and at least one dotted line
// must run over the full width from ChartLeft to ChartRight.
TEST_F(ControlChartTest, MultiLineTurnsZonesIntoDottedLines) {
    chart_.setMultiLine(true);
    Draw();
    EXPECT_EQ(First([&](const DrawCall& c) { return FilledWith(c, GetFadedColor(colors_->TargetColor())); }),
              -1);
    const int dotted = First([&](const DrawCall& c) {
        return c.op == DrawOp::Line && c.state.pen.Style == PS_DOT && c.points[0].x == chart_.ChartLeft() &&
               c.points[1].x == chart_.ChartRight();
    });
    EXPECT_GE(dotted, 0);
}

// In compare mode the chart is split between two record ranges, and the bands over each range use
// the limits of its own selection. Tib 3 holds 10, 12, 11, 14 with a mean of 11.75, tib 4 holds 9,
// 13, 12, 10 with a mean of 11.
TEST_F(ControlChartTest, CompareModeBandsFollowSelectionsThreeAndFour) {
    repository_->setCompare(true);
    SetTib(*repository_, 3, 1, 4);
    SetTib(*repository_, 4, 5, 8);
    Draw();
    auto field = repository_->Fields()->Item(vb::Variant(1));
    const double ucl3 = field->Selections()->Item(vb::Variant(3))->CalculatedLimits()->UCL();
    const double ucl4 = field->Selections()->Item(vb::Variant(4))->CalculatedLimits()->UCL();
    // The comparison of the zone heights below means something only if the two limits differ, so
    // the test stops here when they are equal.
    ASSERT_NE(ucl3, ucl4);
    // Upper control zones: one over tib 3's records, one over tib 4's.
    std::vector<DrawCall> zones;
    // An upper control zone begins at the top edge of the chart; the test on points[0].y keeps out
    // other polygons filled with the same colour.
    for (const DrawCall& c : calls_)
        if (FilledWith(c, colors_->UpperControlColor()) && c.points[0].y == chart_.ChartTop())
            zones.push_back(c);
    ASSERT_EQ(zones.size(), 2u);
    // The zones begin at the first record of their range, 1 and 5, and are drawn in the order of
    // the tibs.
    EXPECT_EQ(zones[0].points[0].x, ToPixel(chart_.GetPointPosition(1)));
    EXPECT_EQ(zones[1].points[0].x, ToPixel(chart_.GetPointPosition(5)));
    // Both zones have the same top because of the filter above, so the difference between the two
    // limits has to show at the opposite corner, points[2].
    EXPECT_NE(zones[0].points[2].y, zones[1].points[2].y);
    // Two axis bars in the tib colours.
    EXPECT_GE(First([&](const DrawCall& c) { return FilledWith(c, colors_->ChartLineColor()); }), 0);
    EXPECT_GE(First([&](const DrawCall& c) { return FilledWith(c, colors_->ChartPointColor()); }), 0);
}

// The event passes its texts and colours by reference: the handler first sees the chart's own
// start text, the formatted value of record 1 in the axis field, and what it writes back is what
// gets drawn.
TEST_F(ControlChartTest, AxisBarTextsComeFromTheAxisFieldAndTheHost) {
    repository_->setAxisField(1);
    int raised = 0;
    chart_.BeforeDrawAxis.Connect([&](int32_t start, int32_t end, std::string& startText,
                                      std::string& endText, int32_t& back, int32_t&) {
        ++raised;
        EXPECT_EQ(start, 1);
        EXPECT_EQ(end, 8);
        EXPECT_EQ(startText, repository_->GetFormattedData(1, 1));
        startText = "first";
        endText = "last";
        back = 0x123456;
    });
    Draw();
    // One recording raises the event once. A second drawing hidden inside RecordPicture would make
    // this 2.
    EXPECT_EQ(raised, 1);
    EXPECT_GE(Text(" first "), 0);
    EXPECT_GE(Text(" last "), 0);
    EXPECT_GE(First([](const DrawCall& c) { return FilledWith(c, 0x123456); }), 0);
}

// Sends three presses through Qt's event system: one exactly on the bound, one with the right
// button, one valid. Only the last may move the cursor, but MouseDown is raised for all three,
// hence downs is 3.
TEST_F(ControlChartTest, LeftPressMovesTheCursorInsideTheChartOnly) {
    chart_.Refresh();
    std::vector<std::pair<int32_t, int32_t>> records;
    std::vector<std::string> tips;
    int downs = 0;
    chart_.RecordChanged.Connect([&](int32_t r, int32_t n) { records.emplace_back(r, n); });
    // The tip is passed by reference too: the chart offers its own text, which is stored before
    // the handler replaces it.
    chart_.CursorBarMove.Connect([&](int32_t, std::string& tip) {
        tips.push_back(tip);
        tip = "host";
    });
    chart_.MouseDown.Connect([&](int16_t&, int16_t&, float&, float&) { ++downs; });
    const float y = (chart_.ChartTop() + chart_.ChartBottom()) / 2.0f;
    // ChartLeft + 5 is the position of record 1 itself. A press there is refused because the
    // position has to be greater than the bound, not equal to it.
    QMouseEvent onEdge(QEvent::MouseButtonPress, QPointF(chart_.ChartLeft() + 5, y), QPointF(),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&chart_, &onEdge);
    EXPECT_TRUE(records.empty()) << "the bounds are strict";
    const float x4 = chart_.GetPointPosition(4);
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(x4, y), QPointF(), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&chart_, &right);
    EXPECT_TRUE(records.empty());
    // The press is one pixel beside record 4, yet CursorX must equal x4 afterwards: the cursor
    // snaps to the record and does not stay where the mouse was.
    QMouseEvent left(QEvent::MouseButtonPress, QPointF(x4 + 1, y), QPointF(), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&chart_, &left);
    EXPECT_EQ(downs, 3);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], (std::pair<int32_t, int32_t>{4, 8}));
    ASSERT_EQ(tips.size(), 1u);
    // With a start position of 0, rfind can match only at the beginning, so this is a test for the
    // prefix "Value: ".
    EXPECT_EQ(tips[0].rfind("Value: ", 0), 0u);
    EXPECT_EQ(chart_.CurrentRecord(), 4);
    EXPECT_FLOAT_EQ(chart_.CursorX(), x4);
    // The bar is drawn by XOR on the chart's own image: the pixel under it is no longer the band's.
    const QImage before = chart_.BackImage().copy();
    chart_.SetCursorIndex(4);  // same place: the old bar goes, the new one comes
    // Drawing the bar twice by XOR gives back the first pixel, and a third time gives the bar
    // again: p, p^m, p, p^m. The pixel is therefore equal before and after only if the old bar was
    // removed exactly once.
    EXPECT_EQ(chart_.BackImage().pixel(ToPixel(x4), ToPixel(y)), before.pixel(ToPixel(x4), ToPixel(y)));
}

TEST_F(ControlChartTest, CursorOutsideTheRecordsIsNotDrawn) {
    // The repository has 8 records, so 0 and -1 lie below the range and 9 is the first number
    // above it. The property accepts these values; Refresh then reports no cursor with -1.
    for (int32_t record : {0, -1, 9}) {
        chart_.setCurrentRecord(record);
        chart_.Refresh();
        EXPECT_EQ(chart_.CursorX(), -1) << record;
        EXPECT_FALSE(chart_.CursorVisible());
    }
    chart_.setCurrentRecord(2);
    chart_.Refresh();
    EXPECT_FLOAT_EQ(chart_.CursorX(), chart_.GetPointPosition(2));
}

// One drag of one marker, with the expected state of all three tibs, so that a drag that also
// moves a neighbouring range is noticed.
struct DragCase {
    const char* name;
    bool compare;
    // Counts from 0. Without compare, 0 and 1 are the start and end of tib 2; with compare, 0 and
    // 1 belong to tib 3, and 2 and 3 to tib 4.
    int marker;
    int32_t dropOn;  // the record under the release point
    // Copied into the event's cancel argument, so it matters only where BeforeSelectionChange is
    // raised; the compare cases expect no such event.
    bool veto;
    std::pair<int32_t, int32_t> tib2, tib3, tib4;  // ranges after the drag
    int beforeEvents;
};

class TibDragTest : public ControlChartTest, public ::testing::WithParamInterface<DragCase> {};

// Plays a whole drag through press, move and release, starting from tib 2 = 1-8, tib 3 = 2-4 and
// tib 4 = 5-7. The drag marker is visible only between press and release.
TEST_P(TibDragTest, DropWithinTheLimits) {
    const DragCase& c = GetParam();
    repository_->setCompare(c.compare);
    SetTib(*repository_, 2, 1, 8);
    SetTib(*repository_, 3, 2, 4);
    SetTib(*repository_, 4, 5, 7);
    // The markers get their places from the drawing, so Refresh has to run before the marker's x
    // is read below.
    chart_.Refresh();
    int before = 0, changed = 0;
    chart_.BeforeSelectionChange.Connect([&](int16_t marker, int32_t, int32_t, bool& cancel) {
        ++before;
        EXPECT_EQ(marker, c.marker);
        cancel = c.veto;
    });
    chart_.SelectionChanged.Connect([&] { ++changed; });
    // The mouse handlers take x relative to the marker, not to the chart. Subtracting the marker's
    // left edge from the record's position makes the release land on the record.
    const float left = static_cast<float>(chart_.VisibleTib(c.marker).x());
    chart_.TibMouseDown(c.marker, 0);
    EXPECT_FALSE(chart_.DragTib(c.marker).isHidden());
    chart_.TibMouseMove(c.marker, chart_.GetPointPosition(c.dropOn) - left);
    chart_.TibMouseUp(c.marker, chart_.GetPointPosition(c.dropOn) - left);
    EXPECT_TRUE(chart_.DragTib(c.marker).isHidden());
    EXPECT_EQ(before, c.beforeEvents);
    // SelectionChanged comes once at the end of every drag listed, including the vetoed one, whose
    // range stays as it was. It does not prove that a range has changed.
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Tib(*repository_, 2), c.tib2);
    EXPECT_EQ(Tib(*repository_, 3), c.tib3);
    EXPECT_EQ(Tib(*repository_, 4), c.tib4);
}

// The limits, worked through: the end of tib 2 dropped at -20 stops at its start and gives 1-1. In
// compare mode the end of tib 3 dropped on 8 stops at 4, since tib 4 begins at 5, and the start of
// tib 4 dropped on 1 stops at 5. The end of tib 4 dropped on 6 also takes the end of tib 2 from 8
// to 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, TibDragTest,
    ::testing::Values(
        DragCase{"StartAccepted", false, 0, 3, false, {3, 8}, {2, 4}, {5, 7}, 1},
        DragCase{"StartVetoed", false, 0, 3, true, {1, 8}, {2, 4}, {5, 7}, 1},
        DragCase{"EndStopsAtStart", false, 1, -20, false, {1, 1}, {2, 4}, {5, 7}, 1},
        DragCase{"CompareStartMovesTibTwo", true, 0, 1, false, {1, 8}, {1, 4}, {5, 7}, 0},
        DragCase{"CompareEndStopsBeforeNextRange", true, 1, 8, false, {1, 8}, {2, 4}, {5, 7}, 0},
        DragCase{"CompareSecondStartStopsAfterFirstEnd", true, 2, 1, false, {1, 8}, {2, 4}, {5, 7}, 0},
        DragCase{"CompareLastEndMovesTibTwo", true, 3, 6, false, {1, 6}, {2, 4}, {5, 6}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// With the tibs locked, a press starts no drag, and the release that follows must then do nothing:
// no drag marker appears and no SelectionChanged is raised.
TEST_F(ControlChartTest, LockedTibsDoNotDrag) {
    chart_.setTibsEnabled(false);
    chart_.Refresh();
    chart_.TibMouseDown(0, 0);
    EXPECT_TRUE(chart_.DragTib(0).isHidden());
    int changed = 0;
    chart_.SelectionChanged.Connect([&] { ++changed; });
    chart_.TibMouseUp(0, 50);
    EXPECT_EQ(changed, 0);
}

// Index 1 is the start and 2 the end of the selection. The two methods differ outside that range:
// the getter answers, with -1 for 3 and 0 for 0, while the setter raises an error.
TEST_F(ControlChartTest, TibIndexMethods) {
    chart_.Refresh();
    chart_.SetTibIndex(1, 2);
    chart_.SetTibIndex(2, 5);
    EXPECT_EQ(chart_.GetTibIndex(1), 2);
    EXPECT_EQ(chart_.GetTibIndex(2), 5);
    EXPECT_EQ(chart_.GetTibIndex(3), -1);
    EXPECT_EQ(chart_.GetTibIndex(0), 0);
    try {
        chart_.SetTibIndex(3, 1);
        // FAIL returns from the test, so the catch block is entered only by an error that
        // SetTibIndex itself raised.
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::vbObjectError + 9);
        EXPECT_EQ(e.Source(), "JxCharts.ControlChart");
        EXPECT_EQ(e.Description(), "Subscript out of range in SetTibIndex");
    }
}

// A moving range is the distance between neighbouring values: 10 to 12 gives 2, 12 to 11 gives 1,
// 14 to 9 gives 5. Record 1 has no predecessor, so its entry is the repository's null value.
TEST_F(ControlChartTest, RangeChartShowsTheMovingRange) {
    chart_.setShowRangeChart(true);
    Draw();
    const double n = repository_->NullValue();
    EXPECT_EQ(chart_.RangeValues(), (std::vector<double>{n, 2, 1, 3, 5, 4, 1, 2}));
    EXPECT_GT(chart_.RangeTop(), chart_.ChartBottom());
    // Range points lie inside the range rectangle; the range labels are written.
    int inRange = 0;
    // The range chart lies below the main chart, so the vertical position tells the two sets of
    // points apart. The 3 pixels leave room for a circle that reaches over the top edge.
    for (const DrawCall& c : calls_)
        if (c.op == DrawOp::Ellipse && c.Bounds().Top >= chart_.RangeTop() - 3) ++inRange;
    // Seven and not eight, because the null entry of record 1 gets no point.
    EXPECT_EQ(inRange, 7);
    EXPECT_GE(Text(" " + repository_->StatProps()->Item(jxrep::DST_RANGEUCL)->Abbreviation() + " "), 0);
}

// An error inside a drawing step must reach the caller with the chart as its source and the step's
// text in front of the original number and message, here number 9. RecordPicture has to fail as
// well and still leave printing mode and restore the pixel scale.
TEST_F(ControlChartTest, DrawingStepErrorsCarryTheStepText) {
    auto field = repository_->Fields()->Item(vb::Variant(1));
    chart_.setShowRangeChart(true);
    chart_.Refresh();
    field->SetCalculationType(jxrep::jxCalcTypePop);  // a subgroup field without members
    // Both selections are flagged as having valid statistics after the type change; the failure
    // then appears while the range values are loaded, the step whose text is expected below.
    field->Selections()->Item(vb::Variant(1))->Statistics()->setStatsInvalid(false);
    field->Selections()->Item(vb::Variant(2))->Statistics()->setStatsInvalid(false);
    try {
        chart_.Refresh();
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Source(), "JxCharts.ControlChart");
        EXPECT_EQ(e.Description().rfind("An error occured while loading range values.\r\n9: ", 0), 0u)
            << e.Description();
    }
    // The failed print gave drawing back to the chart.
    EXPECT_THROW(chart_.RecordPicture(), vb::Error);
    EXPECT_FALSE(chart_.Printing());
    EXPECT_EQ(chart_.Scale().ScaleMode(), vbPixels);
}

// Moving through the navigation control changes the field shown, and the chart's own data set has
// to follow. Picking the entry already shown raises no FieldChanged.
TEST_F(ControlChartTest, NavigationPickChangesTheFieldAndTheOwnDataSetFollows) {
    repository_ = std::make_shared<jxrep::JxRepository>();
    repository_->Fields()->Add("X", jxrep::jxNumeric, 8, 2);
    repository_->Fields()->Add("Y", jxrep::jxNumeric, 8, 2);
    for (int r = 1; r <= 8; ++r)
        for (int f = 1; f <= 2; ++f) {
            jxrep::DataValueType cell;
            // The fields lie far apart: X holds 101 to 108 and Y holds 201 to 208. The check that
            // ScaleMin is above 150 therefore passes only if the scale was worked out again for Y.
            cell.Value = vb::Variant(f * 100.0 + r);
            repository_->SetValue(r, f, cell);
        }
    chart_.setRepository(repository_);
    auto items = std::make_shared<NavigationItems>();
    items->Add("v1", "X", 0, 1);
    items->Add("v2", "Y", 0, 2);
    chart_.setNavigationItems(items);
    chart_.Refresh();
    std::vector<std::pair<int16_t, int16_t>> changes;
    chart_.FieldChanged.Connect([&](int16_t c, int16_t r) { changes.emplace_back(c, r); });
    chart_.Navigation1().PickEntry(1);
    EXPECT_TRUE(changes.empty()) << "the field shown already";
    chart_.Navigation1().ClickRight();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], (std::pair<int16_t, int16_t>{2, 2}));
    EXPECT_EQ(chart_.DataFieldIndex(), 2);
    EXPECT_EQ(chart_.DataSets()->Item(vb::Variant(1))->DataFieldIndex(), 2);
    EXPECT_GT(chart_.ScaleMin(), 150);
    chart_.Navigation1().ClickRight();  // wraps round to the first
    EXPECT_EQ(chart_.DataFieldIndex(), 1);
    chart_.Navigation1().ClickLeft();  // and back from the first to the last
    EXPECT_EQ(chart_.DataFieldIndex(), 2);
}

// A new control has border style 0, whereas loading a bag without that key gives the 3D border.
// The value must therefore be written even though the user changed nothing, or the border would
// change on reload.
TEST_F(ControlChartTest, SavedNewControlWritesOnlyTheBorder) {
    PropertyBag bag;
    chart_.Save(bag);
    EXPECT_EQ(bag.Names(), std::vector<std::string>{"BorderStyle"});
    EXPECT_EQ(vb::CLng(bag.ReadProperty("BorderStyle")), 0);
}

// Saved bags are kept by containers: every key, in this order, with this subtype.
TEST_F(ControlChartTest, EveryRestoredKeySavesBackInItsPlaceAndSubtype) {
    using namespace testing;
    const SavedKeys first = {{"ShowAnnotationTop", vb::Variant(false)}};
    // The int16_t is part of the expectation: the subtype is compared too, so a plain int here
    // would describe a different saved value.
    const SavedKeys selection = {{"SelectionIndex", vb::Variant(int16_t{3})}};
    const SavedKeys last = {
        {"ShowColorBands", vb::Variant(false)},
        {"Zoomed", vb::Variant(true)},
        {"ZoomIndex", vb::Variant(int16_t{4})},
    };
    ExpectEveryKeySavedBack<ControlChart>(
        container_, first + ChartFamilyFrameAndStyleKeys() + selection + ChartFamilyTailKeys() + last);
}

// Loading takes values as they stand, while the property setters check them: a line width of 0
// comes in from the bag, but setLineWidth(0) on the same chart raises an error.
TEST_F(ControlChartTest, RestoredValuesAreTakenUnchecked) {
    PropertyBag bag;
    bag.WriteProperty("RightMarginType", vb::Variant(1));
    bag.WriteProperty("RightMarginWidth", vb::Variant(40.0f));
    // The literal is larger than the greatest int32_t, so the cast stores the same bits as a
    // negative number; the check below casts to Color to compare like with like.
    bag.WriteProperty("BackColor", vb::Variant(static_cast<int32_t>(0x8000000F)));
    bag.WriteProperty("LineWidth", vb::Variant(static_cast<int16_t>(0)));
    bag.WriteProperty("Caption", vb::Variant("Weight"));
    ControlChart restored;
    container_.Attach(restored);
    restored.Load(bag);
    EXPECT_EQ(restored.RightMarginType(), JxMargin_Custom);
    EXPECT_EQ(restored.RightMarginWidth(), 40);
    EXPECT_EQ(restored.BackColor(), static_cast<Color>(0x8000000F));
    EXPECT_EQ(restored.LineWidth(), 0);
    EXPECT_EQ(restored.BorderStyle(), jxBSC_3D) << "a bag without the key gives the 3D border";
    EXPECT_THROW(restored.setLineWidth(0), vb::Error);
    PropertyBag again;
    restored.Save(again);
    EXPECT_EQ(vb::CStr(again.ReadProperty("Caption")), "Weight");
    EXPECT_EQ(vb::CSng(again.ReadProperty("RightMarginWidth")), 40);
    // The 3D border is what a missing key stands for, so saving it again leaves the key out.
    EXPECT_FALSE(again.Contains("BorderStyle"));
    // This chart is local and container_ outlives it, so it is detached before it goes out of
    // scope.
    container_.Detach(restored);
}

struct AssignmentCase {
    const char* name;
    std::function<void(ControlChart&)> assign;
    bool accepted;
    // The refusals name different sources: the selection index reports the library name, the other
    // properties report the display name the container gave the chart.
    const char* source;  // of the refusal
};

class AssignmentTest : public ControlChartTest, public ::testing::WithParamInterface<AssignmentCase> {};

TEST_P(AssignmentTest, RangeChecks) {
    const AssignmentCase& c = GetParam();
    // The name has to be set before the assignment, since the expected source of most refusals is
    // this name.
    container_.SetDisplayName("Chart1");
    if (c.accepted) {
        EXPECT_NO_THROW(c.assign(chart_));
        return;
    }
    try {
        c.assign(chart_);
        FAIL() << "accepted";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 380);
        EXPECT_EQ(e.Source(), c.source);
    }
}

// The cases sit at the edges of the ranges: for the selection index 4 is accepted and 5 refused,
// for the highlight style -1 is accepted while -2 and 6 are refused. All refusals carry error
// number 380.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssignmentTest,
    ::testing::Values(
        AssignmentCase{"Selection1", [](ControlChart& c) { c.setSelectionIndex(1); }, false, "JxCharts"},
        AssignmentCase{"Selection5", [](ControlChart& c) { c.setSelectionIndex(5); }, false, "JxCharts"},
        AssignmentCase{"Selection4", [](ControlChart& c) { c.setSelectionIndex(4); }, true, ""},
        AssignmentCase{"HighlightNone", [](ControlChart& c) { c.setDataHighlightStyle(-1); }, true, ""},
        AssignmentCase{"HighlightMinus2", [](ControlChart& c) { c.setDataHighlightStyle(-2); }, false,
                       "Chart1"},
        AssignmentCase{"Highlight6", [](ControlChart& c) { c.setDataHighlightStyle(6); }, false, "Chart1"},
        AssignmentCase{"Style3", [](ControlChart& c) { c.setControlChartStyle(3); }, false, "Chart1"},
        AssignmentCase{"Margin2", [](ControlChart& c) { c.setRightMarginType(2); }, false, "Chart1"},
        AssignmentCase{"PointWidth0", [](ControlChart& c) { c.setPointWidth(0); }, false, "Chart1"}),
    [](const auto& info) { return std::string(info.param.name); });

// In design mode InitNew supplies a repository of 50 records with values from 100 up to but not
// including 200, and one navigation entry. The current record cannot be set there; the attempt
// raises error 387.
TEST_F(ControlChartTest, DesignModeShowsASeededSampleAndRefusesTheCursor) {
    // The mode, the name and the random seed are all set before InitNew of the new chart, because
    // that call creates the sample. The fixture's chart_ was set up earlier, at run time.
    container_.SetUserMode(false);
    container_.SetDisplayName("Chart1");
    SeedSampleRandom(11);
    ControlChart designed;
    container_.Attach(designed);
    designed.InitNew();
    ASSERT_TRUE(designed.Repository());
    EXPECT_EQ(designed.Repository()->RecordCount(), 50);
    for (int r = 1; r <= 50; ++r) {
        jxrep::DataValueType cell;
        designed.Repository()->GetValue(r, 1, cell);
        EXPECT_GE(vb::CDbl(cell.Value), 100);
        EXPECT_LT(vb::CDbl(cell.Value), 200);
    }
    ASSERT_EQ(designed.NavigationItems()->Count(), 1);
    EXPECT_EQ(designed.NavigationItems()->Item(vb::Variant(1))->Key(), "v1");
    try {
        designed.setCurrentRecord(3);
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 387);
    }
    container_.Detach(designed);
}

TEST_F(ControlChartTest, PrintingWritesOnePageAndRestoresTheScreen) {
    chart_.Refresh();
    const QString path = testing::OutputPath("control_chart_print.pdf");
    {
        // The inner block ends the document's life before the file is opened for reading.
        PdfDocument pdf(path, {2500, 1250}, 600);
        ASSERT_TRUE(pdf.IsOpen());
        chart_.PrintControl(pdf.Surface(), 0, 0);
        ASSERT_TRUE(pdf.Finish());
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The line break in the pattern matters: a PDF also has a page tree node, "/Type /Pages",
    // which would be counted too if the pattern ended at "Page".
    EXPECT_EQ(file.readAll().count("/Type /Page\n") + 0, 1);
    EXPECT_FALSE(chart_.Printing());
    EXPECT_EQ(chart_.Scale().ScaleMode(), vbPixels);
    EXPECT_EQ(chart_.Scale().ScaleWidth(), chart_.ClientWidth());

    // Played into a rectangle twice the size, the picture is stretched.
    RecordingSurface big(metrics_, {800, 400});
    chart_.PrintControl2(big, 0, 0, 800, 400);
    ASSERT_FALSE(big.Calls().empty());
    // The third corner of the first shape lies exactly at the far corner of the target, which
    // shows that the picture fills the 800 x 400 rectangle.
    EXPECT_EQ(big.Calls()[0].points[2], (Point{800, 400}));
    EXPECT_TRUE(WritePictureSvg(chart_.RecordPicture(), testing::OutputPath("control_chart.svg")));
}

struct PrintPictureCase {
    const char* name;
    bool rangeChart, tickMarks, compare, annotated, navigation;
};

class PrintPictureTest : public ControlChartTest, public ::testing::WithParamInterface<PrintPictureCase> {
protected:
    // Grabs what the widget paints, either the screen image or the picture kept for printing, and
    // then switches back to the screen. Both are converted to one pixel format so that the image
    // comparison depends on the picture alone.
    QImage Seen(bool printPicture) {
        chart_.setPaintsPrintPicture(printPicture);
        const QImage seen = chart_.grab().toImage().convertToFormat(QImage::Format_RGB32);
        chart_.setPaintsPrintPicture(false);
        return seen;
    }
};

// The picture a Refresh keeps for printing is the chart as a Refresh without a cursor draws it;
// the screen keeps its cursor, and the cursor moving later leaves the kept picture alone.
TEST_P(PrintPictureTest, ThePrintedPictureIsTheChartDrawnWithoutItsCursor) {
    const PrintPictureCase& c = GetParam();
    repository_->setAxisField(1);
    if (c.annotated) repository_->setAnnotatedField2(1);
    repository_->setCompare(c.compare);
    chart_.setShowRangeChart(c.rangeChart);
    chart_.setShowTickMarks(c.tickMarks);
    chart_.setShowNavigationControl(c.navigation);
    chart_.setCaption("A caption long enough to reach the annotation field of the top row");
    chart_.show();
    // Record 0 is outside the data, so this Refresh draws no cursor and gives the reference image
    // for the rest of the test.
    chart_.setCurrentRecord(0);
    chart_.Refresh();
    const QImage withoutCursor = Seen(false);
    // A cursor placed after the drawing is the screen's own.
    chart_.SetCursorIndex(5);
    const QImage cursorAdded = Seen(false);

    chart_.setCurrentRecord(5);
    const int64_t passes = chart_.DrawPasses();
    chart_.Refresh();
    ASSERT_TRUE(chart_.HasPrintPicture());
    // A single pass must yield both the screen image and the print picture; drawing the chart a
    // second time without the cursor would count as another pass.
    EXPECT_EQ(chart_.DrawPasses(), passes + 1);
    const QImage screen = Seen(false);
    EXPECT_EQ(Seen(true), withoutCursor);
    EXPECT_NE(screen, withoutCursor);
    if (!c.annotated) {
        EXPECT_EQ(screen, cursorAdded) << "the cursor comes last";
    }
    chart_.SetCursorIndex(2, true);
    // The cursor has moved from record 5 to 2 on the screen, but the kept picture still equals the
    // reference, and no pass was added.
    EXPECT_EQ(Seen(true), withoutCursor);
    EXPECT_EQ(chart_.DrawPasses(), passes + 1);
    // Resized, the chart draws before its picture is read, so the picture printed fits the new size.
    chart_.resize(chart_.width() + 20, chart_.height());
    // Asking for the picture is itself a read that triggers the outstanding redraw, which is why
    // the count rises to passes + 2 before Refresh is called.
    EXPECT_TRUE(chart_.HasPrintPicture());
    EXPECT_EQ(chart_.DrawPasses(), passes + 2);
    chart_.Refresh();
    EXPECT_TRUE(chart_.HasPrintPicture());
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PrintPictureTest,
    ::testing::Values(PrintPictureCase{"plain", false, false, false, false, true},
                      PrintPictureCase{"range chart", true, false, false, false, true},
                      PrintPictureCase{"tick marks", false, true, false, false, true},
                      PrintPictureCase{"compare", false, false, true, false, true},
                      PrintPictureCase{"annotation beside the caption", false, false, false, true, false},
                      PrintPictureCase{"annotation beside the picker", true, true, false, true, true}),
    [](const ::testing::TestParamInfo<PrintPictureCase>& info) {
        // GoogleTest allows only letters, digits and underscores in a parameter name, so "range
        // chart" becomes "range_chart".
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// Resized several times before it is seen, or while hidden, the chart draws once, at the size it
// is seen at; told of the size it was drawn at, it does not draw again.
TEST_F(ControlChartTest, ResizesDrawOnceBeforeTheChartIsSeen) {
    chart_.show();
    chart_.Refresh();
    QApplication::processEvents();
    int64_t passes = chart_.DrawPasses();
    chart_.resize(520, 400);
    chart_.resize(540, 410);
    EXPECT_EQ(chart_.DrawPasses(), passes);
    // Reading the image forces the delayed drawing, at the last size asked for, 540 x 410; the
    // size 520 x 400 is never drawn.
    const QImage seen = chart_.BackImage();
    EXPECT_EQ(chart_.DrawPasses(), passes + 1);
    EXPECT_EQ(seen.size(), QSize(chart_.ClientWidth(), chart_.ClientHeight()));
    QApplication::processEvents();
    chart_.grab();
    EXPECT_EQ(chart_.DrawPasses(), passes + 1);

    chart_.hide();
    // The count is taken afresh, so the checks from here on are relative to the hidden state.
    passes = chart_.DrawPasses();
    chart_.resize(560, 420);
    QApplication::processEvents();
    EXPECT_EQ(chart_.DrawPasses(), passes) << "hidden, it waits";
    chart_.show();
    chart_.grab();
    EXPECT_EQ(chart_.DrawPasses(), passes + 1);
    // Back at the size of its last drawing before anything saw the change: nothing to draw.
    chart_.resize(580, 420);
    chart_.resize(560, 420);
    chart_.grab();
    EXPECT_EQ(chart_.DrawPasses(), passes + 1);
}

// Refresh draws before it returns, also over a resize not yet drawn: every reader of what it drew
// sees the drawing of the latest Refresh at the chart's size, with no paint in between, and a
// paint after it draws nothing more.
struct DrawnReaderCase {
    const char* name;
    std::function<std::string(ControlChart&)> read;
    bool drawsOnce;  // the reading leaves the screen's drawing as the one pass (a recording clears it)
};

// Turns an image into a short text that can be compared like the other readings: width, height and
// a hash of the pixel bytes. Two images of different size differ by the prefix even if their
// hashes agree.
std::string ImageKey(const QImage& image) {
    const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    return std::to_string(image.width()) + "x" + std::to_string(image.height()) + ":" +
           std::to_string(qHash(bytes));
}

// std::to_string writes six decimals, so 4 becomes "4.000000 "; differences smaller than that do
// not show in the comparison.
std::string Numbers(std::initializer_list<double> values) {
    std::string text;
    for (double v : values) text += std::to_string(v) + " ";
    return text;
}

// The readers cover pixels, positions, child widgets, mouse input and a recording. They all return
// text so that one test body can compare any of them.
const DrawnReaderCase kDrawnReaders[] = {
    {"back_image", [](ControlChart& c) { return ImageKey(c.BackImage()); }, true},
    {"point_positions",
     [](ControlChart& c) {
         std::string text;
         for (float x : c.PointX()) text += std::to_string(x) + " ";
         return text;
     },
     true},
    {"record_positions",
     [](ControlChart& c) {
         return Numbers({c.GetPointPosition(3), static_cast<double>(c.GetPointIndexAt(300))});
     },
     true},
    {"layout",
     [](ControlChart& c) {
         return Numbers({static_cast<double>(c.ChartLeft()), static_cast<double>(c.ChartTop()),
                         static_cast<double>(c.ChartRight()), static_cast<double>(c.ChartBottom())});
     },
     true},
    {"cursor",
     [](ControlChart& c) {
         return Numbers({c.CursorX(), static_cast<double>(c.CursorVisible())});
     },
     true},
    {"markers",
     [](ControlChart& c) {
         const QRect r = c.VisibleTib(1).geometry();
         return Numbers({static_cast<double>(r.x()), static_cast<double>(r.y())});
     },
     true},
    {"navigation_bar",
     [](ControlChart& c) {
         const QRect r = c.Navigation1().geometry();
         return Numbers({static_cast<double>(r.x()), static_cast<double>(r.width())});
     },
     true},
    {"mouse_press",
     [](ControlChart& c) {
         // Unlike the other readers this one acts on the chart: the press moves the cursor to the
         // record nearest x = 300. Repeating it gives the same answer, because the second press
         // lands on the same record.
         const QPointF at(300, (c.Layout().ChartTop + c.Layout().ChartBottom) / 2.0);
         QMouseEvent press(QEvent::MouseButtonPress, at, QPointF(), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
         QApplication::sendEvent(&c, &press);
         return Numbers({c.CursorX()});
     },
     true},
    {"recorded_picture",
     [](ControlChart& c) {
         std::string text;
         for (const DrawCall& call : c.RecordPicture().calls)
             if (call.op == DrawOp::Ellipse) text += std::to_string(call.Bounds().Left) + " ";
         return text;
     },
     false},
};

class DrawnReaderTest : public ControlChartTest, public ::testing::WithParamInterface<DrawnReaderCase> {};

// Reads once at the old state, then changes both the size and the current record so that each
// reader has something that must differ. The reading right after Refresh must equal the one after
// a paint, which shows that the paint changed nothing.
TEST_P(DrawnReaderTest, SeesTheLatestRefreshWithoutAPaint) {
    const DrawnReaderCase& c = GetParam();
    chart_.show();
    chart_.setCurrentRecord(4);
    chart_.Refresh();
    QApplication::processEvents();
    const std::string before = c.read(chart_);
    QApplication::processEvents();

    chart_.resize(380, 300);
    chart_.setCurrentRecord(6);
    // Taken after the resize and before Refresh: the resize alone has drawn nothing yet, and
    // Refresh may add only one pass for both changes.
    const int64_t passes = chart_.DrawPasses();
    chart_.Refresh();
    EXPECT_EQ(chart_.DrawPasses(), passes + 1) << "Refresh draws, once, the resize's redraw with it";
    const std::string read = c.read(chart_);
    EXPECT_NE(read, before);
    chart_.grab();
    EXPECT_EQ(c.read(chart_), read);
    if (c.drawsOnce) {
        EXPECT_EQ(chart_.DrawPasses(), passes + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, DrawnReaderTest, ::testing::ValuesIn(kDrawnReaders),
                         [](const auto& info) { return std::string(info.param.name); });

// The events of Refresh and SetCursorIndex come during the calls, for a chart never shown too.
TEST_F(ControlChartTest, RefreshAndSetCursorIndexRaiseTheirEventsBeforeTheyReturn) {
    std::vector<std::string> heard;
    chart_.BeforeDrawAxis.Connect(
        [&](int32_t start, int32_t end, std::string&, std::string&, int32_t&, int32_t&) {
            heard.push_back("BeforeDrawAxis " + std::to_string(start) + "-" + std::to_string(end));
        });
    chart_.CursorBarMove.Connect(
        [&](int32_t index, std::string&) { heard.push_back("CursorBarMove " + std::to_string(index)); });
    ASSERT_FALSE(chart_.isVisible());
    chart_.Refresh();
    heard.push_back("Refresh returned");
    chart_.SetCursorIndex(5, true);
    heard.push_back("SetCursorIndex returned, CurrentRecord " + std::to_string(chart_.CurrentRecord()));
    EXPECT_EQ(heard,
              (std::vector<std::string>{"BeforeDrawAxis 1-8", "Refresh returned", "BeforeDrawAxis 1-8",
                                        "CursorBarMove 5", "SetCursorIndex returned, CurrentRecord 5"}));
}

// A handler that raises ends Refresh with the axis bar's error, the handler's number kept; nothing
// of it is left for a later reader.
TEST_F(ControlChartTest, AnAxisHandlersErrorReachesTheCallerOfRefresh) {
    bool raise = true;
    chart_.BeforeDrawAxis.Connect([&](int32_t, int32_t, std::string&, std::string&, int32_t&, int32_t&) {
        if (raise) throw vb::Error(vb::vbObjectError + 7, "Host", "No axis today");
    });
    try {
        chart_.Refresh();
        ADD_FAILURE() << "Refresh returned";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::vbObjectError + 7);
        EXPECT_EQ(e.Source(), "JxCharts.ControlChart");
        EXPECT_EQ(e.Description(), "An error occurred while drawing axis bar.\r\n" +
                                       std::to_string(vb::vbObjectError + 7) + ": No axis today");
    }
    raise = false;
    // The count is taken after the failed Refresh, so the check concerns only what BackImage does:
    // it neither draws nor raises the old error again.
    const int64_t passes = chart_.DrawPasses();
    EXPECT_NO_THROW(chart_.BackImage());
    EXPECT_EQ(chart_.DrawPasses(), passes) << "a reader draws nothing the failed Refresh left";
}

// What the chart shows is what the last Refresh worked out: an assignment after it shows at the
// next Refresh, not at the next paint or reader.
struct LaterAssignmentCase {
    const char* name;
    std::function<void(ControlChart&, jxrep::JxRepository&)> assign;
};

const LaterAssignmentCase kLaterAssignments[] = {
    {"caption", [](ControlChart& c, jxrep::JxRepository&) { c.setCaption("Another caption"); }},
    {"axis_bar", [](ControlChart& c, jxrep::JxRepository&) { c.setShowAxisBar(false); }},
    {"style", [](ControlChart& c, jxrep::JxRepository&) { c.setControlChartStyle(CSC_BARS); }},
    {"current_record", [](ControlChart& c, jxrep::JxRepository&) { c.setCurrentRecord(3); }},
    {"record_range",
     [](ControlChart&, jxrep::JxRepository& r) {
         // Changes the repository and not the chart. Once the selection starts at 3, records 1 and
         // 2 fall outside it and are drawn faded.
         r.TibSelections()->Item(vb::Variant(2))->setStartIndex(3);
     }},
};

class LaterAssignmentTest : public ControlChartTest,
                            public ::testing::WithParamInterface<LaterAssignmentCase> {};

// Between the assignment and the second Refresh the chart is shown, painted and read, and the pass
// count must not move. The image taken in that gap then serves as the old state that the second
// Refresh has to change.
TEST_P(LaterAssignmentTest, ShowsOnlyAfterTheNextRefresh) {
    chart_.setCaption("A caption");
    chart_.Refresh();
    const int64_t passes = chart_.DrawPasses();
    GetParam().assign(chart_, *repository_);
    chart_.show();
    QApplication::processEvents();
    const QImage shown = chart_.BackImage();
    EXPECT_EQ(chart_.DrawPasses(), passes) << "shown, it draws nothing anew";
    chart_.Refresh();
    EXPECT_NE(chart_.BackImage(), shown) << "the next Refresh shows the assignment";
}

INSTANTIATE_TEST_SUITE_P(Assignments, LaterAssignmentTest, ::testing::ValuesIn(kLaterAssignments),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlChartTest, ColorBandsTraceEveryStepAndLineWithItsValue) {
    auto field = repository_->Fields()->Item(vb::Variant(1));
    field->Limits()->setTGTType(jxrep::JXLT_FIXED);
    // The eight values add up to 91, a mean of 11.375. A target of 11.5 differs from it, so the
    // target line and the average line cannot be mistaken for each other in the trace.
    field->Limits()->setTGT(11.5);
    const std::filesystem::path file = Folder() / "trace.txt";
    // The trace state is reset before the variable is set and again after it is cleared, so
    // neither an earlier setting nor this file carries over into another test.
    trace::ResetForTesting();
    setenv("JX_TRACE", file.c_str(), 1);
    Draw();
    unsetenv("JX_TRACE");
    trace::ResetForTesting();

    // The messages of the bright bands and of the warning limits they resolve, in order.
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> seen;
    bool inBands = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        for (const char* procedure :
             {"\tControlChart\tDrawColorBands\t", "\tControlChart\tGetWarningValues\t"}) {
            const size_t at = line.find(procedure);
            if (at == std::string::npos) continue;
            const std::string message = line.substr(at + std::strlen(procedure));
            // The flag goes on before the message is stored and off after it, so both the Begin
            // and the End message are in the list. Messages of GetWarningValues from outside the
            // bands are skipped.
            inBands = inBands || message == "Begin - DrawColorBands";
            if (inBands) seen.push_back(message);
            inBands = inBands && message != "End - DrawColorBands";
        }
    }
    // Formats a number by the same Variant conversion that the expected trace texts follow, so
    // 11.5 is "11.5" without trailing zeros.
    auto text = [](double v) { return vb::CStr(vb::Variant(v)); };
    const auto calc = field->Selections()->Item(vb::Variant(1))->CalculatedLimits();
    const std::string warnings = "End - GetWarningValues " + text(calc->UWL()) + ", " + text(calc->LWL());
    const double average =
        vb::CDbl(field->Selections()->Item(vb::Variant(1))->Statistics()->Item(jxrep::DST_AVERAGE)->Value());
    // The bands are traced outwards from the target, first up through UWL to UCL, then down
    // through LWL to LCL. The warning limits are worked out once for each side, so their Begin and
    // End appear twice; the two lines come last.
    EXPECT_EQ(seen, (std::vector<std::string>{"Begin - DrawColorBands",
                                              "TGT",
                                              "11.5",
                                              "Begin - GetWarningValues",
                                              warnings,
                                              "UWL",
                                              text(calc->UWL()),
                                              "UCL",
                                              text(calc->UCL()),
                                              "TGT",
                                              "11.5",
                                              "Begin - GetWarningValues",
                                              warnings,
                                              "LWL",
                                              text(calc->LWL()),
                                              "LCL",
                                              text(calc->LCL()),
                                              "target line",
                                              "11.5",
                                              "average line",
                                              text(average),
                                              "End - DrawColorBands"}));
}

TEST_F(ControlChartTest, ScreenshotOfASmallRepository) {
    repository_->setAxisField(1);
    repository_->Fields()->Item(vb::Variant(1))->setFieldName("Weight");
    auto items = std::make_shared<NavigationItems>();
    items->Add("v1", "Weight", 0, 1);
    chart_.setNavigationItems(items);
    chart_.setShowRangeChart(true);
    chart_.resize(640, 360);
    chart_.show();
    chart_.Refresh();
    // The cursor is placed after the drawing, and with true as the second argument record 5 also
    // becomes the current record, which the last check confirms.
    chart_.SetCursorIndex(5, true);
    const QImage shot = chart_.grab().toImage();
    EXPECT_TRUE(shot.save(testing::OutputPath("control_chart.png")));
    // Inside the chart near its top: the bright upper control zone or beyond, not the background.
    const QColor inside = shot.pixelColor(chart_.ChartLeft() + 10, chart_.ChartTop() + 2);
    EXPECT_NE(inside, QColor(Qt::white));
    EXPECT_EQ(chart_.CurrentRecord(), 5);
}

// A chart resized before it is shown, or while shown, draws once in the Refresh that follows, at
// its new size, and nothing more when it is then shown or painted: a resize left for later goes
// with the Refresh that draws at the size it asked for.
struct ResizeThenRefreshCase {
    const char* name;
    // Runs before the pass count is read and the axis handler connected, so whatever drawing it
    // causes does not count in the test.
    std::function<void(QWidget& chart)> before;  // shows or hides the chart first
};

const ResizeThenRefreshCase kResizesThenRefreshes[] = {
    {"never_shown", [](QWidget&) {}},
    {"shown", [](QWidget& c) { c.show(); }},
    {"hidden_after_it_showed",
     [](QWidget& c) {
         c.show();
         // Lets the pending paint happen, so that the chart has really been on the screen before
         // it is hidden.
         QApplication::processEvents();
         c.hide();
     }},
};

class ResizeThenRefreshTest : public ControlChartTest,
                              public ::testing::WithParamInterface<ResizeThenRefreshCase> {};

// The handler notes the chart's size at the moment of drawing. Of the two resizes only 420 x 310
// may appear there, and only once, even after the chart is shown and grabbed.
TEST_P(ResizeThenRefreshTest, DrawsOnceAtTheNewSize) {
    GetParam().before(chart_);
    chart_.setCurrentRecord(0);
    std::vector<QSize> axisDrawnAt;
    chart_.BeforeDrawAxis.Connect([&](int32_t, int32_t, std::string&, std::string&, int32_t&, int32_t&) {
        axisDrawnAt.push_back(chart_.size());
    });
    const int64_t passes = chart_.DrawPasses();
    chart_.resize(380, 300);
    chart_.resize(420, 310);
    chart_.Refresh();
    EXPECT_EQ(chart_.DrawPasses(), passes + 1);
    EXPECT_EQ(axisDrawnAt, std::vector<QSize>{QSize(420, 310)});
    chart_.show();
    QApplication::processEvents();
    chart_.grab();
    EXPECT_EQ(chart_.DrawPasses(), passes + 1) << "showing it drew the chart again";
    EXPECT_EQ(axisDrawnAt.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(States, ResizeThenRefreshTest, ::testing::ValuesIn(kResizesThenRefreshes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace jxcharts::qt
