/*
 * Shows the trieto screen in a test window and checks the breakdown of a field, the chart of its
 * intervals and the grid where the interval kind is chosen. ShowTrieto stores the field in the
 * viewer state before Show, since the screen is built from it, and later changes arrive as events
 * raised by hand on the controls. Several tests measure text with the widget's own font and style
 * and compare it with the room on the screen. One suite repeats such measurements for a first show
 * at several window sizes.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

#include "charts/control_chart/qt/ControlChart.h"
#include "charts/histogram/qt/Histogram.h"
#include "charts/navigation/qt/Navigation.h"
#include "charts/trieto/qt/Trieto.h"
#include "platform/qt/grid/CellPainter.h"
#include "platform/qt/grid/Grid.h"
#include "platform/ui/Ui.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"
#include "viewer/screens/tests/qt/ScreenWindowFixture.h"
#include "viewer/shell/MainLayout.h"
#include "viewer/shell/Options.h"

namespace viewer {
namespace {

// The first field the screen breaks down is the one after these, so asking for field 0 ends at
// field 3.
constexpr int32_t kLockedFields = 2;
constexpr int32_t kTrietoScreenDiameter = 4;

class TrietoScreenTest : public testing::ScreenWindowFixture {
protected:
    void SetUp() override {
        ScreenWindowFixture::SetUp();
        // The log is emptied for each test, so a prompt found later was raised by that test and
        // not by one before it.
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
    }
    jxcharts::qt::Trieto& Trieto() { return screens->Trieto1(); }
    jxcharts::qt::ControlChart& IntervalChart() { return window->ControlChart(4); }
    // This is the grid of interval settings. The breakdown list has a grid of its own, reached
    // through Trieto().Grid().
    jxgrid::Grid& Grid() { return screens->vsfgIntervalStats(); }
    void ShowTrieto(int32_t field) {
        TheViewerState().currentField = field;
        Show(jxselect::scrTrieto);
    }
    void ChooseKind(const std::string& kind) {
        // The text is in the cell before AfterEdit is raised, so a handler that reads the cell
        // finds the new kind.
        Grid().Model().SetTextMatrix(1, 1, kind);
        Grid().AfterEdit.Raise(1, 1);
    }
};

TEST_F(TrietoScreenTest, BreaksTheFieldDownBesideItsIntervals) {
    Open();
    ShowTrieto(0);
    EXPECT_TRUE(window->isEnabled());
    // Field 0 was asked for, and the screen writes its replacement back to the viewer state as
    // well as to the breakdown.
    EXPECT_EQ(TheViewerState().currentField, kLockedFields + 1);
    EXPECT_EQ(Trieto().DataFieldIndex(), kLockedFields + 1);
    ASSERT_TRUE(IntervalChart().Repository());
    EXPECT_EQ(IntervalChart().DataFieldIndex(), 3);
    // The chart opens on its last interval, so the current record equals the record count.
    EXPECT_EQ(IntervalChart().CurrentRecord(), IntervalChart().Repository()->RecordCount());
    EXPECT_EQ(screens->Histogram2().Caption(), "Frequency");
    EXPECT_EQ(Grid().Model().TextMatrix(1, 0), "Interval Duration >>");
    EXPECT_EQ(Grid().Model().TextMatrix(1, 1), "Shiftly");
    Screenshot("screens_trieto_intervals.png");
}

// The variable's list in the breakdown's first header cell shows the chosen field whole at the
// screen sizes users have.
TEST_F(TrietoScreenTest, TheVariableListShowsItsFieldWhole) {
    Open();
    for (const QSize screen : {jxtesting::kScreen1024, jxtesting::kScreen1280}) {
        // The size is set before the screen is shown again, so each pass measures a layout made
        // for that size.
        FillScreen(screen);
        ShowTrieto(kTrietoScreenDiameter);
        const std::string at = std::to_string(screen.width());
        jxtesting::ExpectLegible(*window, "screens_trieto", {screen});
        QComboBox& list = Trieto().FieldList(1);
        ASSERT_TRUE(list.isVisible());
        QStyleOptionComboBox option;
        option.initFrom(&list);
        // The edit field is what the style leaves for text once the frame and the arrow are taken
        // off. Comparing with the full width of the list would let cut text pass.
        const QRect field =
            list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list);
        EXPECT_LE(list.fontMetrics().horizontalAdvance(list.currentText()), field.width())
            << at << ": \"" << list.currentText().toStdString() << "\" in " << field.width() << " px";
    }
}

// The interval chart's annotation box, right of its navigation bar, shows the current interval's
// date range whole at the screen sizes users have.
TEST_F(TrietoScreenTest, TheIntervalChartShowsItsDateRangeWhole) {
    Open();
    for (const QSize screen : {jxtesting::kScreen1024, jxtesting::kScreen1280}) {
        FillScreen(screen);
        ShowTrieto(kTrietoScreenDiameter);
        jxcharts::qt::ControlChart& chart = IntervalChart();
        const jxrep::JxRepositoryPtr& intervals = chart.Repository();
        ASSERT_TRUE(intervals);
        const std::string range =
            intervals->GetFormattedData(chart.CurrentRecord(), intervals->AnnotatedField2());
        // An empty range would need almost no room and let the width check below pass without
        // testing anything.
        ASSERT_FALSE(range.empty());
        const QWidget& bar = chart.Navigation1();
        // The box runs from the end of the bar to the right edge of the chart: a bar at x 10 that
        // is 200 wide, with the edge at 500, leaves 290 pixels.
        const int box = chart.ChartRight() - (bar.x() + bar.width());
        // The text keeps the strip's margin of two pixels on either side.
        const int need = chart.fontMetrics().horizontalAdvance(QString::fromStdString(range)) + 4;
        EXPECT_LE(need, box) << screen.width() << ": \"" << range << "\" in " << box << " px";
        Screenshot(("screens_trieto_range_" + std::to_string(screen.width()) + ".png").c_str());
    }
}

// The size the window takes when its stored placement is too small to lay out.
const QSize kResetWindowSize(kResetWidthTwips / 15, kResetHeightTwips / 15);

// The interval grid's labels show whole the first time the screen is shown, whatever the screen.
class TrietoFirstShowTest : public TrietoScreenTest, public ::testing::WithParamInterface<QSize> {
protected:
    // The window filling the screen of the test's size, or at its own first size.
    void ShowAtItsSize() {
        window->show();
        QApplication::processEvents();
        // A default QSize is -1 by -1 and so not valid, which leaves the window at the size it
        // chose itself.
        if (GetParam().isValid()) window->resize(GetParam());
    }
};

// The labels are measured in the font the grid paints them in: the controls' font the program
// reads from its options (bold Arial, larger than the grid's own), with the weight the cells set.
TEST_P(TrietoFirstShowTest, TheIntervalLabelsShowWhole) {
    // The font is read into the viewer state first and handed to the controls next, both before
    // the screen is shown, so that the first layout already uses it.
    ReadFontOption("Font", TheViewerState().generalFont);
    window->Frame().screens.SetControlFonts();
    Open();
    ShowAtItsSize();
    ShowTrieto(kTrietoScreenDiameter);
    QApplication::processEvents();
    const std::string at = std::to_string(GetParam().width());
    Screenshot(("screens_trieto_first_" + at + ".png").c_str());
    const jxgrid::GridModel& model = Grid().Model();
    const QRect view = Grid().viewport()->rect();
    QFont cellFont = Grid().font();
    // Only the weight is changed, so family and size remain those of the grid while the labels are
    // measured as regular text.
    cellFont.setBold(false);
    const QFontMetrics cells(cellFont);
    // Row 0 is the header, so the labels start at row 1.
    for (int row = 1; row < model.Rows(); ++row) {
        // A hidden row shows no label, and the text of a merged row may run on over the next
        // column, so the width of column 0 is no limit for it.
        if (model.RowHidden(row) || model.MergeRow(row)) continue;
        const std::string label = model.TextMatrix(row, 0);
        const QRect cell = Grid().CellRect(row, 0);
        // The padding counts twice, once for each side of the text.
        const int need = cells.horizontalAdvance(QString::fromStdString(label)) + 2 * jxgrid::kCellPadding;
        EXPECT_GE(cell.width(), need) << at << ": \"" << label << "\" in " << cell.width() << " px";
        // A cell can be wide enough and still lie partly outside the visible part of the grid, so
        // its place is checked as well.
        EXPECT_TRUE(view.contains(cell)) << at << ": " << label;
    }
}

// The locked box over the list's second header shows "Frequency" whole, left of the sort arrow.
TEST_P(TrietoFirstShowTest, TheFrequencyHeaderShowsWhole) {
    Open();
    ShowAtItsSize();
    ShowTrieto(kTrietoScreenDiameter);
    QApplication::processEvents();
    const std::string at = std::to_string(window->width());
    Screenshot(("screens_trieto_header_" + at + ".png").c_str());
    QLineEdit& box = Trieto().FrequencyBox();
    ASSERT_TRUE(box.isVisible()) << at;
    QStyleOptionFrame option;
    // initFrom copies only the general state of the widget, such as its rectangle and font. The
    // line width has to be set by hand, or the style would work out the contents for a different
    // frame.
    option.initFrom(&box);
    option.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    const QRect room = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    EXPECT_GE(room.width(), box.fontMetrics().horizontalAdvance(box.text()) + 4)
        << at << ": \"" << box.text().toStdString() << "\" in " << room.width() << " px";
    jxgrid::Grid& list = Trieto().Grid();
    // CellRect counts from the corner of the list's viewport, and the box's geometry from that of
    // its parent. The cell is moved into the breakdown's coordinates so that the two rectangles
    // can be compared.
    const QRect cell = list.CellRect(0, 1).translated(list.viewport()->mapTo(&Trieto(), QPoint()));
    EXPECT_TRUE(cell.contains(box.geometry())) << at;
}

INSTANTIATE_TEST_SUITE_P(BothScreens, TrietoFirstShowTest,
                         ::testing::Values(QSize(), kResetWindowSize, jxtesting::kScreen1024,
                                           jxtesting::kScreen1280),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             // The name must differ for each size and hold only letters, digits
                             // and underscores. A valid size gives "At" and its width, and the
                             // invalid one has no width to use.
                             return info.param.isValid() ? "At" + std::to_string(info.param.width())
                                                         : std::string("AtTheDefaultSize");
                         });

TEST_F(TrietoScreenTest, WithoutTheIntervalChartNoAnalysisRuns) {
    Open();
    // The menu check and the viewer flag are both set before the show. The breakdown still follows
    // the field, but the interval chart is left without a repository.
    window->Frame().state.Menu("mnuTrietoShowInterval").checked = false;
    TheViewerState().hideTrietoInterval = 1;
    ShowTrieto(kTrietoScreenDiameter);
    EXPECT_EQ(Trieto().DataFieldIndex(), kTrietoScreenDiameter);
    EXPECT_FALSE(IntervalChart().Repository());
    EXPECT_TRUE(window->isEnabled());
    Screenshot("screens_trieto_without_intervals.png");
}

TEST_F(TrietoScreenTest, TheCursorTipCountsTheIntervals) {
    Open();
    ShowTrieto(kTrietoScreenDiameter);
    std::string tip = "06:00";
    // The tip is passed as a named string because the handler adds to it in place: "06:00" comes
    // back with the interval's number and the count behind it.
    IntervalChart().CursorBarMove.Raise(3, tip);
    EXPECT_EQ(tip, "06:00: Interval 3 of " + std::to_string(IntervalChart().Repository()->RecordCount()));
}

TEST_F(TrietoScreenTest, OnlyTheKindCellTakesTheCursorAndAnotherKindRebuilds) {
    Open();
    ShowTrieto(kTrietoScreenDiameter);
    // Cell (2, 1) refuses the cursor, which stays on the kind cell at (1, 1).
    EXPECT_FALSE(Grid().Select(2, 1, 2, 1));
    EXPECT_EQ(Grid().Row(), 1);
    EXPECT_EQ(Grid().Col(), 1);
    const auto first = IntervalChart().Repository();
    // The cell already says "Shiftly", and a change of case alone is no new kind, so the same
    // repository object stays. "Hourly" is another kind and brings a new one.
    ChooseKind("SHIFTLY");
    EXPECT_EQ(IntervalChart().Repository(), first);
    ChooseKind("Hourly");
    EXPECT_NE(IntervalChart().Repository(), first);
    EXPECT_EQ(Grid().Model().TextMatrix(1, 1), "Hourly");
}

TEST_F(TrietoScreenTest, ALiveValueAddressNeverBecomesAFilter) {
    Open();
    ShowTrieto(kTrietoScreenDiameter);
    // Both counts are taken before the event, since a filter could show up as a new condition or
    // as fewer records.
    const int32_t rows = TheViewerState().select->Where()->Count();
    const int32_t records = TheViewerState().repository->RecordCount();
    Trieto().Filter.Raise(kTrietoScreenDiameter, vb::Variant(std::string("@gauge.txt")), true);
    EXPECT_EQ(TheViewerState().select->Where()->Count(), rows);
    EXPECT_EQ(TheViewerState().repository->RecordCount(), records);
    // back() on an empty log is undefined, so the test stops here if nothing was reported.
    ASSERT_FALSE(ui::headless::Log().empty());
    EXPECT_EQ(ui::headless::Log().back().title, "Trieto");
}

TEST_F(TrietoScreenTest, APickInTheBarBreaksTheNewFieldDown) {
    Open();
    ShowTrieto(kTrietoScreenDiameter);
    auto item = std::make_shared<jxcharts::NavigationItem>();
    // The relative index carries the field number: 4 + 1 makes the breakdown move to field 5.
    item->setRelativeIndex(kTrietoScreenDiameter + 1);
    item->setCollectionIndex(2);
    window->Navigation1().ItemChanged.Raise(item);
    EXPECT_EQ(Trieto().DataFieldIndex(), kTrietoScreenDiameter + 1);
}

}  // namespace
}  // namespace viewer
