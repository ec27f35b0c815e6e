/*
 * Works the dialog that lists an application's views as a user would: Fill puts "NONE" and the
 * views into the list, an entry is made current, and OK or Cancel ends it. The outcome is read
 * from the shared Merge().SelectedView, from the dialog's result and from the log of the headless
 * ui.
 */
#include <QPushButton>
#include <QTreeWidget>

#include "merge/qt/frmViews.h"
#include "merge/qt/tests/WindowFixture.h"

namespace jxmerge::testing {
namespace {

class ViewsTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        App();
        // Made without views, so a test that creates none finds only "NONE" in the list.
        line1 = CreateApplication("line1", "Line One", {{"Temp", "N"}}, {});
    }
    QStringList Items(qt::frmViews& views) {
        QStringList items;
        for (int i = 0; i < views.lstViews().topLevelItemCount(); ++i)
            items << views.lstViews().topLevelItem(i)->text(0);
        return items;
    }
    std::string line1;
};

TEST_F(ViewsTest, NoneComesFirstAndAViewReturnsUpperCased) {
    CreateView(line1, "Shift Report", {1, 2, 3});
    // Constructing the dialog clears an earlier choice, so cancelling cannot hand on a stale one.
    Merge().SelectedView = "stale";
    qt::frmViews views;
    EXPECT_EQ(Merge().SelectedView, "");
    views.Fill(line1);
    EXPECT_EQ(views.windowTitle().toStdString(), line1);
    EXPECT_EQ(Items(views), (QStringList{"NONE", "Shift Report"}));
    views.show();
    views.lstViews().setCurrentItem(views.lstViews().topLevelItem(1));
    Screenshot(views, "frmViews.png");
    views.cmdOkView_Click();
    EXPECT_EQ(Merge().SelectedView, "SHIFT REPORT");
    EXPECT_EQ(views.result(), QDialog::Accepted);
}

TEST_F(ViewsTest, OkWithoutASelectionAsksForOneAndStaysOpen) {
    qt::frmViews views;
    views.Fill(line1);
    EXPECT_EQ(Items(views), QStringList{"NONE"});
    views.show();
    // In Qt, clearing the selection keeps the current item, so that is reset separately.
    views.lstViews().clearSelection();
    views.lstViews().setCurrentItem(nullptr);
    views.cmdOkView_Click();
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].prompt, "You must make a selection");
    EXPECT_TRUE(views.isVisible());
    EXPECT_EQ(Merge().SelectedView, "");
}

TEST_F(ViewsTest, CancelLeavesNoChoice) {
    qt::frmViews views;
    views.Fill(line1);
    views.show();
    // An entry is current when Cancel is pressed, so the empty result does not come from a missing
    // selection.
    views.lstViews().setCurrentItem(views.lstViews().topLevelItem(0));
    views.findChild<QPushButton*>("cmdCancelView")->click();
    EXPECT_EQ(Merge().SelectedView, "");
    EXPECT_EQ(views.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace jxmerge::testing

namespace jxmerge::testing {
namespace {

TEST_F(ViewsTest, ShowsItsTextsWhole) {
    CreateView(line1, "Shift Report", {1, 2, 3});
    qt::frmViews views;
    views.Fill(line1);
    jxtesting::ExpectLegible(views, "merge_views");
}

}  // namespace
}  // namespace jxmerge::testing
