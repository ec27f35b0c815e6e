// The hub removing a popup while a popup editor saves it, each a program of its own (a forked copy
// of the test): a save held before its exchange keeps the removal waiting, and the removal then
// takes the popup as the save made it, whole; a removal under way keeps the save waiting, and the
// save then finds its popup gone, says so and writes nothing. A removal after a save killed on the
// way removes the popup whole: no later writer finds anything of it to put back.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/FileSetExchange.h"
#include "engine/FileSetExchangeJournal.h"
#include "platform/fs/File.h"
#include "setup/hub/FileRemoval.h"
#include "setup/hub/tests/PopupBesideSave.h"
#include "testing/ForkedProcess.h"

namespace {

using namespace std::chrono_literals;
using namespace hubtest;

class PopupRemovalBesideSaveTest : public PopupBesideSaveTest {
protected:
    // The hub's removal of DEFECTS with all its answers; 0 when it says done. `beforeFirstFile` runs
    // once, as the first file is about to go.
    int Remove(const std::function<void()>& beforeFirstFile = {}) const {
        if (beforeFirstFile) jxtest::BeforeFirstRenameOf("DEFECTS.", beforeFirstFile);
        const bool done = jxsetup::RemoveFileSet(jxsetup::Removal::Popup, Folder() + "DEFECTS.YPT",
                                                 jxsetup::DefaultRemovalServices(nullptr));
        files::SetFileStepHookForTesting({});
        return done ? 0 : 1;
    }
    // What the removal leaves of the popup: its settings file only, nothing under a working name.
    const std::vector<std::string> left = {"DEFECTS.INF"};
};

TEST_F(PopupRemovalBesideSaveTest, ASaveHeldBeforeItsExchangeIsRemovedWholeOnceItEnds) {
    jxtest::Forked save([&](const std::function<void()>& ready) { return SaveHeldBeforeExchange(ready); });
    ASSERT_TRUE(save.Ready());
    jxtest::Forked removal([&](const std::function<void()>&) {
        Mark("removing");
        return Remove();
    });
    ASSERT_TRUE(WaitFor("removing"));
    std::this_thread::sleep_for(200ms);  // the removal waits for the save's lock meanwhile
    Mark("exchange");
    EXPECT_EQ(save.Wait(), kSaved);
    EXPECT_EQ(removal.Wait(), 0);

    EXPECT_EQ(FilesNamed("DEFECTS"), left);
}

TEST_F(PopupRemovalBesideSaveTest, ASaveOfAPopupRemovedMeanwhileSaysSoAndWritesNothing) {
    jxtest::Forked save([&](const std::function<void()>& ready) { return SaveOnceMarked(ready); });
    ASSERT_TRUE(save.Ready());
    jxtest::Forked removal([&](const std::function<void()>&) {
        return Remove([&] {
            Mark("removing");
            WaitFor("remove");
        });
    });
    ASSERT_TRUE(WaitFor("removing"));
    Mark("save");
    std::this_thread::sleep_for(200ms);  // the save waits for the removal's lock meanwhile
    Mark("remove");
    EXPECT_EQ(removal.Wait(), 0);
    EXPECT_EQ(save.Wait(), kRefusedAsRenamed);

    EXPECT_EQ(FilesNamed("DEFECTS"), left);
}

TEST_F(PopupRemovalBesideSaveTest, ARemovalAfterASaveKilledAtEachStepRemovesThePopupWhole) {
    const std::string base = Folder() + "DEFECTS";
    int exchanges = 0;
    const int steps = ForEachKilledSave([&](int k) {
        exchanges += files::exists(jxaccess::JournalPathOf(base));
        EXPECT_EQ(Remove(), 0) << "killed at step " << k;
        EXPECT_FALSE(files::exists(jxaccess::JournalPathOf(base))) << "killed at step " << k;
        // The next writer of the name (a save taking its lock) finds nothing to finish.
        jxaccess::RecoverFileSetExchange(base);
        EXPECT_EQ(SetFilesNamed("DEFECTS"), left) << "killed at step " << k;
    });
    EXPECT_GT(steps, 10);
    EXPECT_GT(exchanges, 0);
}

}  // namespace
