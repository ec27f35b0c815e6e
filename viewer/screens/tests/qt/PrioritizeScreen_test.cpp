/*
 * Exercises the ranked list of variables together with the panes beside it: the recent chart, the
 * statistics box and the hat chart. A pick in the list travels as a FieldClick event to the
 * screen's handlers, which update the current field and feed the other panes. Choosing a mode
 * through PrioritizeMode_Click sets the list's columns anew, while calling InitPrioritize rebuilds
 * the list with the columns it has. Several tests change the filter or the statistic definitions
 * between two such rebuilds to check that the second one copes.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <vector>

#include "charts/control_chart/qt/ControlChart.h"
#include "charts/hatchart/qt/HatChart.h"
#include "charts/prioritize/PrioritizeColumns.h"
#include "charts/prioritize/PrioritizeItems.h"
#include "charts/prioritize/qt/Prioritize.h"
#include "charts/statbox/qt/StatBox.h"
#include "platform/qt/RunModal.h"
#include "repository/JxRepository.h"
#include "viewer/screens/FilterClass.h"
#include "viewer/screens/qt/FilterDialog.h"
#include "viewer/screens/tests/qt/ScreenWindowFixture.h"

namespace viewer {
namespace {

// Field numbers in the sample application, where the captions read "v4 - Diameter" and "v5 -
// Length".
constexpr int32_t kPrioritizeScreenDiameter = 4;
constexpr int32_t kPrioritizeScreenLength = 5;
// As prioritizeDisplay, this value leaves the list as the only pane.
constexpr int16_t kParetoOnly = 1;

class PrioritizeScreenTest : public testing::ScreenWindowFixture {
protected:
    // The modal driver is set for the whole process and may hold references to locals of the test
    // that installed it. It is cleared before the base tears the window down, so neither that nor
    // a later test can call it.
    void TearDown() override {
        jxqt::SetModalDriverForTesting({});
        ScreenWindowFixture::TearDown();
    }
    jxcharts::qt::Prioritize& List() { return screens->Prioritize1(); }
    jxcharts::qt::ControlChart& RecentChart() { return window->ControlChart(3); }
    // The field goes into the state before the screen is shown, because building the screen reads
    // it to choose the variable to start on.
    void ShowPrioritize(int32_t field) {
        TheViewerState().currentField = field;
        Show(jxselect::scrPrioritize);
    }
    // Raises the list's own event, so the screen reacts as it does to a click without any mouse
    // position being needed.
    void Pick(int32_t field) { List().FieldClick.Raise(1, field); }
    // Both handlers append to the same vector, which makes the order between the two events
    // visible. The connections are kept in the fixture and not dropped when this returns.
    void Recorded(std::vector<std::string>& calls) {
        connections.push_back(
            List().FieldClick.Subscribe([&](int32_t, int32_t) { calls.push_back("FieldClick"); }));
        connections.push_back(
            List().OnRefreshComplete.Subscribe([&] { calls.push_back("OnRefreshComplete"); }));
    }
    std::vector<com::EventConnection> connections;
};

TEST_F(PrioritizeScreenTest, RanksTheVariablesBesideTheRecentChart) {
    Open();
    ShowPrioritize(kPrioritizeScreenDiameter);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(PaneControl(0), "Prioritize1");
    EXPECT_EQ(PaneControl(1), "ControlChart3");
    EXPECT_EQ(PaneControl(2), "StatBox1");
    EXPECT_GT(List().ItemCount(), 1);
    EXPECT_EQ(TheViewerState().currentField, kPrioritizeScreenDiameter);
    EXPECT_EQ(TheViewerState().repository->CurrentField(), kPrioritizeScreenDiameter);
    EXPECT_EQ(RecentChart().Caption(), "v4 - Diameter");
    ASSERT_TRUE(RecentChart().Repository());
    // The recent chart works on a small repository of its own with at most 21 records. The
    // variable is field 1 there, whatever its number in the application, so DataFieldIndex is 1
    // while the caption still says v4.
    EXPECT_NE(RecentChart().Repository(), TheViewerState().repository);
    EXPECT_LE(RecentChart().Repository()->RecordCount(), 21);
    EXPECT_EQ(RecentChart().DataFieldIndex(), 1);
    EXPECT_FALSE(window->findChild<QToolButton*>("Range")->isEnabled());
    // The list was sited and started new: its names header and that header's menu entries.
    jxcharts::qt::HeaderCtl& names = List().Header(1);
    EXPECT_EQ(names.Caption(), "Variable Name");
    EXPECT_TRUE(names.ShowNulls());
    EXPECT_TRUE(names.ShowDisplay());
    EXPECT_FALSE(names.ShowStatistics());
    EXPECT_FALSE(names.ShowMakePrimary());
    EXPECT_TRUE(List().Header(2).ShowStatistics());
    EXPECT_FALSE(List().Header(2).ShowNulls());
    Screenshot("screens_prioritize_chart.png");

    Pick(kPrioritizeScreenLength);
    EXPECT_EQ(TheViewerState().currentField, kPrioritizeScreenLength);
    EXPECT_EQ(RecentChart().Caption(), "v5 - Length");
}

TEST_F(PrioritizeScreenTest, TheListRaisesItsEventsInTheNestedOrder) {
    Open();
    std::vector<std::string> calls;
    // Subscribed before the screen is shown, so that the events of the first build are recorded as
    // well.
    Recorded(calls);
    ShowPrioritize(kPrioritizeScreenDiameter);
    // The refresh completes between two field clicks. Handlers must therefore cope with a click
    // that comes before the list is complete, and with a second one after it.
    EXPECT_EQ(calls, (std::vector<std::string>{"FieldClick", "OnRefreshComplete", "FieldClick"}));
}

TEST_F(PrioritizeScreenTest, ParetoOnlyPicksMoveOnlyTheVariable) {
    Open();
    // Set before the screen is shown, since the number of panes is decided while it is built.
    TheViewerState().prioritizeDisplay = kParetoOnly;
    ShowPrioritize(kPrioritizeScreenDiameter);
    EXPECT_EQ(window->ssSplit().Count(), 1);
    EXPECT_EQ(PaneControl(0), "Prioritize1");
    Pick(kPrioritizeScreenLength);
    EXPECT_EQ(TheViewerState().currentField, kPrioritizeScreenLength);
    // With no pane for the recent chart, a pick moves the current field but gives the chart no
    // data.
    EXPECT_FALSE(RecentChart().Repository());
    Screenshot("screens_prioritize_pareto_only.png");
}

TEST_F(PrioritizeScreenTest, HatChartColumnsPutTheHatChartIntoThePane) {
    Open();
    ShowPrioritize(kPrioritizeScreenDiameter);
    window->Frame().PrioritizeMode_Click(PrioritizeMode::HatChart);
    window->Sync();
    EXPECT_EQ(PaneControl(1), "HatChart1");
    EXPECT_EQ(List().ColumnCount(), 3);
    EXPECT_EQ(screens->HatChart1().SelectionIndex(), 2);
    ASSERT_TRUE(screens->HatChart1().Repository());
    Pick(kPrioritizeScreenLength);
    // Unlike the recent chart, the hat chart is addressed by the application's field number: 5
    // here and not 1.
    EXPECT_EQ(screens->HatChart1().DataFieldIndex(), kPrioritizeScreenLength);
    EXPECT_TRUE(window->isEnabled());
    Screenshot("screens_prioritize_hat_chart.png");

    // Now the other direction: a click in the hat chart has to move the current field, the list
    // and the hat chart itself.
    screens->HatChart1().FieldClicked.Raise(kPrioritizeScreenDiameter);
    EXPECT_EQ(TheViewerState().currentField, kPrioritizeScreenDiameter);
    EXPECT_EQ(List().SortFieldIndex(), kPrioritizeScreenDiameter);
    EXPECT_EQ(screens->HatChart1().DataFieldIndex(), kPrioritizeScreenDiameter);

    window->Frame().PrioritizeMode_Click(PrioritizeMode::MaxAvgMin);
    EXPECT_EQ(PaneControl(1), "ControlChart3");
}

TEST_F(PrioritizeScreenTest, AColumnSetKeepsTheRangeAndLabelsTheListsMenusChose) {
    Open();
    ShowPrioritize(kPrioritizeScreenDiameter);
    // The starting values are asserted, so that 3 and percent below are known to be real changes.
    ASSERT_EQ(List().Selection(), 2);
    ASSERT_EQ(List().LabelType(), jxcharts::PLT_VALUE);
    List().setSelection(3);
    List().setLabelType(jxcharts::PLT_PERCENT);
    window->Frame().PrioritizeMode_Click(PrioritizeMode::MaxAvgMin);
    window->Sync();
    EXPECT_EQ(List().ColumnCount(), 3);
    // Going to the three columns of this mode leaves the chosen range and label type alone.
    EXPECT_EQ(List().Selection(), 3);
    EXPECT_EQ(List().LabelType(), jxcharts::PLT_PERCENT);
    window->Frame().PrioritizeMode_Click(PrioritizeMode::OutOfSpec);
    window->Sync();
    EXPECT_EQ(List().ColumnCount(), 1);
    // The single column of this mode brings its own range and label type, which replace the 3 and
    // percent chosen above.
    EXPECT_EQ(List().Selection(), 2);
    EXPECT_EQ(List().LabelType(), jxcharts::PLT_VALUE);
}

TEST_F(PrioritizeScreenTest, AModeChosenAgainUndoesTheHeadersChanges) {
    Open();
    ShowPrioritize(kPrioritizeScreenDiameter);
    window->Frame().PrioritizeMode_Click(PrioritizeMode::MaxAvgMin);
    window->Sync();
    // The header's menus change column 2 and drop column 3.
    List().PrioritizeColumns()->Item(vb::Variant(2))->setStatistic(jxrep::DST_CPK);
    List().setColumnCount(2);
    // The mode is already the current one. Choosing it again must still set its columns up afresh,
    // giving three columns with the average in the second.
    window->Frame().PrioritizeMode_Click(PrioritizeMode::MaxAvgMin);
    window->Sync();
    EXPECT_EQ(List().ColumnCount(), 3);
    EXPECT_EQ(List().PrioritizeColumns()->Item(vb::Variant(2))->Statistic(), jxrep::DST_AVERAGE);
    // A rebuild without a mode keeps what the header chose.
    List().PrioritizeColumns()->Item(vb::Variant(2))->setStatistic(jxrep::DST_CPK);
    // Called directly, with no mode chosen, the rebuild takes the columns as they stand.
    window->Frame().screens.InitPrioritize();
    EXPECT_EQ(List().PrioritizeColumns()->Item(vb::Variant(2))->Statistic(), jxrep::DST_CPK);
}

TEST_F(PrioritizeScreenTest, AFilterWithoutListedVariablesEmptiesThePanes) {
    Open();
    ShowPrioritize(kPrioritizeScreenDiameter);
    ASSERT_TRUE(RecentChart().Repository());
    FilterClass& filter = CurrentOrNewFilter(TheViewerState());
    filter.AddItem(1);  // the date field is never listed
    window->Frame().screens.InitPrioritize();
    EXPECT_EQ(List().PrioritizeItems()->Count(), 0);
    EXPECT_FALSE(RecentChart().Repository());
    EXPECT_FALSE(screens->StatBox1().Repository());
    // The captions are checked besides the repository, since text left in them would still
    // describe the previous variable.
    for (const auto& column : *screens->StatBox1().StatColumns()) EXPECT_EQ(column->Caption(), "");
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(PrioritizeScreenTest, FilterVariablesRebuildsTheListAfterOkAndCancel) {
    Open();
    ShowPrioritize(kPrioritizeScreenDiameter);
    const int16_t all = List().ItemCount();
    struct Case {
        bool ok;
        int16_t expected;
    };
    for (const Case& c : {Case{false, all}, Case{true, 1}}) {
        int dialogs = 0;
        // The driver acts as the user inside the modal dialog. It refers to locals of this pass of
        // the loop, and the next pass installs a new one.
        jxqt::SetModalDriverForTesting([&](QDialog& dialog) {
            ++dialogs;
            // Casting to a reference throws if some other dialog opens, so the test cannot click
            // through the wrong one.
            auto& filter = dynamic_cast<qt::frmFilter&>(dialog);
            if (!c.ok) return filter.cmdCancel().click();
            // Entries are found by the field number stored as their user data, so neither the
            // order nor the text of the list matters.
            for (int i = 0; i < filter.lstResults().count(); ++i)
                if (filter.lstResults().item(i)->data(Qt::UserRole).toInt() == kPrioritizeScreenLength)
                    filter.lstResults().item(i)->setCheckState(Qt::Checked);
            filter.cmdOk().click();
        });
        // Emptied first, so that the count expected below proves a rebuild. After Cancel, too, the
        // full list has to come back.
        List().PrioritizeItems()->Clear();
        List().FilterClicked.Raise();
        EXPECT_EQ(dialogs, 1);
        EXPECT_EQ(List().ItemCount(), c.expected) << c.ok;
    }
    // Only Length passed the filter, so the current field had to move from 4 to 5.
    EXPECT_EQ(TheViewerState().currentField, kPrioritizeScreenLength);
}

TEST_F(PrioritizeScreenTest, AHiddenRuleStatisticLetsColumnsTakeTheVisibleStatistics) {
    Open();
    ShowPrioritize(kPrioritizeScreenDiameter);
    window->Frame().PrioritizeMode_Click(PrioritizeMode::MaxAvgMin);
    // Only Cp and Cpk stay visible, Cp first; the rule statistic is hidden.
    for (const auto& definition : *TheViewerState().repository->StatProps())
        definition->setVisible(definition->StatType() == jxrep::DST_CP ||
                               definition->StatType() == jxrep::DST_CPK);
    // Columns take the visible statistics in the order of the definitions, so Cp is moved in front
    // of Cpk.
    TheViewerState().repository->StatProps()->MoveItem(jxrep::DST_CP, 1);
    EXPECT_NO_THROW(window->Frame().screens.InitPrioritize());
    EXPECT_TRUE(window->isEnabled());
    const auto& columns = *List().PrioritizeColumns();
    EXPECT_EQ(columns.Item(vb::Variant(1))->Statistic(), jxrep::DST_CP);
    EXPECT_EQ(columns.Item(vb::Variant(2))->Statistic(), jxrep::DST_CPK);
    // Two visible statistics fill columns 1 and 2. None is left for column 3, which keeps the
    // minimum that the mode gave it.
    EXPECT_EQ(columns.Item(vb::Variant(3))->Statistic(), jxrep::DST_MINVALUE);
}

TEST_F(PrioritizeScreenTest, AMissingRuleDefinitionCountsAsHidden) {
    Open();
    ShowPrioritize(kPrioritizeScreenDiameter);
    auto definitions = jxrep::jxStatProps::WithBuiltInDefinitions();
    // Remove takes a position counted from 1. The loop stops with the rule's position in hand, and
    // the removal waits until the iteration is over.
    int32_t position = 1;
    for (const auto& definition : *definitions) {
        if (definition->StatType() == jxrep::DST_RULE) break;
        ++position;
    }
    definitions->Remove(vb::Variant(position));
    TheViewerState().repository->setStatProps(definitions);
    EXPECT_NO_THROW(window->Frame().screens.InitPrioritize());
    EXPECT_TRUE(window->isEnabled());
    // 0 means that none has been found yet, so later visible definitions do not replace the first.
    int32_t firstVisible = 0;
    for (const auto& definition : *definitions)
        if (definition->Visible() && firstVisible == 0) firstVisible = definition->StatType();
    // With the rule definition gone, column 1 falls back to the first visible statistic, just as
    // it does when the rule is hidden.
    EXPECT_EQ(List().PrioritizeColumns()->Item(vb::Variant(1))->Statistic(), firstVisible);
}

TEST_F(PrioritizeScreenTest, AStatisticsSetSmallerThanTheLastOneKeepsTheListWorking) {
    Open();
    ShowPrioritize(kPrioritizeScreenDiameter);
    // The header's statistics menu was built from every definition; only three are left.
    auto definitions = jxrep::jxStatProps::WithBuiltInDefinitions();
    std::vector<int32_t> others;
    int32_t position = 1;
    for (const auto& definition : *definitions) {
        const int32_t type = definition->StatType();
        if (type != jxrep::DST_CP && type != jxrep::DST_CPK && type != jxrep::DST_SIGMA)
            others.push_back(position);
        ++position;
    }
    // Removed from the back, so the positions still to come stay valid. Taking out position 2
    // first would turn the old position 5 into 4.
    for (auto it = others.rbegin(); it != others.rend(); ++it) definitions->Remove(vb::Variant(*it));
    TheViewerState().repository->setStatProps(definitions);
    EXPECT_NO_THROW(window->Frame().screens.InitPrioritize());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_GT(List().ItemCount(), 0);
}

}  // namespace
}  // namespace viewer
