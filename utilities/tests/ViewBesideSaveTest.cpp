// A viewer saving a new view while the editor's save of the same application is in its commit,
// each a program of its own: the view saved is kept in the directory the commit puts in place, under
// a number of its own, beside the views the save carried.
#include <gtest/gtest.h>

#include "select/JXselect.h"
#include "select/ViewState.h"
#include "select/WizardFlow.h"
#include "utilities/tests/WritersFixture.h"

namespace jxutil::testing {
namespace {

using ViewBesideSaveTest = WritersFixture;

TEST_F(ViewBesideSaveTest, AViewSavedDuringTheEditorsCommitIsKept) {
    const std::string name = "Line1";
    CreateTagged(name, Range(1, 4));
    const std::string reached = Path("save.reached"), saving = Path("viewer.saving");
    // At the first step of its journal, past its look for programs that hold the files, the save
    // waits for the viewer to be saving.
    const AddRun save = StartSaveHeldAtItsJournal(name, reached, saving);
    ASSERT_TRUE(WaitForFile(reached)) << Said(save);
    const AddRun viewer = StartWriter("viewer", [=, this](std::string&) {
        auto select = jxselect::JXselect::Create();
        select->setFilename(Path(name));
        select->Initialize(false);
        jxselect::CurrentView().WizardStartTab = jxselect::SelectTabSave;
        jxselect::WizardFlow flow;
        flow.Open();
        flow.SetSaveName("Mine");
        files::WriteAllBytes(saving, "saving");
        flow.ClickSaveView();
        return jxselect::CurrentView().CurrentViewName == "Mine" ? 0 : 1;
    });
    EXPECT_EQ(WaitFor(save), 0) << Said(save);
    EXPECT_EQ(WaitFor(viewer), 0) << Said(viewer);

    EXPECT_EQ(Variables(name), (std::vector<std::string>{"Date", "Time", "Tag", "Width"}));
    jxaccess::JXaccess a;
    a.OpenFile(vb::Variant(Path(name)));
    a.LoadViewsDirectory();
    std::vector<std::string> listed;
    for (const jxaccess::ViewPtr& v : *a.Views()) listed.push_back(std::to_string(v->No()) + ":" + v->Name());
    EXPECT_EQ(listed, (std::vector<std::string>{"1:ALL", "2:Mine"}));
    EXPECT_TRUE(files::exists(Path(name + ".V1")));
    EXPECT_TRUE(files::exists(Path(name + ".V2")));
    EXPECT_EQ(Leftovers(), std::vector<std::string>{});
}

}  // namespace
}  // namespace jxutil::testing
