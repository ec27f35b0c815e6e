// Opening the wizard, its tab moves and its button row.
#include <gtest/gtest.h>

#include <filesystem>

#include "select/tests/WizardFlowFixture.h"

namespace jxselect::testing {
namespace {

using WizardFlowTest = WizardFlowFixture;

TEST_F(WizardFlowTest, OpensOnTheStartTabWithItsButtons) {
    struct Case {
        int start;
        int tab;
        bool back, next;
    };
    // Start tabs outside the range fall back to the Views tab: 7 and -1 both open there with Back
    // disabled, while 2 opens on Filter and 5 on Save, where Next is disabled.
    for (const Case& c : {Case{2, SelectTabFilter, true, true}, Case{7, SelectTabViews, false, true},
                          Case{-1, SelectTabViews, false, true}, Case{5, SelectTabSave, true, false}}) {
        WizardFlow& f = OpenFlow(c.start);
        EXPECT_EQ(f.CurrentTab(), c.tab) << c.start;
        EXPECT_EQ(f.Wizard().CurrentTab(), c.tab) << c.start;
        EXPECT_EQ(f.BackEnabled(), c.back) << c.start;
        EXPECT_EQ(f.NextEnabled(), c.next) << c.start;
        EXPECT_EQ(f.Caption(), "Views for: Line 1 [Beta]");
        // The query list puts the unsaved view at index 0, so a saved view's query index is one
        // more than its index in SavedViews(): Gamma is 3 here and 2 there.
        EXPECT_EQ(f.Queries(), (std::vector<std::string>{"Current Unsaved View", "Alpha", "Beta", "Gamma"}));
        EXPECT_EQ(f.QueryIndex(), 0);
        // The default view is marked with a plus in the leading blanks, and the prefix has the
        // same kind of padding for the others.
        EXPECT_EQ(f.SavedViews(), (std::vector<std::string>{"    Alpha", " + Beta", "    Gamma"}));
    }
}

TEST_F(WizardFlowTest, EachTabSetsTheButtonRow) {
    struct Case {
        int tab;
        bool back, next;
        const char* defaults;
        const char* nextCaption;
    };
    WizardFlow& f = OpenFlow(SelectTabReport);
    for (const Case& c :
         {Case{0, false, true, "&New", "&Edit >>"}, Case{1, true, true, "&Defaults", "N&ext >>"},
          Case{4, true, true, "&Defaults", "N&ext >>"}, Case{5, true, false, "&Defaults", "N&ext >>"}}) {
        f.ChangeTab(c.tab);
        EXPECT_EQ(f.BackEnabled(), c.back) << c.tab;
        EXPECT_EQ(f.NextEnabled(), c.next) << c.tab;
        EXPECT_EQ(f.DefaultsCaption(), c.defaults) << c.tab;
        EXPECT_EQ(f.NextCaption(), c.nextCaption) << c.tab;
    }
    // Next moves from Report to Save and then stays there, since Save is the last tab.
    f.ChangeTab(SelectTabReport);
    f.ClickNext();
    EXPECT_EQ(f.CurrentTab(), SelectTabSave);
    f.ClickNext();
    EXPECT_EQ(f.CurrentTab(), SelectTabSave);
    // The first Back reaches Views, and the second finds no earlier tab and changes nothing.
    f.ChangeTab(SelectTabVariables);
    f.ClickBack();
    f.ClickBack();
    EXPECT_EQ(f.CurrentTab(), SelectTabViews);
}

TEST_F(WizardFlowTest, TheViewsTabRefillsFromTheDirectoryWhenShown) {
    WizardFlow& f = OpenFlow(SelectTabSave);
    // The directory changes on disk while the flow is open on another tab. Showing the Views tab
    // must read it again, and the selection made on the old list falls back to entry 0.
    WriteViewsDirectory({{1, "Alpha"}});
    f.SelectQuery(1);
    f.ChangeTab(SelectTabViews);
    EXPECT_EQ(f.Queries(), (std::vector<std::string>{"Current Unsaved View", "Alpha"}));
    EXPECT_EQ(f.QueryIndex(), 0);
}

TEST_F(WizardFlowTest, EditWithTheUnsavedViewLoadsNothing) {
    WizardFlow& f = OpenFlow();
    // This edit exists only in memory. With entry 0 selected, Next must go on without reading a
    // view file, or the footer of the saved Beta would replace it.
    CurrentView().ReportFooter = "edited";
    f.ClickNext();
    EXPECT_EQ(f.CurrentTab(), SelectTabVariables);
    EXPECT_EQ(CurrentView().ReportFooter, "edited");
    EXPECT_EQ(CurrentView().CurrentViewName, "Beta");
}

TEST_F(WizardFlowTest, EditLoadsTheSelectedView) {
    WizardFlow& f = OpenFlow();
    // Entry 3 is Gamma, the third saved view after the unsaved one at 0. Once loaded it is the
    // current view, so the selection returns to entry 0.
    f.SelectQuery(3);
    f.ClickNext();
    EXPECT_EQ(f.CurrentTab(), SelectTabVariables);
    EXPECT_EQ(CurrentView().ReportFooter, "footer of Gamma");
    EXPECT_EQ(CurrentView().CurrentViewName, "Gamma");
    EXPECT_EQ(f.Caption(), "Views for: Line 1 [Gamma]");
    EXPECT_EQ(f.QueryIndex(), 0);
}

TEST_F(WizardFlowTest, AViewThatCannotBeLoadedKeepsTheViewsTab) {
    // Only the view file goes; the directory still lists Gamma as number 5. The view is therefore
    // offered and the failure comes when it is loaded.
    std::filesystem::remove(temp / "line1.V5");
    WizardFlow& f = OpenFlow();
    // Next and Run load the selected view in the same way and differ only in the message title.
    // The log is cleared each round so that exactly one message can be demanded.
    for (const bool run : {false, true}) {
        ui::headless::Clear();
        f.SelectQuery(3);
        run ? f.ClickRun() : f.ClickNext();
        ASSERT_EQ(ui::headless::Log().size(), 1u) << run;
        EXPECT_EQ(ui::headless::Log()[0].prompt, "Error - View 'Gamma' not found!");
        EXPECT_EQ(ui::headless::Log()[0].title, run ? "Run View" : "Edit View");
        EXPECT_EQ(f.CurrentTab(), SelectTabViews);
        EXPECT_TRUE(f.RunEnabled());
        EXPECT_FALSE(f.Closed());
    }
}

TEST_F(WizardFlowTest, AViewTheCheckRefusesShowsOnlyTheChecksMessage) {
    // A condition on variable 3 without a value is stored in Alpha's file. Saving it here
    // succeeds, so the wizard's check meets it only after the view has been loaded.
    CurrentView().Where->Add(0, "", 3, "=", "", "");
    ASSERT_TRUE(SaveFromView("Alpha", Base()));
    WizardFlow& f = OpenFlow();
    ui::headless::Clear();
    f.SelectQuery(1);
    f.ClickNext();
    // The full list is compared, so a second message about a view that failed to load would break
    // the test.
    EXPECT_EQ(Logged(), std::vector<std::string>{"A Value is required."});
    EXPECT_EQ(f.CurrentTab(), SelectTabViews);
    EXPECT_EQ(f.Wizard().CurrentTab(), SelectTabViews);
}

TEST_F(WizardFlowTest, RunFromTheViewsTabExecutesTheSelectedView) {
    // The repository receives the records of a run, so its count tells whether one happened: 30 is
    // the number of records the fixture creates.
    auto repository = std::make_shared<jxrep::JxRepository>();
    CurrentView().DataSource = repository;
    WizardFlow& f = OpenFlow();
    f.SelectQuery(1);
    f.ClickRun();
    EXPECT_TRUE(f.Closed());
    EXPECT_FALSE(WizardLoaded());
    EXPECT_FALSE(CurrentView().Cancel);
    EXPECT_EQ(CurrentView().CurrentViewName, "Alpha");
    EXPECT_EQ(CurrentView().ReportFooter, "footer of Alpha");
    EXPECT_EQ(repository->RecordCount(), 30);
}

TEST_F(WizardFlowTest, RunFromAnotherTabRunsWhatTheControlsHold) {
    auto repository = std::make_shared<jxrep::JxRepository>();
    CurrentView().DataSource = repository;
    WizardFlow& f = OpenFlow();
    // Gamma is selected, but Run is pressed from the Report tab. The selection then counts for
    // nothing: the name stays Beta and the typed footer is used.
    f.SelectQuery(3);
    f.ChangeTab(SelectTabReport);
    f.Wizard().SetReportFooter("typed");
    f.ClickRun();
    EXPECT_FALSE(CurrentView().Cancel);
    EXPECT_EQ(CurrentView().CurrentViewName, "Beta");
    EXPECT_EQ(CurrentView().ReportFooter, "typed");
}

TEST_F(WizardFlowTest, ARunCaptionOtherThanRunOnlyStores) {
    auto repository = std::make_shared<jxrep::JxRepository>();
    CurrentView().DataSource = repository;
    // The caption is compared with its letter case, so "run" is not "Run". It is set before the
    // flow opens. The double click still loads Gamma and closes the wizard, but Cancel stays true
    // and no record reaches the repository.
    CurrentView().RunCaption = "run";
    WizardFlow& f = OpenFlow();
    f.DoubleClickQuery(3);
    EXPECT_TRUE(f.Closed());
    EXPECT_TRUE(CurrentView().Cancel);
    EXPECT_EQ(CurrentView().CurrentViewName, "Gamma");
    EXPECT_EQ(repository->RecordCount(), 0);
}

TEST_F(WizardFlowTest, AFailingCheckShowsItsTabAndEnablesRunAgain) {
    WizardFlow& f = OpenFlow(SelectTabReport);
    // "8a" is refused as not numeric. The check brings up the tab that holds the entry, Options,
    // although Run was pressed on Report, and Run is enabled again for another try.
    f.Wizard().SetShiftDurationText("8a");
    ui::headless::Clear();
    f.ClickRun();
    EXPECT_FALSE(f.Closed());
    EXPECT_EQ(f.CurrentTab(), SelectTabOptions);
    EXPECT_TRUE(f.RunEnabled());
    EXPECT_EQ(Logged(), std::vector<std::string>{"Shift Duration must be numeric"});
}

TEST_F(WizardFlowTest, NewStartsAnUnnamedViewOnTheVariablesTab) {
    WizardFlow& f = OpenFlow();
    // New must drop this unsaved edit as well as the name, which is why the caption ends without
    // its bracketed part.
    CurrentView().ReportFooter = "edited";
    f.ClickDefaults();
    EXPECT_EQ(f.CurrentTab(), SelectTabVariables);
    EXPECT_EQ(CurrentView().CurrentViewName, "");
    EXPECT_EQ(CurrentView().ReportFooter, "");
    EXPECT_EQ(f.Caption(), "Views for: Line 1");
}

TEST_F(WizardFlowTest, CancelAndTheCloseBoxExecuteNothing) {
    auto repository = std::make_shared<jxrep::JxRepository>();
    CurrentView().DataSource = repository;
    // Each round needs its own flow, because the first way out has already closed the previous
    // one.
    for (const bool closeBox : {false, true}) {
        WizardFlow& f = OpenFlow(SelectTabFilter);
        closeBox ? f.CloseBox() : f.ClickCancel();
        EXPECT_TRUE(f.Closed());
        EXPECT_TRUE(CurrentView().Cancel);
        EXPECT_FALSE(WizardLoaded());
    }
    EXPECT_EQ(repository->RecordCount(), 0);
}

TEST_F(WizardFlowTest, EnteringSaveSelectsTheCurrentView) {
    WizardFlow& f = OpenFlow();
    // Nothing is selected until the Save tab is first shown. It then picks the current view, Beta,
    // at index 1 counted from zero.
    EXPECT_EQ(f.SavedViewIndex(), -1);
    f.ChangeTab(SelectTabSave);
    EXPECT_EQ(f.SavedViewIndex(), 1);
    EXPECT_EQ(f.SavedViews()[1], " + Beta");
    EXPECT_EQ(f.SaveName(), "Beta");
    // Reading the focus request also consumes it, so the second call returns false.
    EXPECT_TRUE(f.TakeSaveNameFocus());
    EXPECT_FALSE(f.TakeSaveNameFocus());
}

}  // namespace
}  // namespace jxselect::testing
