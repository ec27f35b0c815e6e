#include <gtest/gtest.h>

#include <QListWidget>
#include <QPainter>
#include <QTest>

#include "charts/comparestats/qt/CompareStats.h"
#include "charts/control_chart/qt/ControlChart.h"
#include "charts/elevator/qt/Elevator.h"
#include "charts/hatchart/qt/HatChart.h"
#include "charts/histogram/qt/Histogram.h"
#include "charts/scatter/qt/ScatterPlot.h"
#include "charts/statbox/qt/StatBox.h"
#include "charts/statlist/qt/StatList.h"
#include "controls/update/qt/JXupdateControl.h"
#include "platform/qt/RunModal.h"
#include "platform/trace/Trace.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"
#include "viewer/screens/qt/frmRuleDesc.h"
#include "viewer/screens/qt/frmStats.h"
#include "viewer/screens/tests/qt/ScreenWindowFixture.h"

namespace viewer {
namespace {

constexpr int32_t kScreenPartsWindowDiameter = 4;

class ScreenPartsWindowTest : public testing::ScreenWindowFixture {
protected:
    void TearDown() override {
        jxqt::SetModalDriverForTesting({});
        ScreenWindowFixture::TearDown();
    }
    jxrep::JxRepository& Repository() { return *TheViewerState().repository; }
    void Violate(int32_t field, bool violated) {
        std::shared_ptr<jxrep::jxRule> rule;
        if (violated) {
            rule = std::make_shared<jxrep::jxRule>();
            rule->setName("R3");
            rule->setDesc1("Run of 7");
            rule->setDesc2("above target");
        }
        Repository()
            .Fields()
            ->Item(vb::Variant(field))
            ->Selections()
            ->Item(vb::Variant(2))
            ->setRuleViolation(rule);
    }
};

TEST_F(ScreenPartsWindowTest, RelateThenLogSheetLeavesTheGridAlone) {
    Open();
    Show(jxselect::scrRelate);
    ASSERT_EQ(window->ssSplit().Count(), 4);
    EXPECT_EQ(PaneControl(2), "ScatterPlot1");
    Show(jxselect::scrLogSheet);
    ASSERT_EQ(window->ssSplit().Count(), 1);
    EXPECT_EQ(PaneControl(0), "VSFlexGrid1");
    for (const char* name : {"ControlChart1", "ControlChart2", "ScatterPlot1", "StatBox1"}) {
        EXPECT_FALSE(screens->Control(name)->isVisible()) << name;
    }
}

TEST_F(ScreenPartsWindowTest, ControlPanesTakeTheirShareOfTheSplitter) {
    Open();
    TheViewerState().currentField = kScreenPartsWindowDiameter;
    Show(jxselect::scrControl);
    jxqt::Splitter& split = window->ssSplit();
    const double pixel = window->TwipsPerPixelY();
    EXPECT_NEAR(split.PaneHeight(0), 0.5 * split.Height(), 2 * pixel);
    EXPECT_NEAR(split.MinHeight(0), 0.05 * split.PaneHeight(0), 2 * pixel);
    EXPECT_NEAR(split.PaneWidth(1), 0.4 * split.Width(), 2 * pixel);
    // The same screen again gives the same tree.
    const double width = split.PaneWidth(2);
    screens->InitSplitter();
    EXPECT_EQ(split.Count(), 3);
    EXPECT_EQ(PaneControl(2), "StatBox1");
    EXPECT_NEAR(split.PaneWidth(2), width, pixel);
}

TEST_F(ScreenPartsWindowTest, AScreenSwitchFocusesTheScreensFirstControl) {
    struct Case {
        jxselect::jxScreenTypes screen;
        const char* focused;
    };
    const Case cases[] = {{jxselect::scrControl, "ControlChart1"}, {jxselect::scrTrieto, "Histogram2"}};
    Open();
    TheViewerState().currentField = kScreenPartsWindowDiameter;
    window->show();
    for (const Case& c : cases) {
        Show(c.screen);
        ASSERT_TRUE(window->focusWidget()) << c.focused;
        EXPECT_EQ(window->focusWidget()->objectName().toStdString(), c.focused);
    }
}

TEST_F(ScreenPartsWindowTest, SetUpBindsReleasesAndLeavesTheOthers) {
    Open();
    auto other = std::make_shared<jxrep::JxRepository>();
    window->ControlChart(3).setRepository(other);
    screens->Elevator1().setRepository(other);
    window->Frame().screens.InitControls();
    EXPECT_EQ(window->ControlChart(3).Repository(), other);
    EXPECT_EQ(screens->Elevator1().Repository(), other);
    EXPECT_EQ(screens->HatChart1().Repository(), TheViewerState().repository);
    EXPECT_EQ(screens->ScatterPlot1().Repository(), TheViewerState().repository);
    window->ControlChart(4).setRepository(other);
    application->CloseApplication();
    for (int chart = 1; chart <= 4; ++chart) EXPECT_FALSE(window->ControlChart(chart).Repository()) << chart;
    EXPECT_FALSE(screens->Histogram1().Repository());
    EXPECT_FALSE(screens->StatBox1().Repository());
}

TEST_F(ScreenPartsWindowTest, TheStatisticsBoxGetsTheRepositoryAndTheControlColumns) {
    Open();
    TheViewerState().currentField = kScreenPartsWindowDiameter;
    screens->InitCompareStatBox();
    ASSERT_EQ(screens->StatBox1().StatColumns()->Count(), 5);
    screens->StatBox1().setRepository(nullptr);
    screens->InitStatBox();
    EXPECT_EQ(screens->StatBox1().Repository(), TheViewerState().repository);
    ASSERT_EQ(screens->StatBox1().StatColumns()->Count(), 3);
    EXPECT_EQ(screens->StatBox1().StatColumns()->Item(vb::Variant(3))->Caption(), "Value");
    EXPECT_EQ(screens->StatBox1().AutoSizeType(), 1);
}

TEST_F(ScreenPartsWindowTest, OpeningAndClosingTraceTheBindingsInOrder) {
    const auto file = temp / "trace.log";
    setenv("JX_TRACE", file.c_str(), 1);
    trace::ResetForTesting();
    Open();
    application->CloseApplication();
    unsetenv("JX_TRACE");
    trace::ResetForTesting();
    const std::string text = temp.Read("trace.log");
    const std::vector<std::string> inOrder = {
        "Before HatChart1",        "After HatChart1",      "Before Summary1",   "After Summary1",
        "Terminate ControlChart1", "Terminate Prioritize", "Terminate Summary1"};
    // Each message after the one before it: the bindings of the open, then the release of the close.
    size_t from = 0;
    for (const std::string& message : inOrder) {
        from = text.find("\t" + message + "\r\n", from);
        ASSERT_NE(from, std::string::npos) << message << "\n" << text;
    }
}

TEST_F(ScreenPartsWindowTest, AGeneralFontReachesEveryTarget) {
    Open();
    TheViewerState().generalFont = {"DejaVu Serif", 11};
    TheViewerState().updateFont = {"DejaVu Sans", 13};
    window->Frame().screens.SetControlFonts();
    for (int chart = 1; chart <= 4; ++chart)
        EXPECT_EQ(window->ControlChart(chart).Font(), TheViewerState().generalFont);
    EXPECT_EQ(screens->Histogram1().Font(), TheViewerState().generalFont);
    EXPECT_EQ(screens->StatBox1().Font(), TheViewerState().generalFont);
    EXPECT_EQ(screens->CompareStats1().Font(), TheViewerState().generalFont);
    EXPECT_EQ(screens->HatChart1().Font(), TheViewerState().generalFont);
    EXPECT_EQ(screens->JXupdateControl1().Font(), TheViewerState().generalFont);
    EXPECT_EQ(screens->JXupdateControl1().Font2(), TheViewerState().updateFont);
    ASSERT_TRUE(screens->mfrmRuleDesc());
    EXPECT_EQ(screens->mfrmRuleDesc()->GeneralFont(), TheViewerState().generalFont);
    EXPECT_EQ(window->VSFlexGrid1().font().family(), "DejaVu Serif");
    EXPECT_EQ(screens->Control("vsfgIntervalStats")->font().family(), "DejaVu Serif");
    // Histogram2 is not a target.
    EXPECT_NE(dynamic_cast<jxcharts::qt::Histogram*>(screens->Control("Histogram2"))->Font(),
              TheViewerState().generalFont);
}

TEST_F(ScreenPartsWindowTest, TheRuleTipNamesTheViolatedRuleBesideTheWindow) {
    Open();
    window->show();
    TheViewerState().currentField = kScreenPartsWindowDiameter;
    Show(jxselect::scrControl);
    qt::frmRuleDesc* tip = screens->mfrmRuleDesc();
    ASSERT_TRUE(tip);
    Violate(kScreenPartsWindowDiameter, true);
    screens->UpdateRuleTip();
    EXPECT_EQ(tip->Text().toStdString(), "Rule R3: Run of 7 above target");
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->frameGeometry().right(), window->frameGeometry().right());

    QPixmap picture = window->grab();
    {
        QPainter painter(&picture);
        painter.drawPixmap(tip->geometry().topLeft() - window->geometry().topLeft(), tip->grab());
    }
    EXPECT_TRUE(picture.save(QCoreApplication::applicationDirPath() + "/screens_rule_tip.png"));

    window->move(window->pos() + QPoint(40, 30));
    QTest::qWait(qt::frmRuleDesc::kTimerMs + 50);
    EXPECT_EQ(tip->frameGeometry().right(), window->frameGeometry().right());
    EXPECT_EQ(tip->geometry().top(), window->geometry().top());

    // The user's close hides it, the next Update shows it.
    tip->close();
    EXPECT_FALSE(tip->isVisible());
    screens->UpdateRuleTip();
    EXPECT_TRUE(tip->isVisible());
    // Field 0 leaves it as it is; no violation hides it.
    TheViewerState().currentField = 0;
    screens->UpdateRuleTip();
    EXPECT_TRUE(tip->isVisible());
    TheViewerState().currentField = kScreenPartsWindowDiameter;
    Violate(kScreenPartsWindowDiameter, false);
    screens->UpdateRuleTip();
    EXPECT_FALSE(tip->isVisible());
}

TEST_F(ScreenPartsWindowTest, AMinimisedWindowHidesTheTipUntilTheNextUpdate) {
    Open();
    window->show();
    TheViewerState().currentField = kScreenPartsWindowDiameter;
    Violate(kScreenPartsWindowDiameter, true);
    qt::frmRuleDesc* tip = screens->mfrmRuleDesc();
    screens->UpdateRuleTip();
    ASSERT_TRUE(tip->isVisible());
    window->showMinimized();
    QTest::qWait(qt::frmRuleDesc::kTimerMs + 50);
    EXPECT_FALSE(tip->isVisible());
    window->showNormal();
    QTest::qWait(qt::frmRuleDesc::kTimerMs + 50);
    EXPECT_FALSE(tip->isVisible());
    screens->UpdateRuleTip();
    EXPECT_TRUE(tip->isVisible());
}

TEST_F(ScreenPartsWindowTest, RuleViolationsOffUnloadsTheTip) {
    Open();
    window->Frame().mnuRuleViolations_Click(false);
    EXPECT_FALSE(screens->mfrmRuleDesc());
    window->Frame().mnuRuleViolations_Click(true);
    EXPECT_TRUE(screens->mfrmRuleDesc());
}

// The chooser's list of shown statistics.
QListWidget& Shown(qt::frmStats& chooser) {
    return *chooser.StatList1().findChildren<QListWidget*>().at(1);
}

TEST_F(ScreenPartsWindowTest, TheChooserOpensCentredOnTheWindow) {
    Open();
    window->show();
    for (QPoint at : {QPoint(10, 10), QPoint(200, 120)}) {
        window->move(at);
        QTest::qWait(10);
        QRect placed;
        jxqt::SetModalDriverForTesting([&](QDialog& dialog) {
            placed = dialog.frameGeometry();
            EXPECT_EQ(dialog.windowTitle(), "Choose Statistics");
            jxtesting::Screenshot(dialog, "screens_statistics_chooser.png");
            dynamic_cast<qt::frmStats&>(dialog).StatList1().Cancel();
        });
        window->Frame().mnuOptStatistics_Click();
        const QRect main = window->frameGeometry();
        EXPECT_NEAR(placed.center().x(), main.center().x(), 2);
        EXPECT_NEAR(placed.center().y(), main.center().y(), 2);
    }
}

// The abbreviations the statistics box shows, top down.
std::vector<std::string> Rows(jxcharts::qt::StatBox& box) {
    std::vector<std::string> rows;
    for (const auto& item : *box.StatColumns()->Item(vb::Variant(2))->StatItems())
        rows.push_back(item->ItemText());
    return rows;
}

TEST_F(ScreenPartsWindowTest, OkWithANewOrderReordersTheStatisticsBox) {
    Open();
    TheViewerState().currentField = kScreenPartsWindowDiameter;
    Show(jxselect::scrControl);
    const std::vector<std::string> before = Rows(screens->StatBox1());
    ASSERT_GE(before.size(), 2u);
    jxqt::SetModalDriverForTesting([](QDialog& dialog) {
        auto& chooser = dynamic_cast<qt::frmStats&>(dialog);
        Shown(chooser).setCurrentRow(1);
        chooser.StatList1().Up();
        chooser.StatList1().Ok();
    });
    window->Frame().mnuOptStatistics_Click();
    const std::vector<std::string> after = Rows(screens->StatBox1());
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[0], before[1]);
    EXPECT_EQ(after[1], before[0]);
}

TEST_F(ScreenPartsWindowTest, CancelKeepsTheStatisticsAsTheyWere) {
    Open();
    std::vector<std::pair<std::string, bool>> before;
    for (const auto& prop : *Repository().StatProps())
        before.emplace_back(prop->Abbreviation(), prop->Visible());
    jxqt::SetModalDriverForTesting([](QDialog& dialog) {
        auto& chooser = dynamic_cast<qt::frmStats&>(dialog);
        Shown(chooser).setCurrentRow(0);
        Shown(chooser).item(0)->setSelected(true);
        chooser.StatList1().Remove();
        chooser.StatList1().Cancel();
    });
    window->Frame().mnuOptStatistics_Click();
    std::vector<std::pair<std::string, bool>> after;
    for (const auto& prop : *Repository().StatProps())
        after.emplace_back(prop->Abbreviation(), prop->Visible());
    EXPECT_EQ(after, before);
}

// The main window on each screen shows its texts whole.
TEST_F(ScreenPartsWindowTest, EveryScreenShowsItsTextsWhole) {
    Open();
    const std::pair<jxselect::jxScreenTypes, const char*> shown[] = {
        {jxselect::scrLogSheet, "logsheet"}, {jxselect::scrSummary, "summary"},
        {jxselect::scrControl, "control"},   {jxselect::scrRelate, "relate"},
        {jxselect::scrCompare, "compare"},   {jxselect::scrPrioritize, "prioritize"}};
    for (const auto& [screen, name] : shown) {
        Show(screen);
        jxtesting::ExpectLegible(*window, std::string("screens_") + name);
    }
    // The record entry opens from the control screen of a writable application.
    TheViewerState().select->setReadOnly(false);
    Show(jxselect::scrControl);
    window->Frame().viewer.currentRecord = 3;
    window->Frame().RecordCommand(2);
    ASSERT_EQ(TheViewerState().currentScreen, jxselect::scrAdd);
    jxtesting::ExpectLegible(*window, "screens_add");
}

TEST_F(ScreenPartsWindowTest, TheStatisticsChooserShowsItsTextsWhole) {
    Open();
    bool shown = false;
    jxqt::SetModalDriverForTesting([&](QDialog& dialog) {
        shown = true;
        jxtesting::ExpectLegible(dialog, "screens_statistics_chooser");
        dynamic_cast<qt::frmStats&>(dialog).StatList1().Cancel();
    });
    window->Frame().mnuOptStatistics_Click();
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace viewer
