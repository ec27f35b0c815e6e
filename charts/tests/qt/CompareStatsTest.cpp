// The comparison control on the offscreen platform: its rows and verdict lines, the height it
// needs, the column widths and both ways of printing.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

#include "../ChartTestSupport.h"
#include "QtTestSupport.h"
#include "ScatterSampleRepository.h"
#include "charts/comparestats/qt/CompareStats.h"
#include "platform/qt/Colors.h"

namespace jxcharts::qt {
namespace {

// Each test starts with the inputs set but not yet shown: the rows and verdict texts appear after
// Refresh. The control is attached before InitNew and detached before the base class tears down.
class CompareStatsTest : public jxcharts::testing::ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        container_.Attach(control_);
        control_.InitNew();
        control_.resize(360, 170);
        control_.show();
        control_.settCalc(2.5);
        control_.settTable(1.96);
        control_.setfCalc(1.2);
        control_.setfTable(3.18);
        control_.setAveragesText("The averages differ");
        control_.setVariationText("The variations do not differ");
    }
    void TearDown() override {
        container_.Detach(control_);
        ChartTest::TearDown();
    }
    // topLevelItem gives null for a row that does not exist, so callers assert the row count
    // first.
    std::vector<std::string> Row(int r) {
        std::vector<std::string> texts;
        for (int c = 0; c < 4; ++c) texts.push_back(control_.List().topLevelItem(r)->text(c).toStdString());
        return texts;
    }
    uint32_t LabelColour(QLabel& label) { return jxqt::FromQColor(label.palette().color(QPalette::Window)); }

    // Members are constructed in the order they are declared. This one must stand before control_,
    // which is a widget and needs the application; creating it in SetUp would be too late.
    struct AppFirst {
        AppFirst() { testing::App(); }
    } app_;
    ControlContainer container_;
    CompareStats control_;
};

TEST_F(CompareStatsTest, RowsLabelsAndTheirHighlight) {
    // The setters have run in SetUp, yet the height is 0, the list is empty and the label still
    // has its initial text, because nothing is laid out before Refresh.
    EXPECT_EQ(control_.ControlHeightMax(), 0);
    EXPECT_EQ(control_.AveragesLabel().text().toStdString(), "Averages");
    EXPECT_EQ(control_.List().topLevelItemCount(), 0);
    control_.setHighlightAverages(true);
    control_.Refresh();
    ASSERT_EQ(control_.List().topLevelItemCount(), 2);
    EXPECT_EQ(Row(0), (std::vector<std::string>{"X", "t", "2.5", "1.96"}));
    EXPECT_EQ(Row(1), (std::vector<std::string>{"S\u00b2", "F", "1.2", "3.18"}));
    EXPECT_EQ(control_.AveragesLabel().text().toStdString(), "The averages differ");
    EXPECT_EQ(LabelColour(control_.AveragesLabel()), 0xFFFF00u);
    // The variation flag was not set, so its label keeps the plain colour beside the highlighted
    // one.
    EXPECT_EQ(LabelColour(control_.VariationLabel()), 0xFFFFFFu);

    const QTreeWidget& list = control_.List();
    const int header = list.header()->height();
    const int rows = list.visualItemRect(list.topLevelItem(0)).height() +
                     list.visualItemRect(list.topLevelItem(1)).height();
    const int labels = control_.AveragesLabel().height() + control_.VariationLabel().height();
    // The needed height is the sum of the parts plus five percent: parts adding up to 100 pixels
    // would ask for 105.
    EXPECT_FLOAT_EQ(control_.ControlHeightMax(), static_cast<float>((header + rows + labels) * 1.05));
    // At 15 twips to the pixel a line of 255 twips is 17 pixels, and two make 34.
    EXPECT_EQ(labels, 34) << "two lines of 255 twips";
}

TEST_F(CompareStatsTest, ColumnsShareTheSpareWidth) {
    control_.Refresh();
    const QTreeWidget& list = control_.List();
    int sum = 0;
    for (int c = 0; c < 4; ++c) sum += list.header()->sectionSize(c);
    // Whole-pixel widths may miss the viewport by a little, hence the tolerance of 2.
    EXPECT_NEAR(sum, list.viewport()->width(), 2);
    EXPECT_GE(list.header()->sectionSize(2), list.fontMetrics().horizontalAdvance("Calc Value"));
    EXPECT_EQ(list.headerItem()->textAlignment(3) & Qt::AlignRight, Qt::AlignRight);
    EXPECT_EQ(control_.AveragesLabel().y() + control_.AveragesLabel().height(),
              control_.VariationLabel().y());
    // The labels are stacked against the bottom of the control, whose height is 170.
    EXPECT_EQ(control_.VariationLabel().y() + control_.VariationLabel().height(), 170);
}

// A list narrower than its columns' texts takes the same width off every column, so that all four
// fit its width rather than the last one being cut.
TEST_F(CompareStatsTest, ANarrowListNarrowsEveryColumnAlike) {
    // Refreshes before measuring, because the widths are set there, and returns a copy so that the
    // wide widths outlive the resize.
    auto widths = [this] {
        control_.Refresh();
        std::vector<int> w;
        for (int c = 0; c < 4; ++c) w.push_back(control_.List().header()->sectionSize(c));
        return w;
    };
    const std::vector<int> wide = widths();
    control_.resize(200, 170);
    const std::vector<int> narrow = widths();
    int sum = 0;
    for (int w : narrow) sum += w;
    EXPECT_NEAR(sum, control_.List().contentsRect().width(), 2);
    // Compares the loss of each column with that of the first. The control becomes 160 pixels
    // narrower, so a loss shared among four columns is about 40 each, whatever their texts.
    for (int c = 1; c < 4; ++c) EXPECT_EQ(wide[c] - narrow[c], wide[0] - narrow[0]) << "column " << c;
    jxtesting::Screenshot(control_, "compare_stats_narrow.png");
}

TEST_F(CompareStatsTest, PictureGoesColumnByColumnWithTheVerdictsBelow) {
    control_.Refresh();
    RecordingSurface page(metrics_, {360, 170});
    control_.PrintControl2(page, 0, 0, 360, 170);
    std::vector<const DrawCall*> texts;
    // These pointers lead into the page's own list, so they are used up before ClearCalls below.
    for (const DrawCall& c : page.Calls())
        if (c.op == DrawOp::Text) texts.push_back(&c);
    std::vector<std::string> order;
    for (const DrawCall* c : texts) order.push_back(c->text);
    // Four columns of a heading and two values fill indexes 0 to 11, which puts the verdicts at 12
    // and 13. The superscript is the single byte B2 here, whereas the list's text is compared as
    // UTF-8.
    EXPECT_EQ(order, (std::vector<std::string>{"Test", "X", "S\xB2", "Calc", "t", "F", "Calc Value", "2.5",
                                               "1.2", "Crit@95%", "1.96", "3.18", "The averages differ",
                                               "The variations do not differ"}));
    EXPECT_GT(texts[12]->points.front().y, texts[11]->points.front().y);
    EXPECT_GT(texts[13]->points.front().y, texts[12]->points.front().y);

    // The other way of printing draws with an offset; its outline is recognised as a hollow
    // polygon that starts at that offset.
    page.ClearCalls();
    control_.PrintControl(page, 5, 5);
    bool frame = false;
    for (const DrawCall& c : page.Calls())
        if (c.op == DrawOp::Polygon && c.state.brush.Hollow && c.points.front() == Point{5, 5}) frame = true;
    EXPECT_TRUE(frame) << "the control's outline, shifted";
}

TEST_F(CompareStatsTest, ScreenshotOfTheSampleApplication) {
    testing::SampleRepository sample;
    const int16_t diameter = sample.Field("Diameter");
    ASSERT_GT(diameter, 0);
    jxrep::JxRepository& repository = *sample.Repository();
    SetTib(repository, 3, 1, 50);
    SetTib(repository, 4, 51, 100);
    // Both ranges, records 1 to 50 and 51 to 100, get their statistics before GetFandT compares
    // them and fills its six output arguments.
    for (int16_t s : {3, 4}) repository.CalcStatistics(diameter, s);
    double fDiff = 0, fCalc = 0, fTable = 0, tDiff = 0, tCalc = 0, tTable = 0;
    repository.GetFandT(diameter, fDiff, fCalc, fTable, tDiff, tCalc, tTable);
    control_.setfCalc(fCalc);
    control_.setfTable(fTable);
    control_.settCalc(tCalc);
    control_.settTable(tTable);
    // A positive difference is what turns a highlight on.
    control_.setHighlightAverages(tDiff > 0);
    control_.setHighlightVariation(fDiff > 0);
    control_.Refresh();
    jxtesting::Screenshot(control_, "compare_stats_sample.png");
}

}  // namespace
}  // namespace jxcharts::qt
