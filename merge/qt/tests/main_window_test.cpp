/*
 * Drives the main window through its own commands: new, open, remove, drag and drop, and the
 * prefix option. Dialog answers are queued before a command runs and are used up in the order they
 * were queued. The tests then check that the Merge() model, the two trees and the enabled state of
 * menus and buttons agree. A bold source variable is free, a plain one is already used in the
 * target.
 */
#include <QAction>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>
#include <string>

#include "merge/MergeFile.h"
#include "merge/qt/MergeTrees.h"
#include "merge/qt/frmMerge.h"
#include "merge/qt/tests/WindowFixture.h"
#include "platform/qt/KeyedTree.h"

namespace jxmerge::testing {
namespace {

// WriteMerge leaves a finished merge file on disk and an empty window, so that a test can open the
// file as a user would.
class MainWindowTest : public MainWindowFixture {
protected:
    // A merge file of the three sources over a target of these lists; the model is then emptied.
    std::string WriteMerge(const std::vector<std::string>& xrefs) {
        AddThreeSources();
        WriteTarget(xrefs);
        // The file name must stand in the model before WriteMergeFile runs, and is cleared again
        // further down so that the emptied model does not point at the file.
        Merge().MergeFile = Path("target.mrg");
        // ASSERT_TRUE cannot be used here, because it returns without a value and this helper
        // returns a string.
        EXPECT_TRUE(WriteMergeFile());
        window->CreateNewApplication();
        Merge().MergeFile.clear();
        Merge().MergeFolder = temp.path().string() + "/";
        return Path("target.mrg");
    }
};

TEST_F(MainWindowTest, ANewMergeShowsDateAndTimeWithSavingAndPreviewOff) {
    const jxqt::KeyedNodes& target = window->tvTarget().Nodes();
    EXPECT_EQ(window->tvSources().Nodes().Item(qt::kRootKey).Text(), qt::kNewSourceRootText);
    EXPECT_EQ(target.Item(qt::kRootKey).Text(), "Untitled");
    EXPECT_EQ(target.Item("0V1").Text(), "V1 - Date");
    EXPECT_EQ(target.Item("0V2").Text(), "V2 - Time");
    EXPECT_EQ(window->windowTitle(), "VE Ruzuz - New Merge Application");
    EXPECT_EQ(window->RecordCountText(), "Total Record Count: 0");
    // Saving and preview have nothing to work on without sources. Toolbar buttons 3 and 4 must be
    // off together with the menu entries.
    EXPECT_FALSE(window->mnuSave().isEnabled());
    EXPECT_FALSE(window->mnuSaveData().isEnabled());
    EXPECT_FALSE(window->ToolbarButton(3).isEnabled());
    EXPECT_FALSE(window->ToolbarButton(4).isEnabled());
    EXPECT_FALSE(window->mnuPreview().isEnabled());
    EXPECT_FALSE(window->cmdRemove().isEnabled());
    EXPECT_TRUE(window->cmdAdd().isEnabled());
    // Building the empty merge must not count as a change, otherwise a following New or Open would
    // ask about saving it.
    EXPECT_FALSE(Merge().Changed);
}

TEST_F(MainWindowTest, TheControlsCarryTheirTextsAndTips) {
    // The trailing space belongs to this text, as it does to the caption of the first toolbar
    // button below.
    EXPECT_EQ(window->cmdOrderDown().toolTip(), "Move Selected Variable Down ");
    EXPECT_EQ(window->cmdOrderUp().toolTip(), "Move Selected Variable Up");
    EXPECT_EQ(window->cmdAdd().text(), "Add Application");
    EXPECT_EQ(window->cmdRemove().text(), "Remove Application");
    EXPECT_EQ(window->ToolbarButton(1).text(), "New ");
    EXPECT_EQ(window->ToolbarButton(5).toolTip(), "Help Topics");
}

TEST_F(MainWindowTest, OpenRebuildsBothTreesAndEnablesPreviewAndSaving) {
    const std::string file = WriteMerge({"1V3", "1V4,2V3", "0V0"});
    // A pending change makes Open ask first. The queue therefore holds the answer No, then the
    // file name for the open dialog.
    Merge().Changed = true;
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbNo));
    ui::headless::QueueAnswer(ui::Answer::Text(file));
    window->openMRGApp();
    ASSERT_GE(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].title, "Save changes?");
    // The merge name is the file's name without folder and extension, and the template is the file
    // of that name with extension jxt.
    EXPECT_EQ(Merge().MergeName, "target");
    EXPECT_EQ(Merge().TemplateFile, Path("target.jxt"));
    const jxqt::KeyedNodes& sources = window->tvSources().Nodes();
    const jxqt::KeyedNodes& target = window->tvTarget().Nodes();
    EXPECT_EQ(sources.Item("T2").Text(), "Line2");
    // 2V3 is used through the group 1V4,2V3, while 2V4 appears in no reference and stays bold.
    EXPECT_FALSE(sources.Item("2V3").Bold());
    EXPECT_TRUE(sources.Item("2V4").Bold());
    EXPECT_EQ(target.Item("P1V4").Children().size(), 2u);
    EXPECT_EQ(target.Item(qt::kRootKey).Text(), "Merged");
    // The list contains 0V0, so opening has to check the option for the source variable as well.
    EXPECT_TRUE(window->mnuSource().isChecked());
    EXPECT_TRUE(window->mnuPreview().isEnabled());
    EXPECT_TRUE(window->ToolbarButton(4).isEnabled());
    EXPECT_TRUE(window->mnuSave().isEnabled());
    // Filling the model and the trees from the file must leave the merge unchanged.
    EXPECT_FALSE(Merge().Changed);
    EXPECT_FALSE(window->Busy());
    EXPECT_EQ(window->RecordCountText(), "Total Record Count: 0");
    // These selections serve the screenshot.
    window->tvSources().Nodes().setSelectedItem(&window->tvSources().Nodes().Item("T2"));
    window->tvTarget().Nodes().setSelectedItem(&window->tvTarget().Nodes().Item("P1V4"));
    window->show();
    Screenshot(*window, "frmMerge.png");
}

TEST_F(MainWindowTest, ACancelledOpenKeepsTheMerge) {
    // An empty text answer stands for a cancelled dialog.
    ui::headless::QueueAnswer(ui::Answer::Text(std::nullopt));
    window->openMRGApp();
    EXPECT_EQ(window->tvTarget().Nodes().Item(qt::kRootKey).Text(), "Untitled");
    EXPECT_FALSE(window->Busy());
}

TEST_F(MainWindowTest, AnOpenThatFailsStartsANewMerge) {
    const std::string file = WriteMerge({"1V3"});
    // One of the three sources the merge file refers to is now gone, so the open fails.
    std::filesystem::remove(Path("line2.jxt"));
    ui::headless::QueueAnswer(ui::Answer::Text(file));
    window->openMRGApp();
    // The failure drops the whole merge, including the sources whose templates are still there.
    // The busy state must end on this path too.
    EXPECT_EQ(Merge().Sources.Count(), 0);
    EXPECT_EQ(window->tvTarget().Nodes().Item(qt::kRootKey).Text(), "Untitled");
    EXPECT_EQ(window->tvSources().Nodes().Item(qt::kRootKey).Children().size(), 0u);
    EXPECT_FALSE(window->mnuSave().isEnabled());
    EXPECT_FALSE(window->Busy());
}

TEST_F(MainWindowTest, RemovingAReferenceFreesItsSourceVariable) {
    const std::string file = WriteMerge({"1V3", "1V4,2V3"});
    ui::headless::QueueAnswer(ui::Answer::Text(file));
    window->openMRGApp();
    // The second argument is the key of the group that holds the reference; a single variable has
    // no group and is removed with an empty one, as further down.
    window->Remove_Field("2V3", "P1V4");
    EXPECT_TRUE(window->tvSources().Nodes().Item("2V3").Bold());
    EXPECT_FALSE(window->tvSources().Nodes().Item("1V4").Bold());
    EXPECT_EQ(Merge().TargetFields(4)->XRef(), "1V4");
    window->Remove_Field("1V3", "");
    EXPECT_EQ(Merge().TargetCount, 3);
    EXPECT_EQ(Merge().TargetFields(3)->XRef(), "1V4");
    EXPECT_TRUE(window->tvSources().Nodes().Item("1V3").Bold());
    // The group had shrunk to one reference, so its key is 1V4 without the P. Removing variable 3
    // then moved it from 4 to 3, while its name stayed Var4.
    EXPECT_EQ(window->tvTarget().Nodes().Item("1V4").Text(), "V3 - Var4");
}

TEST_F(MainWindowTest, DraggingAFreeVariableOntoTheTargetAddsIt) {
    const std::string file = WriteMerge({"1V3"});
    ui::headless::QueueAnswer(ui::Answer::Text(file));
    window->openMRGApp();
    // Cleared so that the check after the first drop shows that the drop itself set it.
    Merge().Changed = false;
    jxqt::KeyedNodes& sources = window->tvSources().Nodes();
    jxqt::KeyedNodes& target = window->tvTarget().Nodes();
    struct Press {
        std::string key;
        Qt::MouseButton button;
        bool drags;
    };
    // 1V3 is in use, T1 contains that used variable, and a right press starts no drag. Only the
    // left press on the free 2V5 passes.
    for (const Press& p : {Press{"1V3", Qt::LeftButton, false}, Press{"T1", Qt::LeftButton, false},
                           Press{"2V5", Qt::RightButton, false}, Press{"2V5", Qt::LeftButton, true}}) {
        window->SourceNodePressed(&sources.Item(p.key), p.button);
        // The drag data is owned by the caller. It exists for refused presses too, and the text
        // "t" is what marks a permitted drag.
        std::unique_ptr<QMimeData> data(window->tvSources().DragData());
        EXPECT_EQ(data->text() == "t", p.drags) << p.key;
    }
    // -1 means no variable is under the drag, so the drop appends a new variable, here number 4,
    // instead of merging.
    EXPECT_EQ(Merge().CurrentTarget, -1);
    window->DropOnTarget();
    EXPECT_EQ(Merge().TargetFields(4)->XRef(), "2V5");
    EXPECT_EQ(target.SelectedItem(), &target.Item("2V5"));
    EXPECT_FALSE(sources.Item("2V5").Bold());
    EXPECT_TRUE(window->mnuSave().isEnabled());
    EXPECT_TRUE(Merge().Changed);

    window->SourceNodePressed(&sources.Item("3V3"), Qt::LeftButton);
    window->DragOverTarget(&target.Item("1V3"));
    // Date refuses the drop. The last variable that accepted it stays the target, which is why the
    // drop below still lands on 1V3.
    window->DragOverTarget(&target.Item("0V1"));
    EXPECT_EQ(target.DropHighlight(), &target.Item("1V3")) << "the highlight stays on the accepted node";
    window->DropOnTarget();
    EXPECT_EQ(Merge().TargetFields(3)->XRef(), "1V3,3V3");
    EXPECT_EQ(target.Item("P1V3").Children().size(), 2u);
    EXPECT_EQ(target.SelectedItem(), &target.Item("3V3"));
    EXPECT_EQ(target.DropHighlight(), nullptr);
    target.Item("P1V3").setExpanded(true);
    window->show();
    Screenshot(*window, "frmMerge-merged.png");
}

TEST_F(MainWindowTest, DroppingAWholeSourceAddsItsVariablesAndMakesAllPlain) {
    const std::string file = WriteMerge({"1V3"});
    ui::headless::QueueAnswer(ui::Answer::Text(file));
    window->openMRGApp();
    jxqt::KeyedNodes& sources = window->tvSources().Nodes();
    window->SourceNodePressed(&sources.Item("T3"), Qt::LeftButton);
    window->DragOverTarget(&window->tvTarget().Nodes().Item("1V3"));
    // A whole source cannot merge into one variable, so 1V3 is not highlighted and the drop
    // appends instead.
    EXPECT_EQ(window->tvTarget().Nodes().DropHighlight(), nullptr);
    window->DropOnTarget();
    // Date, Time, 1V3 and the one variable taken from source 3 make 4.
    EXPECT_EQ(Merge().TargetCount, 4);
    EXPECT_EQ(Merge().TargetFields(4)->XRef(), "3V3");
    for (const auto& child : sources.Item("T3").Children()) EXPECT_FALSE(child->Bold()) << child->Key();
}

TEST_F(MainWindowTest, AutoPrefixFollowsItsCheck) {
    // Triggering a checkable action flips its check, so a known starting state is needed: the
    // first trigger switches on, the second off.
    window->mnuAutoPRefix().setChecked(false);
    window->mnuAutoPRefix().trigger();
    EXPECT_TRUE(Merge().AutoPrefix);
    window->mnuAutoPRefix().trigger();
    EXPECT_FALSE(Merge().AutoPrefix);
}

}  // namespace
}  // namespace jxmerge::testing
