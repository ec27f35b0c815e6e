// The hub renaming a popup while a popup editor saves it, each a program of its own (a forked copy
// of the test): a save held before its exchange keeps the rename waiting, and the popup moves to its
// new name with the answers saved; a rename under way keeps the save waiting, and the save then
// finds its popup gone from its name, says so and writes nothing. A rename after a save killed on
// the way moves the popup whole, as it was or as the save made it.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/fs/File.h"
#include "setup/hub/FileRename.h"
#include "setup/hub/tests/PopupBesideSave.h"
#include "testing/ForkedProcess.h"

namespace {

using namespace std::chrono_literals;
using namespace hubtest;

class PopupRenameBesideSaveTest : public PopupBesideSaveTest {
protected:
    // The hub's rename of DEFECTS to NEWNAME; 0 when it says done. `beforeFirstMove` runs once, as
    // the first file is about to move.
    int Rename(const std::function<void()>& beforeFirstMove = {}) const {
        if (beforeFirstMove) jxtest::BeforeFirstRenameOf("DEFECTS.", beforeFirstMove);
        const bool done = jxsetup::ConfirmRename(Folder(), "DEFECTS.YPT", "NEWNAME",
                                                 jxsetup::DefaultRenameServices(nullptr));
        files::SetFileStepHookForTesting({});
        return done ? 0 : 1;
    }
};

TEST_F(PopupRenameBesideSaveTest, ASaveHeldBeforeItsExchangeIsMovedWholeToTheNewName) {
    jxtest::Forked save([&](const std::function<void()>& ready) { return SaveHeldBeforeExchange(ready); });
    ASSERT_TRUE(save.Ready());
    jxtest::Forked rename([&](const std::function<void()>&) {
        Mark("renaming");
        return Rename();
    });
    ASSERT_TRUE(WaitFor("renaming"));
    std::this_thread::sleep_for(200ms);  // the rename waits for the save's lock meanwhile
    Mark("exchange");
    EXPECT_EQ(save.Wait(), kSaved);
    EXPECT_EQ(rename.Wait(), 0);

    EXPECT_EQ(FilesNamed("DEFECTS"), std::vector<std::string>{});
    EXPECT_EQ(FilesNamed("NEWNAME"),
              (std::vector<std::string>{"NEWNAME.INF", "NEWNAME.YPD", "NEWNAME.YPI", "NEWNAME.YPT"}));
    EXPECT_EQ(Answer("NEWNAME"), "New");
}

TEST_F(PopupRenameBesideSaveTest, ASaveOfAPopupRenamedMeanwhileSaysSoAndWritesNothing) {
    jxtest::Forked save([&](const std::function<void()>& ready) { return SaveOnceMarked(ready); });
    ASSERT_TRUE(save.Ready());
    jxtest::Forked rename([&](const std::function<void()>&) {
        return Rename([&] {
            Mark("moving");
            WaitFor("move");
        });
    });
    ASSERT_TRUE(WaitFor("moving"));
    Mark("save");
    std::this_thread::sleep_for(200ms);  // the save waits for the rename's locks meanwhile
    Mark("move");
    EXPECT_EQ(rename.Wait(), 0);
    EXPECT_EQ(save.Wait(), kRefusedAsRenamed);

    EXPECT_EQ(FilesNamed("DEFECTS"), std::vector<std::string>{});
    EXPECT_EQ(FilesNamed("NEWNAME"),
              (std::vector<std::string>{"NEWNAME.INF", "NEWNAME.YPD", "NEWNAME.YPI", "NEWNAME.YPT"}));
    EXPECT_EQ(Answer("NEWNAME"), "Old");
}

TEST_F(PopupRenameBesideSaveTest, ARenameAfterASaveKilledAtEachStepMovesThePopupWhole) {
    const std::vector<std::string> whole = {"NEWNAME.INF", "NEWNAME.YPD", "NEWNAME.YPI", "NEWNAME.YPT"};
    int old = 0, made = 0;
    const int steps = ForEachKilledSave([&](int k) {
        EXPECT_EQ(Rename(), 0) << "killed at step " << k;
        EXPECT_EQ(SetFilesNamed("DEFECTS"), std::vector<std::string>{}) << "killed at step " << k;
        std::vector<std::string> moved;
        for (const std::string& name : FilesNamed("NEWNAME")) moved.push_back(name);
        EXPECT_EQ(moved, whole) << "killed at step " << k;
        const std::string answer = Answer("NEWNAME");
        EXPECT_TRUE(answer == "Old" || answer == "New") << "killed at step " << k << ": " << answer;
        old += answer == "Old";
        made += answer == "New";
    });
    EXPECT_GT(steps, 10);
    EXPECT_GT(old, 0);
    EXPECT_GT(made, 0);
}

// The rename itself killed at each of its steps: the next load of either name finishes or undoes it,
// and the popup is whole under one name with its answer, nothing of it under the other.
TEST_F(PopupRenameBesideSaveTest, ARenameKilledAtEachStepIsWholeUnderOneNameAtTheNextLoad) {
    const std::vector<std::string> defects = {"DEFECTS.INF", "DEFECTS.YPD", "DEFECTS.YPI", "DEFECTS.YPT"};
    const std::vector<std::string> renamed = {"NEWNAME.INF", "NEWNAME.YPD", "NEWNAME.YPI", "NEWNAME.YPT"};
    const std::string start = temp.path().string() + ".start";
    std::filesystem::copy(temp.path(), start, std::filesystem::copy_options::recursive);
    int killed = 0;
    for (const char* loaded : {"DEFECTS", "NEWNAME"}) {
        const int steps = jxtest::ForEachStep(
            jxtest::StepFault::Kill, 0, [&] { return Rename(); },
            [&](int k, const jxtest::ChildEnd& end) {
                const std::string what = "killed at step " + std::to_string(k) + ", " + loaded + " loaded";
                killed += end.killed;
                try {
                    Answer(loaded);
                } catch (const vb::Error&) {
                    // Not under this name: what matters is what the load mended.
                }
                const bool moved = SetFilesNamed("DEFECTS").empty();
                EXPECT_EQ(SetFilesNamed("DEFECTS"), moved ? std::vector<std::string>{} : defects) << what;
                EXPECT_EQ(SetFilesNamed("NEWNAME"), moved ? renamed : std::vector<std::string>{}) << what;
                EXPECT_EQ(Answer(moved ? "NEWNAME" : "DEFECTS"), "Old") << what;
                if (!end.killed) {
                    EXPECT_TRUE(moved) << what;
                }
                std::filesystem::remove_all(temp.path());
                std::filesystem::copy(start, temp.path(), std::filesystem::copy_options::recursive);
            });
        EXPECT_GT(steps, 8);
    }
    std::filesystem::remove_all(start);
    EXPECT_GT(killed, 16);
}

}  // namespace
