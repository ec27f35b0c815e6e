/*
 * Checks the save commands, and the questions asked before a merge is overwritten, closed or
 * replaced by a new one. SetUp gives the window one source and one added variable. The tests queue
 * the user's answers, run a command and compare Asked() with the expected order of dialogs. A
 * refused name or a No brings the save dialog up again, so those tests end with an empty answer
 * that cancels it.
 */
#include <QAction>
#include <filesystem>
#include <string>
#include <vector>

#include "merge/qt/TargetOperations.h"
#include "merge/qt/frmMerge.h"
#include "merge/qt/tests/WindowFixture.h"
#include "platform/qt/KeyedTree.h"
#include "platform/qt/QtDialogs.h"
#include "testing/MemberFiles.h"

namespace jxmerge::testing {
namespace {

// The merge starts out changed and has never been saved: MergeFile is empty until a save dialog
// succeeds.
class SaveTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        const std::string line1 =
            CreateApplication("line1", "Line One", {{"Temp", "N"}}, {{"2005-01-02", "08:00:00", {5.0}}});
        ui::headless::QueueAnswer(ui::Answer::Text(line1));
        ASSERT_TRUE(window->AddTemplate(line1, ""));
        // Add_Field may change the target key, so it needs a variable even when there is no
        // target.
        std::string none;
        qt::Add_Field(window->tvSources().Nodes(), window->tvTarget().Nodes(), "1V3", none);
        Merge().Changed = true;
        Merge().MergeFolder = temp.path().string() + "/";
        // Clearing comes last, so that dialogs shown during the set-up do not appear in Asked().
        ui::headless::Clear();
    }

    // Message boxes are told apart by their title; other dialogs are listed by kind alone.
    std::vector<std::string> Asked() const {
        std::vector<std::string> asked;
        for (const ui::Shown& shown : ui::headless::Log())
            asked.push_back(shown.kind + (shown.kind == "MsgBox" ? " " + shown.title : ""));
        return asked;
    }
};

TEST_F(SaveTest, SaveWritesTheTemplateAndTheMergeFileAndWithDataTheDataToo) {
    struct Case {
        bool withData;
        std::string name;
    };
    for (const Case& c : {Case{false, "only"}, Case{true, "full"}}) {
        // The save in the previous pass cleared the flag.
        Merge().Changed = true;
        ui::headless::QueueAnswer(ui::Answer::Text(Path(c.name + ".mrg")));
        EXPECT_TRUE(c.withData ? window->SaveMergeAndData() : window->SaveTemplateOnly());
        EXPECT_TRUE(std::filesystem::exists(Path(c.name + ".mrg"))) << c.name;
        EXPECT_TRUE(std::filesystem::exists(Path(c.name + ".jxt")) ||
                    std::filesystem::exists(Path(c.name + ".JXT")));
        EXPECT_FALSE(Merge().Changed);
        EXPECT_EQ(Merge().MergeFile, Path(c.name + ".mrg"));
        EXPECT_EQ(Merge().MergeName, c.name);
    }
    // Saving the template alone also leaves a data file, but without the record, so comparing
    // sizes shows whether the data was written.
    EXPECT_GT(std::filesystem::file_size(Path("full.jxd")), std::filesystem::file_size(Path("only.jxd")));
}

TEST_F(SaveTest, SavingOverAnApplicationThatIsNoMergeAsksAndNoShowsTheDialogAgain) {
    // The template is found whichever case its extension has.
    for (const char* extension : {".jxt", ".JXT"}) {
        CreateApplication("other", "Other", {}, {});
        std::filesystem::rename(Path("other.jxt"), Path(std::string("other") + extension));
        ui::headless::Clear();
        ui::headless::QueueAnswer(ui::Answer::Text(Path("other.mrg")));
        // No rejects the overwrite and brings the dialog back. The empty answer after it cancels,
        // so SaveDialog returns false and the merge keeps its empty file name.
        ui::headless::QueueAnswer(ui::Answer::Button(ui::vbNo));
        ui::headless::QueueAnswer(ui::Answer::Text(std::nullopt));
        EXPECT_FALSE(window->SaveDialog());
        EXPECT_EQ(Asked(), (std::vector<std::string>{"SaveFile", "MsgBox Non Merge File Exists", "SaveFile"}))
            << extension;
        EXPECT_TRUE(Merge().MergeFile.empty());
        // Removed so that the second pass finds nothing but the file with the upper-case
        // extension.
        std::filesystem::remove(Path(std::string("other") + extension));
    }
}

// A name that reaches the merge's own source, in any letter case or through a linked folder, is
// refused before any question: the message names both, the dialog comes again and nothing is written.
TEST_F(SaveTest, SavingOntoItsOwnSourceIsRefusedAndTheDialogComesAgain) {
    std::filesystem::create_directory_symlink(temp.path(), temp / "linked");
    // Taken after the link is made, so that the link itself does not count as a change.
    const auto before = jxtest::FilesBelow(temp.path());
    for (const std::string name : {"line1.mrg", "LINE1.mrg", "linked/line1.mrg"}) {
        SCOPED_TRACE(name);
        ui::headless::Clear();
        ui::headless::QueueAnswer(ui::Answer::Text(Path(name)));
        // The name and the cancel are the only answers queued, because the message in between
        // offers no choice.
        ui::headless::QueueAnswer(ui::Answer::Text(std::nullopt));
        EXPECT_FALSE(window->SaveMergeAndData());
        EXPECT_EQ(Asked(), (std::vector<std::string>{"SaveFile", "MsgBox VE Ruzuz", "SaveFile"}));
        // Entry 0 of the log is the save dialog, entry 1 the message box.
        const std::string shown = ui::headless::Log()[1].prompt;
        EXPECT_NE(shown.find(" is its own source " + Path("line1.jxt") + ": nothing is written"),
                  std::string::npos)
            << shown;
        EXPECT_TRUE(Merge().MergeFile.empty());
        EXPECT_EQ(jxtest::ChangedFiles(before, jxtest::FilesBelow(temp.path())), std::vector<std::string>{});
    }
    // The log still holds the last pass, since it is cleared at the start of a pass. Its message
    // is shown in a real box for the screenshot.
    const auto box =
        jxqt::MakeMessageBox(ui::headless::Log()[1].prompt, ui::vbOKOnly | ui::vbExclamation, "VE Ruzuz");
    box->show();
    Screenshot(*box, "merge_save_onto_own_source.png");
}

TEST_F(SaveTest, SavingOverAMergeAsksWhetherToOverwriteAndYesGoesOn) {
    ui::headless::QueueAnswer(ui::Answer::Text(Path("merged.mrg")));
    // This first save creates the merge that the second one meets. The log is cleared afterwards
    // so that only the second dialog and its question are compared.
    ASSERT_TRUE(window->SaveTemplateOnly());
    ui::headless::Clear();
    ui::headless::QueueAnswer(ui::Answer::Text(Path("merged.mrg")));
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
    EXPECT_TRUE(window->SaveDialog());
    EXPECT_EQ(Asked(), (std::vector<std::string>{"SaveFile", "MsgBox File Exists"}));
    EXPECT_EQ(Merge().TemplateFile, Path("merged.jxt"));
}

// The refusal comes as a plain message with OK, not as a question whether to overwrite, and the
// save dialog then returns.
TEST_F(SaveTest, AnApplicationWhoseTemplateRightIsRefusedIsNotReplaced) {
    jxaccess::JXaccess a;
    a.setTitle("Guarded");
    a.setSecLevel("T");
    a.Fields()->Add("Date", "T", 8);
    a.Fields()->Add("Time", "T", 8);
    // Title, level and fields are set before OpenFile creates the application with them.
    a.setOpenMode(jxaccess::FileCreate);
    a.OpenFile(vb::Variant(Path("guarded")));
    a.CloseFile();
    // Gives the template the upper-case extension whichever way it was created, so the check must
    // find it under that spelling too.
    if (std::filesystem::exists(Path("guarded.jxt")))
        std::filesystem::rename(Path("guarded.jxt"), Path("guarded.JXT"));
    ui::headless::QueueAnswer(ui::Answer::Text(Path("guarded.mrg")));
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbOK));
    ui::headless::QueueAnswer(ui::Answer::Text(std::nullopt));
    EXPECT_FALSE(window->SaveDialog());
    EXPECT_EQ(Asked(), (std::vector<std::string>{"SaveFile", "MsgBox VE Ruzuz", "SaveFile"}));
    EXPECT_EQ(ui::headless::Log()[1].prompt, "You may not replace the " + Path("guarded") + " application.");
}

TEST_F(SaveTest, ClosingWithChangesKeepsTheWindowOnCancelOrACancelledSave) {
    struct Case {
        std::vector<ui::Answer> answers;
        std::vector<std::string> asked;
    };
    // Cancel on the question stops the close at once. Yes leads to the save dialog, and cancelling
    // that stops the close as well. Neither may lose the source.
    const std::vector<Case> cases = {
        {{ui::Answer::Button(ui::vbCancel)}, {"MsgBox Save changes?"}},
        {{ui::Answer::Button(ui::vbYes), ui::Answer::Text(std::nullopt)},
         {"MsgBox Save changes?", "SaveFile"}},
    };
    window->show();
    // Both cases can use the same window because a refused close leaves it open and the merge
    // still changed.
    for (const Case& c : cases) {
        ui::headless::Clear();
        for (const ui::Answer& a : c.answers) ui::headless::QueueAnswer(a);
        EXPECT_FALSE(window->close());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(Asked(), c.asked);
        EXPECT_EQ(Merge().Sources.Count(), 1);
    }
}

TEST_F(SaveTest, NewAsksAboutChangesAndNoStartsAfresh) {
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbNo));
    window->CreateNewApplication();
    // One question and no save dialog: No discards the changes without asking for a file name.
    EXPECT_EQ(Asked(), std::vector<std::string>{"MsgBox Save changes?"});
    EXPECT_EQ(Merge().Sources.Count(), 0);
    EXPECT_FALSE(Merge().Changed);
    EXPECT_FALSE(window->mnuSave().isEnabled());
}

}  // namespace
}  // namespace jxmerge::testing
