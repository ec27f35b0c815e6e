// The multi-variable overview on the offscreen platform: rows linked to their items, the current
// row, the item collection, persistence, the recorded cells and the tooltip.
#include <gtest/gtest.h>

#include "../ChartTestSupport.h"
#include "QtTestSupport.h"
#include "ScatterSampleRepository.h"
#include "TaggedColors.h"
#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/Scale.h"
#include "charts/hiway/qt/Hiway.h"

namespace jxcharts::qt {
namespace {

using jxrep::jxChartLimits;

using namespace jxcharts::qt::testing;

// Each test starts from one fixed setup: five numeric fields of 20 records, four items linked to
// fields 1 to 4 with item 2 hidden, and field 3 current. Tests then change a property, refresh or
// draw a single cell, and read the outcome from the grid model, from events or from the draw calls
// recorded on dc_. Since the hidden item takes no row, grid rows and item numbers differ from row
// 2 on, which is what most row checks rely on. The control has to be on the container before it is
// initialised, and is taken off again before the base fixture ends.
class HiwayTest : public jxcharts::testing::ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        container_.Attach(hiway_);
        hiway_.InitNew();
        hiway_.resize(400, 200);
        repository_ = std::make_shared<jxrep::JxRepository>();
        for (int f = 1; f <= 5; ++f)
            repository_->Fields()->Add("f" + std::to_string(f), jxrep::jxNumeric, 8, 2);
        for (int i = 1; i <= 20; ++i)
            for (int f = 1; f <= 5; ++f) {
                jxrep::DataValueType cell;
                // Gives field f values from 10f - 5 to 10f + 5, as i * 7 % 11 runs through 0 to 10
                // within the first 11 records. Record 2 of field 3 is 30 + 3 - 5 = 28, the value
                // the multi-line test looks for.
                cell.Value = vb::Variant(10.0 * f + (i * 7 % 11) - 5);
                repository_->SetValue(i, f, cell);
            }
        for (int f = 1; f <= 5; ++f) {
            jxChartLimits& limits = Limits(f);
            // Target, warning and control limits are calculated from the data, while the
            // specification limits are fixed at 9 either side of 10f, outside the data. Field 3
            // gets 21 and 39.
            for (auto set :
                 {&jxChartLimits::setUCLType, &jxChartLimits::setUWLType, &jxChartLimits::setTGTType,
                  &jxChartLimits::setLWLType, &jxChartLimits::setLCLType})
                (limits.*set)(jxrep::JXLT_CALCULATED);
            limits.setUSLType(jxrep::JXLT_FIXED);
            limits.setUSL(10.0 * f + 9);
            limits.setLSLType(jxrep::JXLT_FIXED);
            limits.setLSL(10.0 * f - 9);
        }
        TagColors(*colors_);
        hiway_.setChartColors(colors_);
        hiway_.setRepository(repository_);
        HiwayItems& items = *hiway_.HiwayItems();
        for (int f = 1; f <= 4; ++f) items.Add("f" + std::to_string(f), f);
        // Leaves items 1, 3 and 4 for rows 1, 2 and 3.
        items.Item(vb::Variant(2))->setVisible(false);
        hiway_.setDataFieldIndex(3);
        // The rows are built here, after repository, items and current field are all in place.
        hiway_.Refresh();
    }
    void TearDown() override {
        container_.Detach(hiway_);
        ChartTest::TearDown();
    }
    jxChartLimits& Limits(int f) { return *repository_->Fields()->Item(vb::Variant(f))->Limits(); }
    // Column 0 carries the item's number as its cell data, apart from the text drawn there, so a
    // row can be traced back to its item.
    int RowItem(int row) { return static_cast<int>(vb::CDbl(hiway_.GridControl().Model().CellData(row, 0))); }
    // Draws one cell on a cleared surface and returns pointers into the surface's own call list.
    // They hold only until the next Drawn, which clears that list, so finish with one result
    // before asking for another.
    std::vector<const DrawCall*> Drawn(int row, int col, Rect cell = {0, 0, 200, 20}) {
        dc_.ClearCalls();
        EXPECT_TRUE(hiway_.DrawCell(dc_, row, col, cell.Left, cell.Top, cell.Right, cell.Bottom));
        std::vector<const DrawCall*> calls;
        for (const DrawCall& c : dc_.Calls()) calls.push_back(&c);
        return calls;
    }
    // Reaches the statistic in selection 2, the same selection the multi-line test takes its
    // averages from.
    jxrep::jxStatistic& Stat(int field, jxrep::jxDataStatTypeConstants code) {
        return *repository_->Fields()
                    ->Item(vb::Variant(field))
                    ->Selections()
                    ->Item(vb::Variant(2))
                    ->Statistics()
                    ->Item(code);
    }

    // Members are built in the order they are declared, so this one creates the application before
    // hiway_, a widget, is constructed. Keep it above the control.
    struct AppFirst {
        AppFirst() { testing::App(); }
    } app_;
    ControlContainer container_;
    Hiway hiway_;
    jxrep::JxRepositoryPtr repository_;
    std::shared_ptr<jxrep::jxChartColors> colors_ = std::make_shared<jxrep::jxChartColors>();
};

TEST_F(HiwayTest, RowsLinkToTheirItemsAndTheCurrentRowIsReported) {
    jxgrid::Grid& grid = hiway_.GridControl();
    // The header row plus the three visible items.
    ASSERT_EQ(grid.Model().Rows(), 4);
    EXPECT_EQ(RowItem(1), 1);
    EXPECT_EQ(RowItem(2), 3);
    EXPECT_EQ(RowItem(3), 4);
    std::vector<int16_t> clicked;
    hiway_.ItemClick.Connect([&](int16_t item) { clicked.push_back(item); });
    // Row 2 is chosen because it stands for item 3: an event that reported the row instead of the
    // item would give 2.
    grid.Select(2, 0, 2, 0);
    EXPECT_EQ(clicked, std::vector<int16_t>{3});
    EXPECT_TRUE(hiway_.HiwayItems()->Item(vb::Variant(3))->Selected());
    EXPECT_FALSE(hiway_.HiwayItems()->Item(vb::Variant(1))->Selected());

    // An index outside 1 to 5 is dropped without an error and the current field stays at 3.
    hiway_.setDataFieldIndex(99);
    EXPECT_EQ(hiway_.DataFieldIndex(), 3) << "beyond the five fields";
    hiway_.setDataFieldIndex(0);
    EXPECT_EQ(hiway_.DataFieldIndex(), 3);
}

TEST_F(HiwayTest, RemoveRenumbersAndRefreshes) {
    HiwayItems& items = *hiway_.HiwayItems();
    // With item 2 shown again all four items count, so removing it leaves three visible ones.
    items.Item(vb::Variant(2))->setVisible(true);
    items.Remove(vb::Variant(2));
    ASSERT_EQ(items.Count(), 3);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(items.Item(vb::Variant(i))->Index(), i);
    EXPECT_EQ(items.Item(vb::Variant(2))->Key(), "f3");
    EXPECT_EQ(hiway_.GridControl().Model().Rows(), 4) << "refreshed by the removal";
    // Checked along with the row count, because SetUp also ended with four rows, but with item 4
    // in row 3. After the removal the former item 4 is number 3.
    EXPECT_EQ(RowItem(3), 3);
    items.Clear();
    // Only the header row is left.
    EXPECT_EQ(hiway_.GridControl().Model().Rows(), 1);
}

TEST_F(HiwayTest, TheGraphShowsTheBandsInOrderAndTheClampedSpread) {
    // A narrow allowed range cuts the scale inside the spread: the bar meets both edges.
    jxrep::jxDataField& first = *repository_->Fields()->Item(vb::Variant(1));
    // Field 1's data run from 5 to 15, so a range of 8 to 12 cuts them on both sides.
    first.setMaximumValue(12);
    first.setMinimumValue(8);
    const std::vector<const DrawCall*> calls = Drawn(1, 0);
    std::vector<Color> filled;
    for (const DrawCall* c : calls)
        if (c->op == DrawOp::Polygon && !c->state.brush.Hollow) filled.push_back(c->state.brush.Colour);
    // The order is the paint order: from the target outwards on the upper side, then again from
    // the target on the lower side. The spread bar comes last and so lies over the bands.
    EXPECT_EQ(filled, (std::vector<Color>{kTarget, kUpperWarning, kUpperControl, kUpperSpec, kTarget,
                                          kLowerWarning, kLowerControl, kLowerSpec, kLine}));
    const DrawCall* bar = nullptr;
    for (const DrawCall* c : calls)
        if (c->op == DrawOp::Polygon && !c->state.brush.Hollow && c->state.brush.Colour == kLine) bar = c;
    ASSERT_NE(bar, nullptr);
    // The bar's corners run from top left to top right and then down: x from 0 to 200 is the full
    // cell width, and y from 2 to 16 stays inside the cell's 20 pixels.
    EXPECT_EQ(bar->points.front(), (Point{0, 2}));
    EXPECT_EQ(bar->points[1], (Point{200, 2}));
    EXPECT_EQ(bar->points[2].y, 16);
}

TEST_F(HiwayTest, MultiLineSharesOneScaleAndTheCurrentVariablesBands) {
    hiway_.setMultiLine(true);
    // Starts from an inverted range, so the first field replaces both ends. Fields 1, 3 and 4 are
    // those of the visible items; field 2 is hidden and must not widen the shared scale.
    double high = -1e300, low = 1e300;
    for (int f : {1, 3, 4}) {
        double h = 0, l = 0;
        hiway_.GetFieldScale(f, h, l);
        high = std::max(high, h);
        low = std::min(low, l);
    }
    const double ratio = GetScaleRatio(200, 0, high, low);
    for (int row : {1, 3}) {
        // Item and field numbers are equal in this setup, so the row's item number serves as its
        // field number.
        const int field = RowItem(row);
        const double average = repository_->Fields()
                                   ->Item(vb::Variant(field))
                                   ->Selections()
                                   ->Item(vb::Variant(2))
                                   ->CalculatedLimits()
                                   ->TGT();
        // The average is the row's own, but it is placed with the ratio and low end common to all
        // three fields. A row scaled by itself would put its mark at another x.
        const int expected = ToPixel(GetScalePosition(ratio, average, low, 0.0f));
        bool found = false;
        for (const DrawCall* c : Drawn(row, 2))
            if (c->op == DrawOp::Line && c->state.pen.Colour == kAverage && c->points[0].y == 3)
                found = found || c->points[0].x == expected;
        EXPECT_TRUE(found) << "row " << row;
    }
    // The name column shows the field number; the value column the current record's value.
    repository_->setCurrentRecord(2);
    bool named = false, valued = false;
    for (const DrawCall* c : Drawn(2, 0)) named = named || (c->op == DrawOp::Text && c->text == "v3 - f3");
    for (const DrawCall* c : Drawn(2, 1)) valued = valued || (c->op == DrawOp::Text && c->text == "28");
    EXPECT_TRUE(named);
    EXPECT_TRUE(valued);
}

TEST_F(HiwayTest, TooltipOverTheGraphColumnOnly) {
    // These texts are set after SetUp's refresh and still appear, so the tooltip reads them when
    // asked. Row 2 stands for field 3.
    Stat(3, jxrep::DST_CALCLCL).setFormattedValue(vb::Variant("21.5"));
    Stat(3, jxrep::DST_AVERAGE).setFormattedValue(vb::Variant("30.0"));
    Stat(3, jxrep::DST_CALCUCL).setFormattedValue(vb::Variant("38.5"));
    EXPECT_EQ(hiway_.ToolTipFor(2, 2), "-3S: 21.5, Avg: 30.0, +3S: 38.5");
    EXPECT_EQ(hiway_.ToolTipFor(2, 0), "");
    EXPECT_EQ(hiway_.ToolTipFor(0, 2), "");
    hiway_.show();
    jxgrid::Grid& grid = hiway_.GridControl();
    // Mouse positions are in grid coordinates, so the control is shown first and the cell must
    // have a real area before its centre is used.
    const QRect cell = grid.CellRect(2, 2);
    ASSERT_FALSE(cell.isEmpty());
    grid.MouseMove.Raise(0, 0, cell.center().x(), cell.center().y());
    EXPECT_EQ(hiway_.ToolTipText().toStdString(), "-3S: 21.5, Avg: 30.0, +3S: 38.5");
    const QRect name = grid.CellRect(2, 0);
    // Moving on to the name column has to clear the text left by the graph column.
    grid.MouseMove.Raise(0, 0, name.center().x(), name.center().y());
    EXPECT_EQ(hiway_.ToolTipText().toStdString(), "");
}

TEST_F(HiwayTest, PropertyBagKeysAndTheLegend) {
    PropertyBag fresh;
    hiway_.Save(fresh);
    // Properties at their defaults are not written, so an untouched control saves nothing.
    EXPECT_TRUE(fresh.Empty());
    hiway_.setShowLegend(true);
    EXPECT_FALSE(hiway_.GridControl().Model().ColHidden(1));
    hiway_.setShowLegend(false);
    EXPECT_TRUE(hiway_.GridControl().Model().ColHidden(1));
    hiway_.setMultiLine(true);
    hiway_.setBorderStyle(1);
    PropertyBag bag;
    hiway_.Save(bag);
    // ShowLegend went on and off again, so it is back at its default and missing here. The names
    // come in the order they are written.
    EXPECT_EQ(bag.Names(), (std::vector<std::string>{"MultiLine", "BorderStyle"}));
    PropertyBag legend;
    legend.WriteProperty("ShowLegend", vb::Variant(true));
    Hiway restored;
    container_.Attach(restored);
    // Hidden by hand first, so that a Load which applied the legend setting would show up as a
    // visible column.
    restored.GridControl().Model().SetColHidden(1, true);
    restored.Load(legend);
    EXPECT_TRUE(restored.ShowLegend());
    EXPECT_TRUE(restored.GridControl().Model().ColHidden(1)) << "reading does not apply it to the column";
    EXPECT_EQ(restored.GridControl().Model().TextMatrix(0, 2), "Capability");
    // This control is local and goes before container_ does, so it is detached while both exist.
    container_.Detach(restored);
    // Four rows of equal height: the header and three items.
    EXPECT_EQ(hiway_.ClientHeight(), hiway_.GridControl().CellRect(0, 0).height() * 4);
}

TEST_F(HiwayTest, ScreenshotsOfTheSampleApplication) {
    testing::SampleRepository sample;
    sample.Repository()->setCurrentRecord(sample.Repository()->RecordCount());
    // A new control for each mode, so nothing set in the first pass carries over into the second.
    for (const bool multiLine : {false, true}) {
        Hiway overview;
        container_.Attach(overview);
        overview.Load(PropertyBag());  // as a stored form, which writes the header texts
        overview.setRepository(sample.Repository());
        HiwayItems& items = *overview.HiwayItems();
        for (const char* name : {"Diameter", "Length", "Hardness"}) items.Add(name, sample.Field(name));
        overview.setDataFieldIndex(sample.Field("Length"));
        overview.setMultiLine(multiLine);
        overview.setShowLegend(multiLine);
        overview.resize(480, 100);
        overview.show();
        overview.Refresh();
        jxtesting::Screenshot(overview, multiLine ? "hiway_sample_multiline.png" : "hiway_sample.png");
        jxtesting::ExpectLegible(overview, multiLine ? "hiway_legible_multiline" : "hiway_legible");
        container_.Detach(overview);
    }
}

}  // namespace
}  // namespace jxcharts::qt
