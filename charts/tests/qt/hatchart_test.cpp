// The capability chart on the offscreen platform: its zones, boxes, the dragged band with its
// variables menu, its selection index and its bag.
#include "charts/hatchart/qt/HatChart.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QMouseEvent>

#include "../ChartTestSupport.h"
#include "QtTestSupport.h"
#include "charts/chart_module/Drawing.h"
#include "platform/qt/Colors.h"
#include "platform/script/ScriptHost.h"
#include "platform/script/vbs/VBScriptEngine.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

namespace jxcharts::qt {
namespace {

using namespace jxrep;

// The fixture holds a 400 by 300 chart over one text field and three numeric ones. Statistics are
// written by hand instead of being derived from data, so a test decides where each box stands and
// finds it again through Centre.
class HatChartTest : public jxcharts::testing::ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        container_.SetDisplayName("Hat1");
        container_.Attach(chart_);
        chart_.InitNew();
        chart_.resize(400, 300);
        repository_ = std::make_shared<JxRepository>();
        // Fields count from 1 in this order, so "Fill_Weight" is field 3, the v3 of the tests. Its
        // underscore comes out as a space in the menu.
        for (const char* name : {"Lot", "Width", "Fill_Weight", "Height"})
            repository_->Fields()->Add(name, name == std::string("Lot") ? jxText : jxNumeric, 8, 2);
        DataValueType cell;
        cell.Value = vb::Variant(1.0);
        repository_->SetValue(1, 2, cell);
        Preset(1, 0, 0);  // not numeric: never plotted
        // Field 2 starts with the null value as its target figure; tests that want a second box
        // preset it again.
        Preset(2, repository_->NullValue(), 1);
        Preset(3, 0, 1);
        // Field 4 stands well away from v3, so the bands dragged around v3 do not take it in.
        Preset(4, 1.5, 0.2);
        chart_.setRepository(repository_);
    }
    void TearDown() override {
        container_.Detach(chart_);
        ChartTest::TearDown();
    }
    void Preset(int32_t field, double targetZ, double ratio) {
        // Selection 2 is the one the chart shows from the start, as SelectionIndexOneToFour
        // confirms. Figures written to another selection would not move the boxes.
        jxStatistics& s = *repository_->Fields()
                               ->Item(vb::Variant(field))
                               ->Selections()
                               ->ItemRef(vb::Variant(2))
                               .Statistics();
        s.Item(DST_TZ)->setValue(vb::Variant(targetZ));
        s.Item(DST_CR)->setValue(vb::Variant(ratio));
        // Marked as valid so that the figures set by hand stand, rather than being worked out anew
        // from the cells.
        s.setStatsInvalid(false);
    }
    // Where the box of a variable at (targetZ, ratio) stands.
    Point Centre(double targetZ, double ratio) {
        // Uses the shared geometry helpers, so expected positions follow the font and the plot
        // size. The plot rectangle has to be laid out first; the tests here refresh the chart
        // before they ask.
        const HatScale scale(chart_.PlotRectangle());
        double px = 0, py = 0;
        HatBoxCentre(scale, chart_.PlotRectangle(), HatBoxSize(chart_.OwnSurface(), 4), targetZ, ratio, px,
                     py);
        return {ToPixel(px), ToPixel(py)};
    }
    void Mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, Point at) {
        // As Qt defines it, button is the one that changed and buttons are those held afterwards:
        // a move passes NoButton with the left one held, a release passes none held.
        QMouseEvent e(type, QPointF(at.x, at.y), QPointF(), button, buttons, Qt::NoModifier);
        // sendEvent delivers before it returns, so the event may live on the stack and a caller
        // can check the result at once.
        QApplication::sendEvent(&chart_, &e);
    }
    void Drag(Point from, Point to) {
        Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, from);
        // Equal points leave out the move, which makes the drag a plain click.
        if (!(from == to)) Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, to);
        Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, to);
    }
    QColor Pixel(int x, int y) { return chart_.BackImage().pixelColor(x, y); }

    // Must stay the first member: the chart is a widget and needs the application object before it
    // is built.
    struct AppFirst {
        AppFirst() { testing::App(); }
    } app_;
    ControlContainer container_;
    HatChart chart_;
    JxRepositoryPtr repository_;
};

TEST_F(HatChartTest, ZonesBrimsAndTheHighlightedBoxOnTop) {
    chart_.Refresh();
    const Rect plot = chart_.PlotRectangle();
    const jxChartColors& colors = *chart_.ChartColors();
    // Three pixels in from the corner keeps the sample off the edge of the plot.
    EXPECT_EQ(Pixel(plot.Left + 3, plot.Bottom - 3), jxqt::ToQColor(colors.LowerWarningColor())) << "a brim";
    EXPECT_EQ(Pixel(plot.Right - 3, plot.Bottom - 3), jxqt::ToQColor(colors.LowerWarningColor()));
    EXPECT_EQ(Pixel(plot.Left + 3, plot.Top + 3), jxqt::ToQColor(colors.UpperControlColor()))
        << "above the curve";
    const Point v3 = Centre(0, 1);
    const Size box = HatBoxSize(chart_.OwnSurface(), 4);
    // Samples two pixels inside the left edge of the box, away from the caption area in its
    // middle.
    EXPECT_EQ(Pixel(v3.x - box.cx / 2 + 2, v3.y), jxqt::ToQColor(colors.ChartLineColor()));
    // A second variable on the same spot: the highlighted one is drawn last.
    Preset(2, 0, 1);
    // Field 2 would lie under field 3 if boxes were drawn in plain field order, so seeing the
    // highlight here shows that it goes on top. Index 3 then checks the other of the two.
    chart_.setDataFieldIndex(2);
    chart_.Refresh();
    EXPECT_EQ(Pixel(v3.x - box.cx / 2 + 2, v3.y), jxqt::ToQColor(colors.MethodHighlightColor()));
    chart_.setDataFieldIndex(3);
    chart_.Refresh();
    EXPECT_EQ(Pixel(v3.x - box.cx / 2 + 2, v3.y), jxqt::ToQColor(colors.MethodHighlightColor()));
    // There are four fields; 9 is accepted by this chart and simply highlights none of them.
    chart_.setDataFieldIndex(9);
    chart_.Refresh();
    EXPECT_EQ(Pixel(v3.x - box.cx / 2 + 2, v3.y), jxqt::ToQColor(colors.ChartLineColor()));
    Preset(2, -3, 1);  // beyond the left edge: half a box inside it
    chart_.setDataFieldIndex(0);
    chart_.Refresh();
    // The centre is held half a box inside the left edge: with the edge at 30 and a box 40 wide it
    // stands at 50, however far out the value lies.
    EXPECT_EQ(Centre(-3, 1).x, ToPixel(plot.Left + box.cx / 2.0));
    EXPECT_EQ(Pixel(plot.Left + 2, Centre(-3, 1).y), jxqt::ToQColor(colors.ChartLineColor()));
    chart_.show();
    jxtesting::Screenshot(chart_, "hatchart.png");
}

TEST_F(HatChartTest, ABandOffersTheVariablesInItAndThePickIsReported) {
    chart_.Refresh();
    std::vector<int32_t> clicked;
    std::vector<std::string> order;
    chart_.FieldClicked.Connect([&](int32_t index) { clicked.push_back(index); });
    chart_.MouseDown.Connect([&](int16_t&, int16_t&, float&, float&) { order.push_back("down"); });
    const Point v3 = Centre(0, 1);
    // Press and release on one spot raises MouseDown but spans no band.
    Drag(v3, v3);
    EXPECT_EQ(chart_.PopupMenu(), nullptr) << "no band, no menu";
    // A band 40 by 30 pixels around the centre of v3, which is the one variable inside it.
    Drag({v3.x - 20, v3.y - 15}, {v3.x + 20, v3.y + 15});
    QMenu* menu = chart_.PopupMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), "v3 - Fill Weight");
    // Triggering the action stands for the user's choice and needs no click on the menu.
    menu->actions()[0]->trigger();
    EXPECT_EQ(clicked, std::vector<int32_t>{3});
    // One press from the click and one from the drag; picking from the menu adds none.
    EXPECT_EQ(order.size(), 2u);
    menu->close();
    // A band holding two centres lists both in field order.
    Preset(2, 0.1, 1.05);
    chart_.Refresh();
    Drag({v3.x - 30, v3.y - 25}, {v3.x + 30, v3.y + 25});
    ASSERT_NE(chart_.PopupMenu(), nullptr);
    ASSERT_EQ(chart_.PopupMenu()->actions().size(), 2);
    EXPECT_EQ(chart_.PopupMenu()->actions()[0]->text(), "v2 - Width");
    chart_.PopupMenu()->close();
}

// A variable's name is stored text of the ANSI code page.
TEST_F(HatChartTest, TheMenuShowsStoredNamesInTheAnsiCodePage) {
    // One ANSI byte in the stored name; the escape stops at "l", which is no hex digit. The menu
    // must show the proper letter and still turn the underscore into a space.
    repository_->Fields()->Item(vb::Variant(3))->setFieldName("F\xFCll_Gewicht");
    chart_.Refresh();
    const Point v3 = Centre(0, 1);
    Drag({v3.x - 20, v3.y - 15}, {v3.x + 20, v3.y + 15});
    QMenu* menu = chart_.PopupMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), QString::fromUtf8("v3 - F\u00fcll Gewicht"));
    menu->close();
}

TEST_F(HatChartTest, SelectionIndexOneToFour) {
    // Values just outside both ends of the range, and a negative one; each must leave the index at
    // 2.
    for (int16_t refused : {0, 5, -1}) {
        try {
            chart_.setSelectionIndex(refused);
            ADD_FAILURE() << refused;
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), vb::err::InvalidPropertyValue);
            EXPECT_EQ(e.Source(), "Hat1");
        }
        EXPECT_EQ(chart_.SelectionIndex(), 2);
    }
    // The upper end itself is accepted.
    chart_.setSelectionIndex(4);
    EXPECT_EQ(chart_.SelectionIndex(), 4);
}

TEST_F(HatChartTest, BagKeysAndDefaults) {
    PropertyBag fresh;
    // The shared chart can be used directly, since SetUp changes nothing that goes into the bag;
    // properties at their defaults are left out of it.
    chart_.Save(fresh);
    EXPECT_TRUE(fresh.Empty());
    PropertyBag bag;
    // The setter refuses -1, but a stored value is taken over unchanged and written back on the
    // next Save.
    bag.WriteProperty("SelectionIndex", vb::Variant(int16_t{-1}));
    bag.WriteProperty("TickSizeLarge", vb::Variant(int16_t{7}));
    chart_.Load(bag);
    EXPECT_EQ(chart_.SelectionIndex(), -1) << "read without the let's check";
    EXPECT_EQ(chart_.TickSizeLarge(), 7);
    chart_.setForeColor(0x00FF00);
    PropertyBag saved;
    chart_.Save(saved);
    EXPECT_EQ(saved.Names(), (std::vector<std::string>{"TickSizeLarge", "ForeColor", "SelectionIndex"}));
}

TEST_F(HatChartTest, PrintingRecordsTheBrimsAsPolygons) {
    // The recording surface keeps a list of drawing calls, so the test can look at how the page is
    // built up and not just at its pixels.
    RecordingSurface page(metrics_, {800, 600});
    chart_.PrintControl(page, 0, 0, 800, 600);
    const jxChartColors& colors = *chart_.ChartColors();
    int brims = 0;
    for (const DrawCall& c : page.Calls()) {
        // A flood fill depends on the pixels already drawn around its starting point, so the
        // printed zones have to be filled as shapes.
        EXPECT_NE(c.op, DrawOp::FloodFill);
        // More than four points rules out plain rectangles, and the brush colour picks out the
        // brims, one on the left and one on the right.
        if (c.op == DrawOp::Polygon && c.points.size() > 4 &&
            c.state.brush.Colour == colors.LowerWarningColor())
            ++brims;
    }
    EXPECT_EQ(brims, 2);
    // The printing state must be over once the call returns.
    EXPECT_FALSE(chart_.Printing());
}

// Scripts set the chart up by name in both languages and hear the pick of a variable.
class HatChartScriptTest : public HatChartTest, public ::testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(Languages, HatChartScriptTest, ::testing::Values("JScript", "VBScript"),
                         [](const auto& info) { return info.param; });

TEST_P(HatChartScriptTest, AScriptRefreshesAndHearsThePick) {
    vbs::RegisterVBScript();
    script::ScriptHost host;
    host.setLanguage(GetParam());
    // Taken away so that the script's own assignment is what connects the repository again.
    chart_.setRepository(nullptr);
    host.AddObject("Hat1", chart_.Object());
    host.AddObject("Rep", repository_);
    const bool js = GetParam() == "JScript";
    // The handler is tied to the event by its name: the name given to AddObject, an underscore,
    // then the event. Setup returns two properties joined by a comma, so one string shows that
    // both were set and read back.
    host.AddCode(
        js ? "var picked = 0;\n"
             "function Hat1_FieldClicked(index) { picked = index; }\n"
             "function Setup() { Hat1.Repository = Rep; Hat1.SelectionIndex = 2; Hat1.TickSizeLarge = 5;\n"
             "  Hat1.Refresh(); return Hat1.SelectionIndex + ',' + Hat1.TickSizeLarge; }"
           : "Dim picked\n"
             "Sub Hat1_FieldClicked(Index)\n  picked = Index\nEnd Sub\n"
             "Function Setup()\n  Set Hat1.Repository = Rep: Hat1.SelectionIndex = 2: Hat1.TickSizeLarge = "
             "5\n"
             "  Hat1.Refresh\n  Setup = Hat1.SelectionIndex & \",\" & Hat1.TickSizeLarge\nEnd Function");
    EXPECT_EQ(vb::CStr(host.Run("Setup")), "2,5");
    EXPECT_EQ(chart_.Repository(), repository_);
    // Setup has refreshed the chart by now, so the plot rectangle behind Centre is current.
    const Point v3 = Centre(0, 1);
    Drag({v3.x - 20, v3.y - 15}, {v3.x + 20, v3.y + 15});
    ASSERT_NE(chart_.PopupMenu(), nullptr);
    // The script handler runs within this call, so picked can be read right after.
    chart_.PopupMenu()->actions()[0]->trigger();
    chart_.PopupMenu()->close();
    EXPECT_EQ(vb::CStr(host.Eval("picked")), "3");
    // One value past each end; the script meets the same error number as a direct caller.
    for (const char* statement : {"Hat1.SelectionIndex = 5", "Hat1.SelectionIndex = -1"}) {
        try {
            host.ExecuteStatement(statement);
            ADD_FAILURE() << statement;
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), vb::err::InvalidPropertyValue) << statement;
        }
    }
    EXPECT_EQ(chart_.SelectionIndex(), 2);
}

}  // namespace
}  // namespace jxcharts::qt
