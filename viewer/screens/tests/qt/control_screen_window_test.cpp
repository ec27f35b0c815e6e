/*
 * Drives the control screen in a test window and checks that its chart, histogram, statistics,
 * limit table and status bar agree on the current variable and record. The tests open the
 * application, show the screen through ShowControl, raise control events or click tabs, and then
 * read the viewer state, the repository and the widgets. Some write to the template or the data
 * file on disk first, which has to come before Open to be part of the first view, while records
 * appended later reach the screen through a refresh. The last tests replace callbacks of the
 * frame's screens to see which one an event leads to.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "charts/control_chart/qt/ControlChart.h"
#include "charts/elevator/qt/Elevator.h"
#include "charts/hatchart/qt/HatChart.h"
#include "charts/histogram/qt/Histogram.h"
#include "charts/navigation/qt/Navigation.h"
#include "charts/statbox/qt/StatBox.h"
#include "engine/JXaccess.h"
#include "repository/JxRepository.h"
#include "viewer/screens/tests/qt/ScreenWindowFixture.h"
#include "viewer/shell/ColorHelpers.h"
#include "viewer/tests/SampleOutlier.h"

namespace viewer {
namespace {

constexpr int32_t kControlScreenWindowDiameter = 4;
constexpr int32_t kControlScreenWindowLength = 5;

class ControlScreenWindowTest : public testing::ScreenWindowFixture {
protected:
    jxcharts::qt::ControlChart& Chart() { return window->ControlChart(1); }
    jxrep::JxRepository& Repository() { return *TheViewerState().repository; }
    void ShowControl(int32_t field) {
        // The screen is built for the field found in the viewer state, so the field is set before
        // Show. The application must be open already.
        TheViewerState().currentField = field;
        Show(jxselect::scrControl);
    }
    // The view holds every record, so that each appended one joins it.
    void KeepTheWholeHistory() {
        // Call this before Open, which reads the template. If the history entry is not there,
        // replace throws on the position npos and the test stops.
        std::string text = temp.Read("apps/Line1.jxt");
        const std::string history = "HISTORY      = 100";
        text.replace(text.find(history), history.size(), "HISTORY      = 9999");
        temp.Write("apps/Line1.jxt", text);
    }
    // Another program appends `count` copies of the last record.
    void AppendCopies(int count) {
        jxaccess::JXaccess data;
        data.setOpenMode(jxaccess::FileUpdate);
        data.OpenFile(vb::Variant(AppPath("")));
        // The count is not read again in the loop, so every copy is made from the same record even
        // though the file grows.
        const int32_t last = data.RecordCount();
        for (int i = 0; i < count; ++i) {
            data.GetRecord(vb::Variant(last));
            // Number 0 appends the record just read and does not write it back over its source.
            data.PutRecord(vb::Variant(0));
        }
        data.CloseFile();
    }
    // A click on the tab of `key`, as the user makes it.
    void ClickTab(const char* key) {
        auto* tabs = window->findChild<QTabBar*>("tabMain");
        // Tab keys are numbered from 1 and the tab bar from 0, hence the subtraction. The click
        // goes to the middle of the tab.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(*TabIndexOfKey(key) - 1).center());
        // Gives the event loop time to finish what the click set off, such as layout and painting,
        // before the caller looks.
        QTest::qWait(20);
    }
    // The box right of the chart's own variable list, which shows the current record's time.
    QImage AnnotationBox() {
        QTest::qWait(20);
        // QRect::right() is the last column inside the bar, not the one after it. For a bar over
        // columns 0 to 199 and a chart edge at 600, the strip starts at 200 and is 600 - 199 - 1 =
        // 400 wide.
        const QRect bar = Chart().Navigation1().geometry();
        return Chart()
            .grab(QRect(bar.right() + 1, 0, Chart().ChartRight() - bar.right() - 1, bar.bottom()))
            .toImage();
    }
};

TEST_F(ControlScreenWindowTest, ShowsTheCurrentVariableInItsPanes) {
    Open();
    ShowControl(kControlScreenWindowDiameter);
    EXPECT_EQ(Chart().Caption(), "v4 - Diameter");
    // Item 1 is fetched next, so the test stops here unless there is exactly one data set.
    ASSERT_EQ(Chart().DataSets()->Count(), 1);
    const auto set = Chart().DataSets()->Item(vb::Variant(1));
    EXPECT_TRUE(set->Visible());
    EXPECT_EQ(set->DataFieldIndex(), kControlScreenWindowDiameter);
    // The colours come from the repository's application colours, as long as grey scale is off.
    EXPECT_EQ(set->LineColor(), Repository().ApplicationColors()->ChartLineColor());
    EXPECT_EQ(set->PointColor(), Repository().ApplicationColors()->ChartPointColor());
    EXPECT_EQ(Chart().SelectionIndex(), 2);
    // The field has to reach the repository too, not only the chart, as other controls read it
    // from there.
    EXPECT_EQ(Repository().CurrentField(), kControlScreenWindowDiameter);
    EXPECT_TRUE(window->findChild<QToolButton*>("Range")->isEnabled());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(PaneControl(0), "ControlChart1");
    EXPECT_EQ(PaneControl(1), "Histogram1");
    EXPECT_EQ(PaneControl(2), "StatBox1");
    for (int pane = 0; pane < 3; ++pane) EXPECT_TRUE(Pane(pane)->isVisible()) << pane;
    EXPECT_EQ(screens->StatBox1().StatColumns()->Count(), 3);
    EXPECT_EQ(screens->Histogram1().DataFieldIndex(), kControlScreenWindowDiameter);
    EXPECT_EQ(window->Frame().state.Panel("Method").text, " Limits Based on Population ");
    Screenshot("screens_control_diameter.png");
}

TEST_F(ControlScreenWindowTest, GreyScaleColoursTheDataSet) {
    Open();
    // Checked before the show, because the data set gets its colours while the screen is being
    // built.
    window->Frame().state.Menu("mnuGreyScale").checked = true;
    ShowControl(kControlScreenWindowDiameter);
    const auto grey = GetGreyScaleColors();
    const auto set = Chart().DataSets()->Item(vb::Variant(1));
    EXPECT_EQ(set->LineColor(), grey->ChartLineColor());
    EXPECT_EQ(set->PointColor(), grey->ChartPointColor());
}

TEST_F(ControlScreenWindowTest, AnXBarFieldTurnsTheRangeChartOnAndAPlainOneKeepsIt) {
    Open();
    // Starting from off shows that it is the X-bar field that turns the range chart on.
    window->Frame().viewer.rangeDisplay = false;
    Repository()
        .Fields()
        ->Item(vb::Variant(kControlScreenWindowLength))
        ->SetCalculationType(jxrep::jxCalcTypeXBar);
    ShowControl(kControlScreenWindowLength);
    EXPECT_TRUE(window->Frame().viewer.rangeDisplay);
    EXPECT_TRUE(Chart().ShowRangeChart());
    TheViewerState().currentField = kControlScreenWindowDiameter;
    // Calling InitControlChart directly rebuilds the chart for the plain field. The range chart
    // stays on: a plain field does not turn it off again.
    screens->InitControlChart();
    EXPECT_TRUE(window->Frame().viewer.rangeDisplay);
    EXPECT_TRUE(Chart().ShowRangeChart());
}

TEST_F(ControlScreenWindowTest, AFailingStepStillLeavesTheWindowEnabled) {
    Open();
    ShowControl(kControlScreenWindowDiameter);
    // Without colours the histogram's Refresh fails; the chart takes the grey ones.
    window->Frame().state.Menu("mnuGreyScale").checked = true;
    screens->Histogram1().setChartColors(nullptr);
    Repository().setApplicationColors(nullptr);
    // The error passes through to the caller, so the window has to be enabled again on the way out
    // of a failed build as well. The widget and the frame's own state are both checked, as either
    // could be left disabled.
    EXPECT_ANY_THROW(screens->InitControlChart());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(window->Frame().state.enabled);
}

TEST_F(ControlScreenWindowTest, TheLimitTableShowsWhileTheLeftButtonIsHeldOnTheHistogram) {
    Open();
    ShowControl(kControlScreenWindowDiameter);
    auto& histogram = screens->Histogram1();
    // One row per limit of Diameter, USL first, LSL last.
    QTreeWidget& rows = screens->Elevator1().lvwStats();
    ASSERT_EQ(rows.topLevelItemCount(), 7);
    // Rows count from 0 and limits from 1, so row 0 shows limit 1 and row 6 shows limit 7.
    EXPECT_EQ(rows.topLevelItem(0)->text(0).toStdString(), Repository().LimitProps()->Item(1)->Caption());
    EXPECT_EQ(rows.topLevelItem(6)->text(0).toStdString(), Repository().LimitProps()->Item(7)->Caption());
    EXPECT_EQ(screens->Elevator1().DataFieldIndex(), kControlScreenWindowDiameter);
    int16_t right = 2, left = 1, shift = 0;
    float x = 10, y = 10;
    // The right button comes first, to show that it leaves the statistics in the third pane. Only
    // the left one swaps in the limit table.
    histogram.MouseDown.Raise(right, shift, x, y);
    EXPECT_EQ(PaneControl(2), "StatBox1");
    histogram.MouseDown.Raise(left, shift, x, y);
    EXPECT_EQ(PaneControl(2), "Elevator1");
    EXPECT_TRUE(screens->Elevator1().isVisible());
    EXPECT_FALSE(screens->StatBox1().isVisible());
    Screenshot("screens_control_limit_table.png");
    histogram.MouseUp.Raise(left, shift, x, y);
    EXPECT_EQ(PaneControl(2), "StatBox1");
    EXPECT_TRUE(screens->StatBox1().isVisible());
    histogram.MouseDown.Raise(left, shift, x, y);
    // The pointer leaves while the button is still down, so no MouseUp arrives here, and the
    // statistics must come back all the same. sendEvent delivers at once, so the pane can be
    // checked on the next line.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&histogram, &leave);
    EXPECT_EQ(PaneControl(2), "StatBox1");
}

TEST_F(ControlScreenWindowTest, RecordChangesReachTheStatusBarAndTheRepository) {
    Open();
    ShowControl(kControlScreenWindowDiameter);
    MainFrame& frame = window->Frame();
    Chart().RecordChanged.Raise(17, 294);
    // One event updates three places: the status bar, the frame's current record and the
    // repository's.
    EXPECT_EQ(frame.state.Panel("RecordInfo").text, "Record 17 of 294");
    EXPECT_EQ(frame.viewer.currentRecord, 17);
    EXPECT_EQ(Repository().CurrentRecord(), 17);
    // While the screen is changing, a record change still reaches the repository, which goes to
    // 20, but the status bar and the frame's current record stay at 17.
    frame.viewer.screenChanging = true;
    Chart().RecordChanged.Raise(20, 294);
    frame.viewer.screenChanging = false;
    EXPECT_EQ(frame.state.Panel("RecordInfo").text, "Record 17 of 294");
    EXPECT_EQ(frame.viewer.currentRecord, 17);
    EXPECT_EQ(Repository().CurrentRecord(), 20);
}

TEST_F(ControlScreenWindowTest, ARefreshAfterAppendedRecordsCountsThemInTheStatusBar) {
    // The view holds every record, so that each appended one joins it.
    std::string text = temp.Read("apps/Line1.jxt");
    const std::string history = "HISTORY      = 100";
    text.replace(text.find(history), history.size(), "HISTORY      = 9999");
    temp.Write("apps/Line1.jxt", text);
    Open();
    ShowControl(kControlScreenWindowDiameter);
    MainFrame& frame = window->Frame();
    const int32_t before = Repository().RecordCount();
    // The screen opens on the last record, so both numbers in the text are the same before the
    // append.
    ASSERT_EQ(frame.state.Panel("RecordInfo").text,
              "Record " + std::to_string(before) + " of " + std::to_string(before));
    // Another program appends three copies of the last record.
    jxaccess::JXaccess data;
    data.setOpenMode(jxaccess::FileUpdate);
    data.OpenFile(vb::Variant(AppPath("")));
    // Fixed before the loop, so all three copies come from the record that was last at the start.
    const int32_t last = data.RecordCount();
    for (int i = 0; i < 3; ++i) {
        data.GetRecord(vb::Variant(last));
        data.PutRecord(vb::Variant(0));
    }
    data.CloseFile();
    // The watch's own tick: nothing else brings the window up to date.
    frame.mobjJxRefresh_FileChanged();
    ASSERT_EQ(Repository().RecordCount(), before + 3);
    // The record number is taken from the frame, so this checks the total and that the text agrees
    // with the state, not which record the refresh keeps.
    const std::string shown =
        "Record " + std::to_string(frame.viewer.currentRecord) + " of " + std::to_string(before + 3);
    EXPECT_EQ(frame.state.Panel("RecordInfo").text, shown);
    // The label is read as well, since a correct state would not show that the window was brought
    // up to date.
    EXPECT_EQ(window->findChild<QLabel*>("panel2")->text().toStdString(), shown);
}

// A refresh keeps what the screen showed for the current record: the cursor bar and the box
// with its time stay, whether the view is executed whole or only the appended records are read.
struct CurrentRecordRefresh {
    // Used both in the test's name and in the name of its screenshot.
    const char* name;
    // Carries out one kind of refresh on the frame after the records have been appended.
    std::function<void(MainFrame&)> refresh;
};

class CurrentRecordRefreshTest : public ControlScreenWindowTest,
                                 public ::testing::WithParamInterface<CurrentRecordRefresh> {};

TEST_P(CurrentRecordRefreshTest, TheCurrentRecordKeepsItsCursorAndTime) {
    KeepTheWholeHistory();
    window->show();
    Open();
    ShowControl(kControlScreenWindowDiameter);
    MainFrame& frame = window->Frame();
    const int32_t record = frame.viewer.currentRecord;
    ASSERT_GE(record, 1);
    ASSERT_EQ(Chart().CurrentRecord(), record);
    // The cursor must be showing before the refresh, or its being there afterwards would not mean
    // that it was kept.
    ASSERT_TRUE(Chart().CursorVisible());
    // Taken before the append, as the picture the box must still show afterwards.
    const QImage shown = AnnotationBox();
    AppendCopies(2);
    GetParam().refresh(frame);
    // The record number can stand for the old total because the screen opened on the last record.
    // If that was 294, the refresh gives 296 records and the text "Record 294 of 296".
    EXPECT_EQ(Repository().RecordCount(), record + 2);
    EXPECT_EQ(frame.state.Panel("RecordInfo").text,
              "Record " + std::to_string(record) + " of " + std::to_string(record + 2));
    // The frame, the repository and the chart each hold a current record, and a refresh that moved
    // just one of them would leave the screen at odds with itself.
    EXPECT_EQ(Repository().CurrentRecord(), record);
    EXPECT_EQ(Chart().CurrentRecord(), record);
    EXPECT_TRUE(Chart().CursorVisible());
    EXPECT_TRUE(AnnotationBox() == shown) << "the box shows the current record's time";
    Screenshot((std::string("screens_control_refreshed_") + GetParam().name + ".png").c_str());
}

const CurrentRecordRefresh kCurrentRecordRefreshes[] = {
    {"refresh_button", [](MainFrame& frame) { frame.tbrMain_ButtonClick("Refresh"); }},
    {"watch", [](MainFrame& frame) { frame.mobjJxRefresh_FileChanged(); }},
    {"watch_over_a_filtered_view",
     [](MainFrame& frame) {
         // The filtered flag is set only now, after the screen was built, so it affects the
         // refresh and not the first view.
         frame.ApplicationObject()->setFiltered(true);
         frame.mobjJxRefresh_FileChanged();
     }},
};

// Each name becomes part of a test name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Refreshes, CurrentRecordRefreshTest, ::testing::ValuesIn(kCurrentRecordRefreshes),
                         [](const auto& info) { return std::string(info.param.name); });

// One far outlier makes the control chart's drawing fail: the error is reported, the chart is left
// empty, and the window stays usable: the other screens open and the data file is watched.
TEST_F(ControlScreenWindowTest, AChartThatFailsToDrawLeavesTheTabsAndTheWatchWorking) {
    // Far enough off for the chart to place it beyond the pixels it can address.
    testing::StoreSampleNumber(AppPath(".jxd"), 290, testing::SampleNumber::Diameter, "5E10", 5E10);
    // The window is shown first because the tabs are clicked with the mouse at their laid-out
    // positions.
    window->show();
    Open();
    TheViewerState().currentField = kControlScreenWindowDiameter;
    // Drops prompts from the opening, so that the count below covers the click alone.
    ui::headless::Clear();
    ClickTab("Control");
    const std::vector<std::string> prompts = Prompts();
    // The failure must be reported exactly once, and the check also guards the access to the first
    // prompt.
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0],
              "JxCharts.ControlChart|An error occurred while plotting points.\r\n6: Overflow (6)");
    MainFrame& frame = window->Frame();
    // These are the things a screen change sets for its duration. A flag, a wait cursor or a watch
    // left in that state after the error would block later changes or refreshes.
    EXPECT_FALSE(frame.viewer.screenChanging);
    EXPECT_FALSE(frame.state.waitCursor);
    ASSERT_TRUE(frame.refreshWatch);
    EXPECT_TRUE(frame.refreshWatch->Enabled());
    EXPECT_TRUE(window->isEnabled());
    Screenshot("screens_control_failed_outlier.png");
    // Each click must really change the screen, which shows that the failed drawing does not hold
    // up the ones that follow.
    for (const auto& [key, screen] : {std::pair{"Report", jxselect::scrReport},
                                      {"Summary", jxselect::scrSummary},
                                      {"Log", jxselect::scrLogSheet}}) {
        ClickTab(key);
        EXPECT_EQ(TheViewerState().currentScreen, screen) << key;
    }
    // A variable without the outlier shows on the Control screen again.
    TheViewerState().currentField = kControlScreenWindowLength;
    ui::headless::Clear();
    ClickTab("Control");
    EXPECT_EQ(Prompts(), std::vector<std::string>());
    EXPECT_EQ(TheViewerState().currentScreen, jxselect::scrControl);
    EXPECT_EQ(Chart().Caption(), "v5 - Length");
}

TEST_F(ControlScreenWindowTest, ArrowKeysMoveTheCursorWithinTheRecords) {
    Open();
    ShowControl(kControlScreenWindowDiameter);
    const int32_t last = Repository().RecordCount();
    int recordChanges = 0;
    // The subscription is held in a local for the whole loop, so every change raised by the moves
    // below would be counted.
    const auto counted = Chart().RecordChanged.Subscribe([&](int32_t, int32_t) { ++recordChanges; });
    struct Case {
        int32_t from;
        int16_t key;
        int32_t to;
    };
    // Key 39 is the right arrow and 37 the left. Record 10 moves to 11 or to 9, while the right
    // arrow on the last record and the left one on record 1 stay put and do not wrap round.
    for (const Case& c : {Case{last, 39, last}, Case{1, 37, 1}, Case{10, 39, 11}, Case{10, 37, 9}}) {
        Chart().setCurrentRecord(c.from);
        int16_t key = c.key, shift = 0;
        Chart().KeyDown.Raise(key, shift);
        EXPECT_EQ(Chart().CurrentRecord(), c.to) << "from " << c.from << " key " << c.key;
    }
    // Neither setting the record from code nor moving it with a key raises RecordChanged here, so
    // code that relies on the event is not told of these moves.
    EXPECT_EQ(recordChanges, 0);
}

TEST_F(ControlScreenWindowTest, NoMarkerIsRefusedOnTheControlScreen) {
    Open();
    ShowControl(kControlScreenWindowDiameter);
    // Starts as false and is passed by name, so a handler could refuse the change by setting it to
    // true.
    bool cancel = false;
    Chart().BeforeSelectionChange.Raise(int16_t{0}, 1, 100000, cancel);
    EXPECT_FALSE(cancel);
}

TEST_F(ControlScreenWindowTest, APickInTheChartsBarRebuildsTheScreen) {
    Open();
    ShowControl(kControlScreenWindowDiameter);
    // The first number is the place in the navigation bar and the second the field. Both are
    // stored, and the chart and the histogram then follow the field.
    Chart().FieldChanged.Raise(int16_t{2}, int16_t{kControlScreenWindowLength});
    EXPECT_EQ(TheViewerState().currentField, kControlScreenWindowLength);
    EXPECT_EQ(window->Frame().viewer.navigationIndex, 2);
    EXPECT_EQ(Chart().Caption(), "v5 - Length");
    EXPECT_EQ(screens->Histogram1().DataFieldIndex(), kControlScreenWindowLength);
}

TEST_F(ControlScreenWindowTest, AFieldClickOnTheHatChartSortsPrioritize) {
    Open();
    int sorts = 0;
    window->Frame().screens.SetPrioritizeSortField = [&] {
        ++sorts;
        // Checked inside the callback, because the clicked field must already be the current one
        // when the sorting starts.
        EXPECT_EQ(TheViewerState().currentField, kControlScreenWindowLength);
    };
    screens->HatChart1().FieldClicked.Raise(kControlScreenWindowLength);
    // Without this count the test would pass even if the callback, and the check inside it, never
    // ran.
    EXPECT_EQ(sorts, 1);
}

TEST_F(ControlScreenWindowTest, ThePickInTheLogSheetsBarMovesTheVariable) {
    Open();
    Show(jxselect::scrLogSheet);
    MainFrame& frame = window->Frame();
    std::vector<std::string> calls;
    // Both callbacks are replaced by ones that note their names, so the list shows which ran and
    // in what order, without any screen being rebuilt.
    frame.screens.ShowLogSheetRecord = [&] { calls.push_back("ShowLogSheetRecord"); };
    frame.screens.InitTrieto = [&] { calls.push_back("InitTrieto"); };
    TheViewerState().currentField = kControlScreenWindowDiameter;
    auto item = std::make_shared<jxcharts::NavigationItem>();
    item->setRelativeIndex(kControlScreenWindowDiameter);
    item->setCollectionIndex(3);
    window->Navigation1().ItemChanged.Raise(item);
    // Field 4 is already the current one, so picking it again must not call anything.
    EXPECT_TRUE(calls.empty());
    // Emptied so that the text found after the next pick must have been written by that pick.
    frame.state.Panel("Method").text.clear();
    item->setRelativeIndex(kControlScreenWindowLength);
    window->Navigation1().ItemChanged.Raise(item);
    EXPECT_EQ(TheViewerState().currentField, kControlScreenWindowLength);
    EXPECT_EQ(frame.viewer.navigationIndex, 3);
    EXPECT_EQ(calls, std::vector<std::string>{"ShowLogSheetRecord"});
    EXPECT_EQ(frame.state.Panel("Method").text, " Limits Based on Population ");
    // Only the stored screen is changed, with no Show, since the pick chooses its callback by this
    // value. The same event now leads to InitTrieto where it led to ShowLogSheetRecord before.
    TheViewerState().currentScreen = jxselect::scrTrieto;
    item->setRelativeIndex(kControlScreenWindowDiameter);
    window->Navigation1().ItemChanged.Raise(item);
    EXPECT_EQ(calls, (std::vector<std::string>{"ShowLogSheetRecord", "InitTrieto"}));
}

}  // namespace
}  // namespace viewer
