/*
 * Repeats one save while the simulated disk fills one write or flush later on each pass, until a
 * pass gets through. SetUp builds an edited application under the temporary folder and snapshots
 * the editor state; Run puts the snapshot's names and flags back, queues the file name where the
 * save will ask for one, and starts the command. The test body installs the failing hook around
 * Run and then compares the messages and folders with what was there before.
 */
#include <cerrno>

#include "platform/fs/File.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "setup/appl/FileCommands.h"
#include "setup/appl/tests/SaveFixture.h"

namespace jxappl::test {
namespace {

constexpr std::string_view kDiskFullText = "The disk is full";

enum class FullDiskSave { NewApplication, Plain, LayoutChange, SaveAsElsewhere };

// The editor's save on a disk that fills at each write or flush of the save in turn (and stays
// full): the user is told the disk is full, whatever step found it, and the files are as they were.
class FullDiskTest : public SaveFixture, public ::testing::WithParamInterface<FullDiskSave> {
protected:
    void SetUp() override {
        std::filesystem::create_directories(temp / "new");
        if (GetParam() == FullDiskSave::NewApplication) {
            engine.Create_New_JXT();
            state.ApplicationFolder = folder;
            state.objJXaccess->setTitle("Edited");
            window.script = "new script";
            opened = state;
            return;
        }
        CreateLine1(kThreeRows, 2);
        files::WriteAllBytes(folder + "LINE1.YVM", "[VIEWS]\r\n   VIEW         = 1,Daily\r\n");
        files::WriteAllBytes(folder + "line1.V1", "[GENERAL]\r\nVERSION=5.0\r\nTITLE=Daily\r\n");
        files::WriteAllBytes(folder + "LINE1.jxx", "old script\r\n");
        files::WriteAllBytes(folder + "LINE1.jxn", "7");
        Open();
        window.script = "new script";
        state.objJXaccess->setTitle("Edited");
        // The move has to come before the snapshot below, so that the StructureChanged value it
        // leaves is what Run restores on each pass.
        if (GetParam() == FullDiskSave::LayoutChange) MoveVariable(3, 4);
        opened = state;
    }

    // One save through the editor's command, as the user starts it.
    bool Run() {
        // Each pass must start from the same names and flags, or a value left by one attempt would
        // change what the next one does.
        state.ApplicationFile = opened.ApplicationFile;
        state.ApplicationFolder = opened.ApplicationFolder;
        state.LoadedApplicationFile = opened.LoadedApplicationFile;
        state.StructureChanged = opened.StructureChanged;
        state.IsNewApplication = opened.IsNewApplication;
        ui::headless::Clear();
        window.forms.clear();
        if (GetParam() == FullDiskSave::NewApplication)
            ui::headless::QueueAnswer(ui::Answer::Text((temp / "new" / "LINE2").string()));
        if (GetParam() != FullDiskSave::SaveAsElsewhere) return commands.SaveApplication();
        ui::headless::QueueAnswer(ui::Answer::Text((temp / "new" / "LINE2").string()));
        return commands.SaveApplicationAs();
    }

    // Keeps only message boxes, so a logged entry of another kind, such as a file name prompt,
    // does not count as a report to the user.
    std::vector<std::string> Messages() const {
        std::vector<std::string> shown;
        for (const ui::Shown& s : ui::headless::Log())
            if (s.kind == "MsgBox") shown.push_back(s.prompt);
        return shown;
    }

    EditorState opened;
    FileCommands commands{state, engine, nullptr};
};

TEST_P(FullDiskTest, EveryFillPointSaysTheDiskIsFullAndKeepsTheFiles) {
    const auto before = FolderFiles(temp / "apps");
    int k = 0;
    for (; k < 400; ++k) {
        const int error = k % 2 ? EDQUOT : ENOSPC;
        // The counter lives in the lambda, so each pass starts again at zero. With k = 2 the first
        // two writes or flushes succeed and the third and later ones fail; other steps pass
        // without being counted.
        files::SetFileStepHookForTesting(
            [error, k, done = 0](files::FileStep step, const std::string&) mutable {
                if (step != files::FileStep::Write && step != files::FileStep::Flush) return 0;
                return done++ >= k ? error : 0;
            });
        const bool saved = Run();
        // The hook goes before the result is looked at, so it is also gone when the loop breaks.
        files::SetFileStepHookForTesting({});
        // The first success ends the search: if a save makes 7 writes and flushes, passes 0 to 6
        // fail and pass 7 succeeds.
        if (saved) break;
        const std::string at = "disk full from write or flush " + std::to_string(k);
        const std::vector<std::string> messages = Messages();
        // This has to be an ASSERT, because the next check reads messages[0].
        ASSERT_EQ(messages.size(), 1u) << at << ": " << ::testing::PrintToString(messages);
        EXPECT_TRUE(messages[0].starts_with(kDiskFullText)) << at << ": " << messages[0];
        EXPECT_TRUE(window.forms.empty()) << at << ": " << window.forms.front().Message;
        EXPECT_EQ(FolderFiles(temp / "apps"), before) << at;
        EXPECT_TRUE(DollarFiles(temp / "apps").empty()) << at;
        EXPECT_TRUE(FolderFiles(temp / "new").empty()) << at;
        // EXPECT does not stop the loop, so without this one broken fill point could be reported
        // again on hundreds of passes.
        if (HasFailure()) return;
    }
    // The lower bound shows that several fill points were really tried; the upper one shows that
    // the loop ended through a successful save and not by running out of passes.
    EXPECT_GT(k, 3);
    EXPECT_LT(k, 400);
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

INSTANTIATE_TEST_SUITE_P(FullDiskSaves, FullDiskTest,
                         ::testing::Values(FullDiskSave::NewApplication, FullDiskSave::Plain,
                                           FullDiskSave::LayoutChange, FullDiskSave::SaveAsElsewhere));

}  // namespace
}  // namespace jxappl::test
