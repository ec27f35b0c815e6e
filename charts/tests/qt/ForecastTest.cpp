/*
 * Exercises the forecast chart as a live widget: saved properties, refused assignments, scale,
 * mouse input, range markers, drawing, printing and design mode. The fixture attaches one chart to
 * a container and gives it a small repository, which the tests then change through the shared
 * pointer. Drawing is checked mostly without pixels: Draw records the picture as a list of calls,
 * and Count and Text search that list, so they describe the latest Draw and not the chart's
 * present state. Input goes in as Qt events or as direct marker calls, and results come back
 * through connected events, getters and the repository. Property assignments mostly wait for a
 * Refresh or a Draw before they show.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QMouseEvent>
#include <functional>

#include "../ChartTestSupport.h"
#include "QtTestSupport.h"
#include "SavedKeys.h"
#include "charts/chart_module/ColorShade.h"
#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/SampleData.h"
#include "charts/forecast/qt/Forecast.h"
#include "charts/qt/PrintTargets.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Strings.h"

namespace jxcharts::qt {
namespace {

using jxrep::jxChartColors;

// A forecast of 500 x 400 on a container at run time, showing field "X" of a small repository.
class ForecastTest : public jxcharts::testing::ChartTest {
protected:
    // The chart is attached before InitNew because initialisation depends on the container: in
    // design mode it makes sample data. The headless UI state is global, so it is cleared here and
    // again in TearDown to keep one test's leftovers from the next.
    void SetUp() override {
        ChartTest::SetUp();
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        container_.SetDisplayName("Forecast1");
        container_.Attach(chart_);
        chart_.InitNew();
        chart_.resize(500, 400);
        Show(WithValues({10, 12, 11, 14, 9, 13, 12, 10}));
        chart_.setChartColors(colors_);
    }
    void TearDown() override {
        container_.Detach(chart_);
        ui::headless::Clear();
        ui::headless::SetQuiet(false);
        ChartTest::TearDown();
    }
    // Chart and fixture hold the same repository, so a later SetTib or limit change on repository_
    // reaches the chart without another assignment. Nothing is redrawn here; the caller follows
    // with Refresh or Draw.
    void Show(jxrep::JxRepositoryPtr repository) {
        repository_ = std::move(repository);
        chart_.setRepository(repository_);
    }

    // Records the picture anew and replaces calls_. It takes up assignments made since the last
    // Refresh, so tests can set a property and call Draw directly.
    const std::vector<DrawCall>& Draw() {
        calls_ = chart_.RecordPicture().calls;
        return calls_;
    }
    int Count(const std::function<bool(const DrawCall&)>& pred) const {
        return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), pred));
    }
    // Hollow polygons are left out even when their brush holds the colour, so outlines such as
    // frames do not count as filled areas.
    static bool FilledWith(const DrawCall& c, Color colour) {
        return c.op == DrawOp::Polygon && !c.state.brush.Hollow && c.state.brush.Colour == colour;
    }
    // Gives the index of the first text call that matches exactly, padding spaces included, or -1.
    // Calls are stored in drawing order, so comparing two indexes tells which item lies on top.
    int Text(std::string_view text) const {
        for (size_t i = 0; i < calls_.size(); ++i)
            if (calls_[i].op == DrawOp::Text && calls_[i].text == text) return static_cast<int>(i);
        return -1;
    }
    // Delivers the event synchronously, so its effects can be checked on the next line. A move
    // carries NoButton as its cause and the held buttons in the state, as Qt does; a press with
    // two buttons passes the combined value for both.
    void Press(float x, float y, Qt::MouseButtons buttons = Qt::LeftButton, bool move = false) {
        QMouseEvent e(move ? QEvent::MouseMove : QEvent::MouseButtonPress, QPointF(x, y), QPointF(),
                      move ? Qt::NoButton : Qt::MouseButton(int(buttons)), buttons, Qt::NoModifier);
        QApplication::sendEvent(&chart_, &e);
    }
    float MiddleY() const { return (chart_.ChartTop() + chart_.ChartBottom()) / 2.0f; }

    // Has to stay the first member: testing::App() must run before the Forecast widget below is
    // constructed.
    struct AppFirst {
        AppFirst() { testing::App(); }
    } app_;
    ControlContainer container_{AmbientProperties{true, "Forecast1", StdFont{"Arial", 8.25}}};
    Forecast chart_;
    jxrep::JxRepositoryPtr repository_;
    // Shared with the chart, so the expected colours in the tests are the very ones it draws with.
    std::shared_ptr<jxChartColors> colors_ = std::make_shared<jxChartColors>();
    std::vector<DrawCall> calls_;
};

TEST_F(ForecastTest, NewControlSavesGoalTypeAndBorderOnly) {
    PropertyBag bag;
    chart_.Save(bag);
    // A new control has goal type 2 and border 0, while an empty bag loads as no goal and a 3D
    // border. These two values therefore have to be written, or a saved new control would come
    // back different.
    EXPECT_EQ(bag.Names(), (std::vector<std::string>{"GoalType", "BorderStyle"}));
    EXPECT_EQ(vb::CLng(bag.ReadProperty("GoalType")), 2);
    EXPECT_EQ(vb::CLng(bag.ReadProperty("BorderStyle")), 0);

    Forecast empty;
    container_.Attach(empty);
    empty.Load(PropertyBag());
    EXPECT_EQ(empty.GoalType(), ForecastGoal_None);
    EXPECT_EQ(empty.BorderStyle(), jxBSC_3D);
    PropertyBag styled;
    // The setter refuses style 3 with error 380, as InvalidValuesAreRefusedAndKept shows; loading
    // takes it as it stands.
    styled.WriteProperty("ControlChartStyle", vb::Variant(int32_t{3}));
    empty.Load(styled);
    EXPECT_EQ(empty.ControlChartStyle(), 3) << "a bag is read without the checks";
    container_.Detach(empty);
}

TEST_F(ForecastTest, EveryKeySavesBackInItsPlace) {
    using namespace testing;
    const SavedKeys own = {
        {"GoalType", vb::Variant(int32_t{1})},
        {"ForecastType", vb::Variant(int32_t{1})},
    };
    ExpectEveryKeySavedBack<Forecast>(container_,
                                      own + ChartFamilyFrameAndStyleKeys() + ChartFamilyTailKeys());
}

TEST_F(ForecastTest, InvalidValuesAreRefusedAndKept) {
    struct Case {
        const char* name;
        std::function<void(Forecast&)> assign;
        std::function<int32_t(const Forecast&)> read;
    };
    const Case cases[] = {
        {"ControlChartStyle 3", [](Forecast& f) { f.setControlChartStyle(3); },
         [](const Forecast& f) { return f.ControlChartStyle(); }},
        {"RangeChartStyle -1", [](Forecast& f) { f.setRangeChartStyle(-1); },
         [](const Forecast& f) { return f.RangeChartStyle(); }},
        {"BandLabelType 3", [](Forecast& f) { f.setBandLabelType(3); },
         [](const Forecast& f) { return f.BandLabelType(); }},
        {"DataHighlightStyle -2", [](Forecast& f) { f.setDataHighlightStyle(-2); },
         [](const Forecast& f) { return f.DataHighlightStyle(); }},
        {"DataHighlightStyle 6", [](Forecast& f) { f.setDataHighlightStyle(6); },
         [](const Forecast& f) { return f.DataHighlightStyle(); }},
        {"LineWidth 0", [](Forecast& f) { f.setLineWidth(0); },
         [](const Forecast& f) { return f.LineWidth(); }},
        {"PointWidth 0", [](Forecast& f) { f.setPointWidth(0); },
         [](const Forecast& f) { return f.PointWidth(); }},
        {"HighlightWidth -1", [](Forecast& f) { f.setHighlightWidth(-1); },
         [](const Forecast& f) { return f.HighlightWidth(); }},
        {"RightMarginType 2", [](Forecast& f) { f.setRightMarginType(2); },
         [](const Forecast& f) { return f.RightMarginType(); }},
    };
    for (const Case& c : cases) {
        // The value is read before the attempt and again after it, so a setter that stored first
        // and checked later would fail here even though it raised the error.
        const int32_t before = c.read(chart_);
        try {
            c.assign(chart_);
            ADD_FAILURE() << c.name << " accepted";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), 380) << c.name;
            // Property errors carry the container's display name as their source, unlike the
            // errors from the chart's own methods, which carry JxCharts.Forecast.
            EXPECT_EQ(e.Source(), "Forecast1") << c.name;
        }
        EXPECT_EQ(c.read(chart_), before) << c.name;
    }
    EXPECT_NO_THROW(chart_.setDataHighlightStyle(DHS_NONE));
    EXPECT_NO_THROW(chart_.setGoalType(7)) << "stored without a check";

    // CurrentRecord can be set at run time only. In design mode the assignment raises 387, the
    // number for a property that may not be set.
    container_.SetUserMode(false);
    try {
        chart_.setCurrentRecord(3);
        ADD_FAILURE() << "accepted in design mode";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 387);
    }
    container_.SetUserMode(true);
}

TEST_F(ForecastTest, AssignmentsChangeNothingBeforeRefresh) {
    chart_.Refresh();
    // A deep copy, so that drawing into the back image later could not change the picture compared
    // against.
    const QImage before = chart_.BackImage().copy();
    container_.ClearChangedProperties();
    chart_.setControlChartStyle(CSC_BARS);
    chart_.setGoal(11);
    chart_.setGoalType(ForecastGoal_Lower);
    chart_.setShowRangeChart(true);
    chart_.setMultiLine(true);
    chart_.setCaption("Other");
    EXPECT_EQ(chart_.BackImage(), before);
    // The names come in the order of assignment. MultiLine was assigned as well but is missing
    // here, because its setter reports no change to the container.
    EXPECT_EQ(
        container_.ChangedProperties(),
        (std::vector<std::string>{"ControlChartStyle", "Goal", "GoalType", "ShowRangeChart", "Caption"}));
    chart_.setTibsVisible(false);
    EXPECT_TRUE(chart_.VisibleTib(0).isHidden()) << "the markers go at once";
    chart_.setShowNavigationControl(false);
    EXPECT_TRUE(chart_.Navigation1().isHidden()) << "the picker goes at once";
    const StdFont courier{"Courier New", 10};
    chart_.setFont(courier);
    EXPECT_EQ(chart_.Font(), courier);
    EXPECT_EQ(chart_.Navigation1().Font(), courier) << "the picker takes the font too";
}

TEST_F(ForecastTest, APressReportsTheGoalShareBeforeTheRecord) {
    // The values rise by 1.128 per record from 0, so the line reaches 5 x 1.128 = 5.64 at the
    // empty record 5.
    Show(WithValues({1.128, 2.256, 3.384, std::nullopt, std::nullopt}));
    SetTib(*repository_, 2, 1, 3);
    chart_.setGoal(7.64);
    std::vector<std::string> order;
    std::vector<double> shares;
    chart_.ForecastStats.Connect([&](double p) {
        order.push_back("ForecastStats");
        shares.push_back(p);
    });
    chart_.RecordChanged.Connect([&](int32_t r, int32_t n) {
        order.push_back("RecordChanged " + std::to_string(r) + "/" + std::to_string(n));
    });
    chart_.MouseDown.Connect([&](int16_t&, int16_t&, float&, float&) { order.push_back("MouseDown"); });
    struct Case {
        int32_t goalType;
        double goal;
        double share;
    };
    // The share is a normal tail around the projected 5.64, where the spread is 1. Goal 7.64 lies
    // two spreads above: type 2 gives the 2.28 percent beyond it and type 1 the other 97.72. A
    // goal on the line gives 50, and one six spreads away rounds to 0.
    for (const Case& c : {Case{2, 7.64, 2.28}, Case{1, 7.64, 97.72}, Case{2, 5.64, 50}, Case{2, 11.64, 0}}) {
        chart_.setGoalType(c.goalType);
        chart_.setGoal(c.goal);
        chart_.Refresh();
        order.clear();
        shares.clear();
        // One pixel left of the record still rounds to 5, and it keeps the press off the exact
        // position, since the bounds of the cursor area are strict.
        Press(chart_.GetRecordX(5) - 1, MiddleY());
        EXPECT_EQ(order, (std::vector<std::string>{"ForecastStats", "RecordChanged 5/5", "MouseDown"}))
            << c.goal;
        ASSERT_EQ(shares.size(), 1u);
        EXPECT_NEAR(shares[0], c.share, 1e-9) << c.goal;
    }
    chart_.setGoalType(ForecastGoal_None);
    chart_.Refresh();
    order.clear();
    // With no goal there is no share to report, so ForecastStats is not raised and the other two
    // events keep their order.
    Press(chart_.GetRecordX(5) - 1, MiddleY());
    EXPECT_EQ(order, (std::vector<std::string>{"RecordChanged 5/5", "MouseDown"}));
}

TEST_F(ForecastTest, ScaleCoversDataProjectionFixedLimitsAndGoal) {
    Show(WithValues({10, 10, 10}));
    chart_.setGoal(20);
    chart_.Refresh();
    // A flat series still gets a spread of 0.0001 / 1.128, and the scale begins four spreads under
    // 10, at 9.9996454. The top adds a tenth of the span to the goal: 20 + 1.0000355. The bottom
    // then drops by a tenth of the span already widened: 9.9996454 - 1.1000390 = 8.8996064.
    // Widening the two ends in the other order would give different limits.
    EXPECT_NEAR(chart_.ChartScaleMax(), 21.0000355, 1e-7);
    EXPECT_NEAR(chart_.ChartScaleMin(), 8.8996064, 1e-7);
    // Any goal type but 0 and 2 lowers the scale like a lower goal.
    chart_.setGoal(0);
    chart_.setGoalType(5);
    chart_.Refresh();
    const double lowered = chart_.ChartScaleMin();
    chart_.setGoalType(ForecastGoal_Lower);
    chart_.Refresh();
    EXPECT_DOUBLE_EQ(chart_.ChartScaleMin(), lowered);
    EXPECT_LT(lowered, 0);
    // A fixed target above the data raises the top.
    chart_.setGoalType(ForecastGoal_None);
    auto limits = repository_->Fields()->Item(vb::Variant(1))->Limits();
    limits->setTGT(30);
    limits->setTGTType(jxrep::JXLT_FIXED);
    chart_.Refresh();
    // The same rule as above with the target as the top: the span runs from four spreads under the
    // line's constant value up to 30, and a tenth of it is added.
    EXPECT_NEAR(chart_.ChartScaleMax(), 30 + (30 - chart_.ValueB() + 4 * 0.0001 / 1.128) * 0.1, 1e-6);
}

TEST_F(ForecastTest, RecordPositionsAndPresses) {
    std::vector<std::optional<double>> values(21, 5.0);
    Show(WithValues(values));
    chart_.setRightMarginType(JxMargin_Custom);
    chart_.setRightMarginWidth(0);
    chart_.resize(176, 300);
    chart_.Refresh();
    // The numbers below rest on this width. With 5 pixels kept free at each side, 160 pixels are
    // left for the 20 steps between 21 records, which makes 8 pixels a step.
    ASSERT_EQ(chart_.ChartRight() - chart_.ChartLeft(), 170);
    const float x1 = chart_.GetRecordX(1);
    EXPECT_EQ(x1, chart_.ChartLeft() + 5);
    EXPECT_FLOAT_EQ(chart_.GetRecordX(2) - x1, 8);
    std::vector<int32_t> records;
    chart_.RecordChanged.Connect([&](int32_t r, int32_t) { records.push_back(r); });
    int downs = 0;
    chart_.MouseDown.Connect([&](int16_t&, int16_t&, float&, float&) { ++downs; });
    // Each press falls midway between two records, and halves round to the even one: 1.5 gives 2,
    // 2.5 gives 2 and 3.5 gives 4. Plain rounding up would report 2, 3, 4.
    for (float dx : {4.0f, 12.0f, 20.0f}) Press(x1 + dx, MiddleY());
    EXPECT_EQ(records, (std::vector<int32_t>{2, 2, 4}));
    records.clear();
    Press(x1, MiddleY());
    EXPECT_TRUE(records.empty()) << "the bounds are strict";
    Press(x1 + 20, MiddleY(), Qt::LeftButton | Qt::RightButton);
    EXPECT_TRUE(records.empty()) << "two buttons move nothing";
    // Three midway presses, the one on the bound and the one with two buttons: MouseDown comes for
    // each, whether or not the record moved.
    EXPECT_EQ(downs, 5);

    // Without the axis bar there is no cursor: a drag reports 0 and stores it, a press keeps it.
    chart_.setShowAxisBar(false);
    chart_.Refresh();
    EXPECT_EQ(chart_.CurrentRecord(), 4);
    Press(x1 + 20, MiddleY());
    EXPECT_EQ(records, (std::vector<int32_t>{0}));
    EXPECT_EQ(chart_.CurrentRecord(), 4);
    Press(x1 + 20, MiddleY(), Qt::LeftButton, true);
    EXPECT_EQ(records, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(chart_.CurrentRecord(), 0);
}

TEST_F(ForecastTest, BandsRunAlongEachRecordsLimits) {
    SetTib(*repository_, 2, 3, 6);
    Draw();
    auto faded = GetFadedColor(colors_->UpperControlColor());
    // A band is drawn as one polygon per pair of neighbouring records, so eight records give
    // seven. The faded bands span the whole chart, while the full-colour ones below cover range 2,
    // where records 3 to 6 make three pairs.
    EXPECT_EQ(Count([&](const DrawCall& c) { return FilledWith(c, faded); }), 7) << "all record pairs";
    EXPECT_EQ(Count([&](const DrawCall& c) { return FilledWith(c, colors_->UpperControlColor()); }), 3);
    EXPECT_EQ(Count([&](const DrawCall& c) { return FilledWith(c, colors_->UpperWarningColor()); }), 3);
    EXPECT_EQ(Count([&](const DrawCall& c) { return FilledWith(c, colors_->TargetColor()); }), 3);
    // A one-record range draws no full-colour band.
    SetTib(*repository_, 2, 4, 4);
    Draw();
    EXPECT_EQ(Count([&](const DrawCall& c) { return FilledWith(c, colors_->UpperControlColor()); }), 0);
    // With MultiLine no faded band.
    chart_.setMultiLine(true);
    Draw();
    EXPECT_EQ(Count([&](const DrawCall& c) { return FilledWith(c, faded); }), 0);
}

TEST_F(ForecastTest, FixedLimitsGoalAndPointsInTheirOrder) {
    auto limits = repository_->Fields()->Item(vb::Variant(1))->Limits();
    limits->setUSL(13.5);
    limits->setUSLType(jxrep::JXLT_FIXED);
    limits->setTGT(11.5);
    limits->setTGTType(jxrep::JXLT_FIXED);
    chart_.setGoal(13);
    Draw();
    const auto captions = repository_->LimitProps();
    const int usl = Text(" " + captions->Item(jxrep::LNC_USL)->Caption() + " ");
    const int tgt = Text(" " + captions->Item(jxrep::LNC_TGT)->Caption() + " ");
    const int goal = Text(" Goal ");
    const int point = [&] {
        for (size_t i = 0; i < calls_.size(); ++i)
            if (calls_[i].op == DrawOp::Ellipse) return static_cast<int>(i);
        return -1;
    }();
    ASSERT_GE(usl, 0);
    // The order of the calls is the stacking order: limits first, then the goal, then the points,
    // so that neither the limit lines nor the goal zone covers a value.
    EXPECT_LT(usl, tgt);
    EXPECT_LT(tgt, goal);
    EXPECT_LT(goal, point);
    // Limit labels start one pixel right of the plot, whereas the goal label starts on its edge.
    EXPECT_EQ(calls_[usl].points[0].x, chart_.ChartRight() + 1);
    EXPECT_EQ(calls_[goal].points[0].x, chart_.ChartRight());
    const Color goalColour = repository_->ApplicationColors()->StatHighlightColor();
    EXPECT_EQ(Count([&](const DrawCall& c) { return FilledWith(c, goalColour); }), 1) << "the goal zone";
    // A goal off the chart has no label.
    chart_.setGoalType(ForecastGoal_Lower);
    chart_.setGoal(1000);
    Draw();
    EXPECT_EQ(Text(" Goal "), -1);
}

TEST_F(ForecastTest, RangeChartLabelsAndScale) {
    chart_.setShowRangeChart(true);
    chart_.Refresh();  // the statistics are computed once; the limits set then stay
    auto field = repository_->Fields()->Item(vb::Variant(1));
    // Two selections get different limits on purpose: the 10 of the first sets the scale, and the
    // 5 of the second is what the value label shows further down.
    for (int s : {1, 2}) {
        auto l = field->Selections()->ItemRef(vb::Variant(s)).RangeLimits();
        l->setUCL(s == 1 ? 10 : 5);
        l->setUCLType(jxrep::JXLT_CALCULATED);
        l->setTGT(2);
        l->setTGTType(jxrep::JXLT_CALCULATED);
    }
    Draw();
    // Moving ranges of 10 12 11 14 9 13 12 10: the largest is 5, under the UCL of 10.
    EXPECT_DOUBLE_EQ(chart_.RangeScaleMax(), 11);
    EXPECT_GE(Text(" R-UCL "), 0);
    EXPECT_GE(Text(" R-AVG "), 0);
    chart_.setBandLabelType(BLT_VALUES);
    Draw();
    EXPECT_GE(Text(" 5.000 "), 0) << "one decimal more than the field's";
    EXPECT_GE(Text(" 2.000 "), 0);
}

TEST_F(ForecastTest, MarkerDragBoundsAndWriteBack) {
    chart_.Refresh();
    // Read before the drag, because the marker moves with it. TibMouseMove takes an offset inside
    // the marker, so the target position minus this left edge is the distance to travel. Marker
    // calls count from 0, while GetTibIndex and SetTibIndex count from 1.
    const float left0 = static_cast<float>(chart_.VisibleTib(0).x());
    // Marker 1 dragged far right stops at range 2's end and writes range 2 and 3 starts.
    chart_.TibMouseDown(0, 0);
    EXPECT_FLOAT_EQ(chart_.DragMaxX(), chart_.GetRecordX(8));
    chart_.TibMouseMove(0, chart_.GetRecordX(6) - left0);
    EXPECT_EQ(Tib(*repository_, 2).first, 6);
    EXPECT_EQ(Tib(*repository_, 3).first, 6);
    int changed = 0;
    // Connected after the move, so the count covers the release alone.
    chart_.SelectionChanged.Connect([&] { ++changed; });
    chart_.TibMouseUp(0, 0);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(chart_.GetTibIndex(1), 6);

    // Compare mode: marker 2 stops one record before range 4, marker 4 moves range 2's end too.
    repository_->setCompare(true);
    // Ranges 3 and 4 are the compared ones, and markers 1 to 4 stand for their starts and ends in
    // turn. Range 4 starts at record 6, so the end of range 3 may go no further than record 5, and
    // no lower than its own start at record 1.
    SetTib(*repository_, 3, 1, 3);
    SetTib(*repository_, 4, 6, 7);
    chart_.Refresh();
    chart_.TibMouseDown(1, 0);
    EXPECT_FLOAT_EQ(chart_.DragMinX(), chart_.GetRecordX(1));
    EXPECT_FLOAT_EQ(chart_.DragMaxX(), chart_.GetRecordX(5));
    // A release without a move ends this drag before the next marker is taken up.
    chart_.TibMouseUp(1, 0);
    chart_.TibMouseDown(3, 0);
    const float left3 = static_cast<float>(chart_.VisibleTib(3).x());
    chart_.TibMouseMove(3, chart_.GetRecordX(8) - left3);
    EXPECT_EQ(Tib(*repository_, 4).second, 8);
    EXPECT_EQ(Tib(*repository_, 2).second, 8);
    chart_.TibMouseUp(3, 0);
    EXPECT_EQ(chart_.GetTibIndex(1), 1) << "markers 1 and 2 show range 3 in compare mode";

    // Locked markers do not drag; a press and release without a move keeps the ranges.
    chart_.setTibsEnabled(false);
    chart_.TibMouseDown(0, 0);
    chart_.TibMouseMove(0, 100);
    EXPECT_EQ(Tib(*repository_, 3).first, 1);
    try {
        chart_.SetTibIndex(5, 1);
        ADD_FAILURE();
    } catch (const vb::Error& e) {
        // Number 9, subscript out of range, is offset by vbObjectError here. There are four
        // markers, so index 5 is the first one too high.
        EXPECT_EQ(e.Number(), vb::vbObjectError + 9);
        EXPECT_EQ(e.Source(), "JxCharts.Forecast");
        EXPECT_EQ(e.Description(), "Subscript out of range in SetTibIndex");
    }
}

TEST_F(ForecastTest, TickLabelsStandAtIntervalsOfRecordsOverFifty) {
    struct Case {
        int32_t records;
        std::vector<std::string> firstLabels;
    };
    for (const Case& c : {Case{40, {"1.00", "2.00", "3.00"}}, Case{120, {"1.00", "3.00", "5.00"}},
                          Case{160, {"1.00", "4.00", "7.00"}}}) {
        std::vector<std::optional<double>> values;
        // Every value equals its record number, so the label text tells which record it stands at.
        // 120 records give 120 / 50, so a step of 2, and 160 give 3; 40 records fall under one
        // whole interval and still step by 1.
        for (int32_t r = 1; r <= c.records; ++r) values.push_back(r);
        Show(WithValues(values));
        repository_->setAxisField(1);
        chart_.setShowTickMarks(true);
        Draw();
        std::vector<std::string> labels;
        // Escapement counts tenths of a degree, so 2700 picks out the texts turned by 270 degrees,
        // which are the tick labels.
        for (const DrawCall& call : calls_)
            if (call.op == DrawOp::Text && call.state.font.Escapement == 2700) labels.push_back(call.text);
        ASSERT_GE(labels.size(), 3u) << c.records;
        labels.resize(3);
        for (std::string& l : labels) l = vb::Trim(l);
        EXPECT_EQ(labels, c.firstLabels) << c.records;
    }
}

TEST_F(ForecastTest, AxisBarTextsCompareBarsAndTheCaption) {
    repository_->setAxisField(1);
    // The start text is passed by reference, so whatever the handler writes into it is drawn in
    // place of the chart's own.
    chart_.BeforeDrawAxis.Connect(
        [](int32_t, int32_t, std::string& start, std::string&) { start = "from host"; });
    chart_.setShowNavigationControl(false);
    chart_.setCaption("Line & press");
    Draw();
    EXPECT_GE(Text("from host"), 0);
    EXPECT_GE(Text("Line & press"), 0) << "an ampersand shows as it is";
    // Compare mode: a bar per compared range, in the line and the point colour.
    repository_->setCompare(true);
    SetTib(*repository_, 3, 1, 3);
    SetTib(*repository_, 4, 5, 8);
    Draw();
    const int32_t stripTop = chart_.ChartBottom() + 2;
    auto barIn = [&](Color colour) {
        // The bands, lines and points may share these colours. Asking for a first corner at the
        // top of the strip under the plot leaves just the bars.
        return Count([&](const DrawCall& c) { return FilledWith(c, colour) && c.points[0].y == stripTop; });
    };
    EXPECT_GE(barIn(colors_->ChartLineColor()), 1);
    EXPECT_GE(barIn(colors_->ChartPointColor()), 1);
}

TEST_F(ForecastTest, HighlightedValuesGetTheStylesMarker) {
    chart_.Refresh();  // the statistics pass sets the highlights by the rules; this one comes after
    jxrep::DataValueType cell;
    // The cell is read, changed and written back whole, so that its value stays as it was while
    // the highlight is added.
    repository_->GetValue(4, 1, cell);
    cell.Attribute = jxrep::jxAttribute_Highlight;
    repository_->SetValue(4, 1, cell);
    struct Case {
        int32_t style;
        DrawOp op;
        bool filled;
        size_t corners;
    };
    const Case cases[] = {
        {DHS_Circle, DrawOp::Ellipse, false, 2},       {DHS_Square, DrawOp::Polygon, false, 4},
        {DHS_Triangle, DrawOp::Polygon, false, 3},     {DHS_Filled_Circle, DrawOp::Ellipse, true, 2},
        {DHS_Filled_Square, DrawOp::Polygon, true, 4}, {DHS_Filled_Triangle, DrawOp::Polygon, true, 3}};
    const int32_t w = chart_.HighlightWidth();
    for (const Case& c : cases) {
        chart_.setDataHighlightStyle(c.style);
        Draw();
        const int32_t x = ToPixel(chart_.GetRecordX(4));
        // An ellipse is recorded by two corners of its box, left one first, and the polygon
        // markers end with their left corner. Finding that corner at x - w ties the match to
        // record 4 and to the highlight's own half width, so ordinary points do not count.
        const int marks = Count([&](const DrawCall& d) {
            return d.op == c.op && d.points.size() == c.corners && d.state.brush.Hollow != c.filled &&
                   d.state.pen.Colour == colors_->ChartPointColor() &&
                   (c.op == DrawOp::Ellipse ? d.points[0].x == x - w : d.points.back().x == x - w);
        });
        EXPECT_EQ(marks, 1) << c.style;
    }
    chart_.setDataHighlightStyle(DHS_NONE);
    Draw();
    EXPECT_EQ(Count([&](const DrawCall& d) { return d.op == DrawOp::Ellipse && d.state.brush.Hollow; }), 0);
}

TEST_F(ForecastTest, ANarrowChartGivesTheFirstRecord) {
    chart_.resize(12, 200);
    chart_.Refresh();
    // With 5 pixels kept free at each side, a plot of 10 or less has no room for steps between
    // records. GetRecordAtX then answers 1, even for a position far outside the chart.
    ASSERT_LE(chart_.ChartRight() - chart_.ChartLeft(), 10);
    EXPECT_EQ(chart_.GetRecordAtX(100), 1);
}

TEST_F(ForecastTest, AFailingPlotGivesItsTextAndRestoresTheSurface) {
    chart_.Refresh();  // the statistics pass would work the members out again
    auto field = repository_->Fields()->Item(vb::Variant(1));
    field->SetCalculationType(jxrep::jxCalcTypePop);
    auto members = std::make_shared<vb::Collection>();
    members->Add(vb::Variant("Vx"));  // a member text that names no column
    field->setPopVars(members);
    RecordingSurface page(metrics_, {5000, 5000}, RecordingSurface::CapsFor({5000, 5000}, 600));
    try {
        chart_.PrintControl(page, 0, 0);
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Source(), "JxCharts.Forecast");
        // The step's own text comes first, then the number and description of the error that
        // caused it. Searching backwards from position 0 makes this a test of how the description
        // begins.
        EXPECT_EQ(e.Description().rfind(
                      "An error occurred while plotting points.\r\n" + std::to_string(e.Number()) + ": ", 0),
                  0u)
            << e.Description();
    }
    EXPECT_EQ(page.SavedLevels(), 0) << "the step's clipping is undone";
    EXPECT_FALSE(chart_.Printing());
}

TEST_F(ForecastTest, CursorDrawnTwiceLeavesTheImage) {
    chart_.Refresh();
    // The back image holds the cursor line itself, so one pixel on record 3's column at mid-height
    // shows whether the line is there.
    const QPoint at(ToPixel(chart_.GetRecordX(3)), ToPixel(MiddleY()));
    const QRgb bare = chart_.BackImage().pixel(at);
    chart_.SetCursorIndex(3);
    const QRgb withCursor = chart_.BackImage().pixel(at);
    EXPECT_NE(withCursor, bare);
    // A second XOR at the same place by itself would wipe the line out, so the call has to both
    // remove the old line and draw the new one.
    chart_.SetCursorIndex(3);  // the old line goes by XOR, the new one comes at the same place
    EXPECT_EQ(chart_.BackImage().pixel(at), withCursor);
    EXPECT_EQ(chart_.CurrentRecord(), 3);
}

TEST_F(ForecastTest, RangeValuesOfAnXBarFieldWithoutColumnsFail) {
    chart_.setShowRangeChart(true);
    chart_.Refresh();  // the statistics pass would work the calculation type out again
    // Changing the type after a first Refresh makes the next one treat the field as an average of
    // columns it does not have. The load fails with 9, subscript out of range, under the text of
    // the range step.
    repository_->Fields()->Item(vb::Variant(1))->SetCalculationType(jxrep::jxCalcTypeXBar);
    try {
        chart_.Refresh();
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Source(), "JxCharts.Forecast");
        EXPECT_EQ(e.Description().rfind("An error occured while loading range values.\r\n9: ", 0), 0u)
            << e.Description();
    }
}

TEST_F(ForecastTest, PickingAnotherFieldRefitsOnIt) {
    auto repository = std::make_shared<jxrep::JxRepository>();
    repository->Fields()->Add("X", jxrep::jxNumeric, 8, 2);
    repository->Fields()->Add("Y", jxrep::jxNumeric, 8, 2);
    for (int32_t r = 1; r <= 8; ++r)
        for (int32_t f = 1; f <= 2; ++f) {
            jxrep::DataValueType cell;
            // X stays between 10 and 12, while Y lies exactly on 100 + 3r. After the switch a
            // slope of 3 and a constant of 100 can come from Y alone, and a scale starting above
            // 50 shows that nothing of X is left in it.
            cell.Value = vb::Variant(f == 1 ? 10.0 + r % 3 : 100.0 + 3 * r);
            repository->SetValue(r, f, cell);
        }
    Show(repository);
    auto items = std::make_shared<NavigationItems>();
    items->Add("v1", "X", 0, 1);
    items->Add("v2", "Y", 0, 2);
    chart_.setNavigationItems(items);
    chart_.Refresh();
    int changes = 0;
    chart_.FieldChanged.Connect([&](int16_t, int16_t) { ++changes; });
    chart_.Navigation1().PickEntry(1);
    EXPECT_EQ(changes, 0) << "the field shown already";
    chart_.Navigation1().PickEntry(2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(chart_.DataFieldIndex(), 2);
    EXPECT_EQ(chart_.DataSets()->Item(vb::Variant(1))->DataFieldIndex(), 2);
    EXPECT_NEAR(chart_.ValueM(), 3, 1e-9);
    EXPECT_NEAR(chart_.ValueB(), 100, 1e-9);
    EXPECT_GT(chart_.ChartScaleMin(), 50) << "the bands and points are the new field's";
}

TEST_F(ForecastTest, DesignModeShowsFiftySampleValues) {
    container_.SetUserMode(false);
    // Fixes the random sequence so that the sample values are the same in every run.
    SeedSampleRandom(5);
    Forecast designed;
    container_.Attach(designed);
    designed.InitNew();
    ASSERT_TRUE(designed.Repository());
    EXPECT_EQ(designed.Repository()->RecordCount(), 50);
    EXPECT_EQ(designed.Repository()->Fields()->Count(), 2);
    for (int r = 1; r <= 50; ++r) {
        jxrep::DataValueType cell;
        designed.Repository()->GetValue(r, 1, cell);
        EXPECT_GE(vb::CDbl(cell.Value), 100);
        EXPECT_LT(vb::CDbl(cell.Value), 200);
    }
    EXPECT_EQ(designed.NavigationItems()->Count(), 1);
    EXPECT_EQ(designed.PointPositions().size(), 50u);
    // This chart is local and is destroyed before container_, so it is detached while both still
    // exist.
    container_.Detach(designed);
    container_.SetUserMode(true);
}

TEST_F(ForecastTest, PrintingScalesToThePageAndRestoresTheScreen) {
    chart_.Refresh();
    const int32_t screenRight = chart_.ChartRight();
    RecordingSurface page(metrics_, {5000, 5000}, RecordingSurface::CapsFor({5000, 5000}, 600));
    chart_.PrintControl(page, 0, 0);
    EXPECT_EQ(chart_.ClientWidth(), 500);
    EXPECT_FALSE(chart_.Printing());
    const auto& calls = page.Calls();
    ASSERT_FALSE(calls.empty());
    // The last call is the frame of the on-screen size, scaled by 600 / 96.
    EXPECT_EQ(calls.back().points[2], (Point{3125, 2500}));
    chart_.Refresh();
    EXPECT_EQ(chart_.ChartRight(), screenRight);

    // A page smaller than the area cuts the layout to the page; the frame keeps the scaled size.
    RecordingSurface small(metrics_, {2000, 2000}, RecordingSurface::CapsFor({2000, 2000}, 600));
    chart_.PrintControl(small, 0, 0);
    const auto& cut = small.Calls();
    ASSERT_GT(cut.size(), 1u);
    int32_t widest = 0;
    // The loop stops short of the last call, because that is the frame, which keeps the scaled
    // size and would exceed the page.
    for (size_t i = 0; i + 1 < cut.size(); ++i)
        if (cut[i].op == DrawOp::Polygon)
            for (const Point& p : cut[i].points) widest = std::max(widest, p.x);
    EXPECT_LE(widest, 2000);
    EXPECT_GT(widest, 1900);
    EXPECT_EQ(cut.back().points[2], (Point{3125, 2500}));

    // Played into a rectangle of another shape, the picture is stretched.
    RecordingSurface wide(metrics_, {1000, 200});
    chart_.PrintControl2(wide, 0, 0, 1000, 200);
    ASSERT_FALSE(wide.Calls().empty());
    EXPECT_EQ(wide.Calls()[0].points[2], (Point{1000, 200}));

    const QString path = testing::OutputPath("forecast_print.pdf");
    {
        PdfDocument pdf(path, {2500, 1250}, 600);
        ASSERT_TRUE(pdf.IsOpen());
        chart_.PrintControl(pdf.Surface(), 0, 0);
        ASSERT_TRUE(pdf.Finish());
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The line break in the pattern keeps the page tree's /Type /Pages entry from being counted as
    // a page.
    EXPECT_EQ(file.readAll().count("/Type /Page\n") + 0, 1);
}

TEST_F(ForecastTest, ScreenshotOfARisingSeriesWithItsProjection) {
    std::vector<std::optional<double>> values;
    // The line rises by 1.5 a record with a repeating deviation between -2 and 2. It is fitted to
    // records 1 to 30 and comes to about 50 + 1.5 x 40 = 110 at the last empty record, which is
    // the goal set below.
    for (int i = 1; i <= 30; ++i) values.push_back(50 + 1.5 * i + ((i * 7) % 5 - 2));
    for (int i = 0; i < 10; ++i) values.push_back(std::nullopt);
    Show(WithValues(values));
    repository_->Fields()->Item(vb::Variant(1))->setFieldName("Wear");
    auto items = std::make_shared<NavigationItems>();
    items->Add("v1", "Wear", 0, 1);
    chart_.setNavigationItems(items);
    SetTib(*repository_, 2, 1, 30);
    chart_.setGoal(110);
    chart_.resize(640, 360);
    chart_.show();
    chart_.Refresh();
    chart_.SetCursorIndex(35);
    const QImage shot = chart_.grab().toImage();
    EXPECT_TRUE(shot.save(testing::OutputPath("forecast.png")));
    EXPECT_TRUE(chart_.ValueHighlight());
    EXPECT_GT(chart_.ValueM(), 1);
    // The projected band reaches the last, empty records.
    jxrep::DataValueLimits limits;
    repository_->GetValueLimits(39, 1, limits);
    // Negative, because pixel rows grow downwards while values grow upwards. A value's distance
    // from the scale minimum times this ratio, added to the bottom edge, gives its row.
    const double ratio =
        (chart_.ChartTop() - chart_.ChartBottom()) / (chart_.ChartScaleMax() - chart_.ChartScaleMin());
    const int y = ToPixel((limits.TGT - chart_.ChartScaleMin()) * ratio + chart_.ChartBottom());
    // Three pixels below the target line, so the test meets the band's fill and not the line
    // itself.
    EXPECT_NE(shot.pixelColor(ToPixel(chart_.GetRecordX(39)), y + 3), QColor(Qt::white));
}

}  // namespace
}  // namespace jxcharts::qt
