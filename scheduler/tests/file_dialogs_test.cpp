// The scheduler's open and save dialogs as their callers see them: folder and names, a cancel, the
// remembered filter and name, and what the dialog is asked to do.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Ui.h"
#include "scheduler/FileDialogs.h"

namespace {

// Three pairs of description and pattern. The tests choose them by number from 1, so 3 is "*.*".
constexpr const char* kFilter = "Log File (*.log)|*.log|Text Files (*.txt)|*.txt|All Files (*.*)|*.*";

// A test answers dialogs in one of two ways: by queueing answers for the headless dialogs, whose
// log it can read, or by calling Record, which puts its own functions in their place and keeps the
// full requests.
class FileDialogs : public ::testing::Test {
protected:
    // The headless log and answers are shared by the whole process, so what an earlier test left
    // there is cleared first.
    void SetUp() override {
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
    }
    // The installed functions point to this fixture and must not outlive it.
    void TearDown() override { ui::RemoveHooks(); }
    // Installs dialogs that record each request and answer from `answers` (nullopt: cancelled).
    void Record() {
        ui::Hooks hooks;
        hooks.saveFile = [this](const ui::FileDialogRequest& r) -> std::optional<std::string> {
            requests.push_back(r);
            // The filter is reported before the answer is given, so even a cancelled dialog hands
            // one back. ChosenFilterComesFirstInTheNextDialog relies on this.
            if (r.chosenFilter) *r.chosenFilter = chooseFilter;
            return answer;
        };
        hooks.openFiles = [this](const ui::FileDialogRequest& r) -> std::optional<std::vector<std::string>> {
            requests.push_back(r);
            if (r.chosenFilter) *r.chosenFilter = chooseFilter;
            if (!answer) return std::nullopt;
            return std::vector<std::string>{*answer};
        };
        ui::InstallHooks(hooks);
    }
    std::vector<ui::FileDialogRequest> requests;
    // Read at the time of each dialog, so a test can change it between two calls. Empty means
    // cancelled, which is also how it starts.
    std::optional<std::string> answer;
    int chooseFilter = 1;
};

// The chosen path is split after its last backslash: "C:\logs\sched.log" gives the folder
// "C:\logs\" and the name "sched.log".
TEST_F(FileDialogs, SaveGivesFolderAndName) {
    ui::headless::QueueAnswer(ui::Answer::Text("C:\\logs\\sched.log"));
    const sched::FileDialogResult chosen =
        sched::ShowSave(0, "C:\\logs\\old.log", "Pick", "C:\\prog", kFilter, "", true);
    EXPECT_FALSE(chosen.Cancelled);
    EXPECT_EQ(chosen.Path, "C:\\logs\\");
    EXPECT_EQ(chosen.Count, 1);
    EXPECT_EQ(chosen.File(1), "sched.log");
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].kind, "SaveFile");
    EXPECT_EQ(ui::headless::Log()[0].prompt, "C:\\logs\\old.log");
    EXPECT_EQ(ui::headless::Log()[0].folder, "C:\\prog");

    // The one queued answer is used up, so this dialog counts as cancelled and must give an empty
    // result.
    const sched::FileDialogResult cancelled = sched::ShowSave(0, "", "Pick", "C:\\prog", kFilter, "", true);
    EXPECT_TRUE(cancelled.Cancelled);
    EXPECT_EQ(cancelled.Count, 0);
    EXPECT_EQ(cancelled.Path, "");
    EXPECT_TRUE(cancelled.FileNames.empty());
}

// The folder ends with a backslash when one file is chosen but not when there are several.
// FirstChosenPath has to give "C:\data\a.txt" from both forms.
TEST_F(FileDialogs, OpenGivesSeveralNamesOfOneFolder) {
    struct Case {
        std::vector<std::string> paths;
        std::string path;
        std::string joined;
    };
    const Case cases[] = {
        {{"C:\\data\\a.txt"}, "C:\\data\\", "C:\\data\\a.txt"},
        {{"C:\\data\\a.txt", "C:\\data\\b.txt"}, "C:\\data", "C:\\data\\a.txt"},
    };
    for (const Case& c : cases) {
        ui::headless::QueueAnswer(ui::Answer::Files(c.paths));
        const sched::FileDialogResult chosen = sched::ShowOpen(0, "Pick", "C:\\prog", kFilter, "", true);
        EXPECT_EQ(chosen.Count, static_cast<int32_t>(c.paths.size()));
        EXPECT_EQ(chosen.Path, c.path);
        EXPECT_EQ(chosen.File(1), "a.txt");
        EXPECT_EQ(sched::FirstChosenPath(chosen), c.joined);
    }
    // The next open dialog starts with the name chosen last.
    sched::ShowOpen(0, "Pick", "C:\\prog", kFilter, "", true);
    // The last case chose a.txt and b.txt, and it is the first of them that is offered again.
    EXPECT_EQ(ui::headless::Log().back().prompt, "C:\\data\\a.txt");
}

// Open and save share one remembered filter, and it outlives the single call. It is first set to 3
// through a headless save, before Record takes over, and then read in the request of an open
// dialog.
TEST_F(FileDialogs, ChosenFilterComesFirstInTheNextDialog) {
    ui::Answer headless = ui::Answer::Text("/srv/b.txt");
    headless.filterIndex = 3;
    ui::headless::QueueAnswer(headless);
    sched::ShowSave(0, "b", "T", "/srv", kFilter, "", true);
    Record();
    answer.reset();
    sched::ShowOpen(0, "T", "/srv", kFilter, "", true);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].filterIndex, 3);
    requests.clear();
    answer = "/srv/a.txt";
    chooseFilter = 1;
    sched::ShowSave(0, "a", "T", "/srv", kFilter, "", true);
    chooseFilter = 2;
    sched::ShowSave(0, "a", "T", "/srv", kFilter, "", true);
    answer.reset();
    // Filter 3 is handed back by a dialog that is cancelled. The four requests start with 3, 1, 2
    // and 2, so this 3 was not remembered.
    chooseFilter = 3;
    sched::ShowOpen(0, "T", "/srv", kFilter, "", true);
    sched::ShowOpen(0, "T", "/srv", kFilter, "", true);
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[1].filterIndex, 1);
    // A cancelled dialog keeps the filter chosen before it.
    EXPECT_EQ(requests[2].filterIndex, 2);
    EXPECT_EQ(requests[3].filterIndex, 2);
}

// The two calls differ in owner, default extension and the last argument, which alone decides
// `centreOnOwner` in the request. A save may name a file that does not exist yet, hence
// `mustExist` is false.
TEST_F(FileDialogs, SaveAsksBeforeReplacingAndIsCentredAsAsked) {
    Record();
    answer = "/srv/a.log";
    sched::ShowSave(42, "a.log", "T", "/srv", kFilter, "log", true);
    sched::ShowSave(0, "a.log", "T", "/srv", kFilter, "", false);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests[0].overwritePrompt);
    EXPECT_FALSE(requests[0].mustExist);
    EXPECT_EQ(requests[0].owner, 42u);
    EXPECT_TRUE(requests[0].centreOnOwner);
    EXPECT_EQ(requests[0].defaultExt, "log");
    EXPECT_EQ(requests[0].filter, kFilter);
    EXPECT_FALSE(requests[1].centreOnOwner);
}

}  // namespace
