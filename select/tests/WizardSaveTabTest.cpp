// The Save tab: names, numbers, the order of writes, deleting, the default mark and the order.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "platform/fs/File.h"
#include "select/tests/WizardFlowFixture.h"

namespace jxselect::testing {
namespace {

class WizardSaveTabTest : public WizardFlowFixture {
protected:
    void SetUp() override {
        WizardFlowFixture::SetUp();
        OpenFlow(SelectTabSave);
        ui::headless::Clear();
    }
    // Both the write fault and the folder permissions are undone here, so a test that stops early
    // does not leave them behind. This comes first because the base fixture's cleanup needs a
    // folder it can change.
    void TearDown() override {
        files::SetWriteFaultForTesting(0);
        std::filesystem::permissions(temp.path(), std::filesystem::perms::owner_all);
        WizardFlowFixture::TearDown();
    }
    void Save(const std::string& name) {
        flow->SetSaveName(name);
        flow->ClickSaveView();
    }
    // The answer has to be queued before the click that asks the question, since the click returns
    // only after the answer.
    void AnswerNext(int button) { ui::headless::QueueAnswer(ui::Answer::Button(button)); }
    bool ViewFile(int number) const {
        return std::filesystem::exists(temp / ("line1.V" + std::to_string(number)));
    }
    // Stands for a folder that cannot be written: permissions alone do not stop root.
    void MakeFolderReadOnly() {
        std::filesystem::permissions(temp.path(),
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        files::SetWriteFaultForTesting(EACCES);
    }
};

TEST_F(WizardSaveTabTest, ANewViewTakesTheNextNumberAgainAfterADelete) {
    // The highest number in use is 5, so the new view gets 6 and goes to the end of the list at
    // index 3. It becomes the current view, while the caption keeps showing Beta.
    Save("My View (2)");
    EXPECT_EQ(Entries().back(), "    My View (2)");
    EXPECT_NE(Directory().find("VIEW         = 6,My View (2)"), std::string::npos);
    EXPECT_TRUE(ViewFile(6));
    EXPECT_EQ(CurrentView().CurrentViewName, "My View (2)");
    EXPECT_EQ(flow->SavedViewIndex(), 3);
    EXPECT_EQ(flow->Caption(), "Views for: Line 1 [Beta]");

    AnswerNext(ui::vbYes);
    flow->ClickDeleteView();
    EXPECT_FALSE(ViewFile(6));
    EXPECT_EQ(Directory().find("My View (2)"), std::string::npos);
    // The deleted entry was the last, so the selection moves to the new last one, index 2, and the
    // name box follows it.
    EXPECT_EQ(flow->SavedViewIndex(), 2);
    EXPECT_EQ(flow->SaveName(), "Gamma");

    Save("Delta");
    // With 6 deleted the highest number is 5 again, so the next new view takes 6 once more.
    EXPECT_NE(Directory().find("VIEW         = 6,Delta"), std::string::npos);
    EXPECT_TRUE(ViewFile(6));
}

TEST_F(WizardSaveTabTest, TheEntriesCheckComesFirst) {
    const std::string before = Directory();
    // The wrong entry is on another tab. It must be reported, and its tab shown, before anything
    // is written for the new name.
    flow->Wizard().SetShiftDurationText("x");
    ui::headless::Clear();
    Save("Delta");
    EXPECT_EQ(Logged(), std::vector<std::string>{"Shift Duration must be numeric"});
    EXPECT_EQ(flow->CurrentTab(), SelectTabOptions);
    EXPECT_EQ(Directory(), before);
    EXPECT_EQ(Entries().size(), 3u);
}

TEST_F(WizardSaveTabTest, SelectingAnEntryPutsItsNameInTheBox) {
    flow->SelectSavedView(2);
    EXPECT_EQ(flow->SaveName(), "Gamma");
    flow->SetSaveName("typed");
    // Selecting -1 clears the selection but leaves the typed name in the box. A name alone is not
    // a selection, so setting the default is refused.
    flow->SelectSavedView(-1);
    EXPECT_EQ(flow->SaveName(), "typed");
    ui::headless::Clear();
    flow->ClickSetDefault();
    EXPECT_EQ(Logged(), std::vector<std::string>{"Please Select a View first"});
    EXPECT_EQ(ui::headless::Log()[0].title, "Set Default View");
}

TEST_F(WizardSaveTabTest, RefusedNamesWriteNothing) {
    struct Case {
        const char* name;
        const char* message;
    };
    const std::string before = Directory();
    // A name of blanks counts as no name. Either refusal asks for the focus on the name box and
    // leaves the current view's name at Beta.
    for (const Case& c : {Case{"a/b", "Error - Invalid character in View Name"},
                          Case{"   ", "Error - Please enter a View Name."}}) {
        ui::headless::Clear();
        Save(c.name);
        EXPECT_EQ(Logged(), std::vector<std::string>{c.message}) << c.name;
        EXPECT_EQ(ui::headless::Log()[0].title, "Save View");
        EXPECT_TRUE(flow->TakeSaveNameFocus());
        EXPECT_EQ(Directory(), before);
        EXPECT_EQ(Entries().size(), 3u);
        EXPECT_EQ(CurrentView().CurrentViewName, "Beta");
    }
}

TEST_F(WizardSaveTabTest, OverwriteNoWritesNothing) {
    // The view file and the directory are both read beforehand, because declining the overwrite
    // must change neither of them.
    const std::string file = temp.Read("line1.V1"), before = Directory();
    AnswerNext(ui::vbNo);
    Save("Alpha");
    EXPECT_EQ(Logged(), std::vector<std::string>{"View already Exists.  Overwrite? "});
    EXPECT_EQ(temp.Read("line1.V1"), file);
    EXPECT_EQ(Directory(), before);
    EXPECT_EQ(CurrentView().CurrentViewName, "Beta");
    EXPECT_TRUE(flow->TakeSaveNameFocus());
}

TEST_F(WizardSaveTabTest, ANameInOtherCaseOverwritesThatView) {
    AnswerNext(ui::vbYes);
    // Saving stores what the wizard's controls hold, so the changed footer is brought into them
    // with SetFormDefaults before the save.
    CurrentView().ReportFooter = "rewritten";
    flow->Wizard().SetFormDefaults();
    // The name matches Gamma without regard to letter case. The view keeps number 5 and its place
    // in the list, and only the spelling of the name changes.
    Save("gAMMA");
    EXPECT_EQ(Logged(), std::vector<std::string>{"View already Exists.  Overwrite? "});
    EXPECT_EQ(Entries(), (std::vector<std::string>{"    Alpha", " + Beta", "    gAMMA"}));
    EXPECT_NE(Directory().find("VIEW         = 5,gAMMA"), std::string::npos);
    EXPECT_EQ(Directory().find("Gamma"), std::string::npos);
    EXPECT_NE(temp.Read("line1.V5").find("rewritten"), std::string::npos);
    EXPECT_EQ(CurrentView().CurrentViewName, "gAMMA");
    EXPECT_EQ(flow->SavedViewIndex(), 2);
}

TEST_F(WizardSaveTabTest, AFailedViewFileLeavesTheDirectoryAndTheName) {
    const std::string before = Directory();
    // The first write passes and the second, the view file, fails. As the directory is written
    // after it, the directory never comes to list a view that has no file.
    files::FailOneWriteForTesting(EIO,
                                  1);  // the folder probe, not the view file written before the directory
    Save("Delta");
    EXPECT_EQ(Logged(), std::vector<std::string>{"Error - Problem Saving View!"});
    EXPECT_EQ(Directory(), before);
    EXPECT_EQ(Entries().size(), 3u);
    // The failed write must not leave a partial file under the number the view would have had.
    EXPECT_FALSE(ViewFile(6));
    EXPECT_EQ(CurrentView().CurrentViewName, "Beta");
}

TEST_F(WizardSaveTabTest, DeletingMovesTheDefaultWithItsView) {
    // Alpha stands above the default. When it goes, Beta moves from position 2 to 1 and DEFAULT
    // becomes 1: the default is a position in the list, not Beta's file number, which stays 2.
    flow->SelectSavedView(0);
    AnswerNext(ui::vbYes);
    flow->ClickDeleteView();
    EXPECT_EQ(Entries(), (std::vector<std::string>{" + Beta", "    Gamma"}));
    EXPECT_EQ(RequireAccess().DefaultView(), 1);
    EXPECT_NE(Directory().find("DEFAULT      = 1"), std::string::npos);
    EXPECT_FALSE(ViewFile(1));
    EXPECT_EQ(flow->SaveName(), "Beta");

    // Beta is now both selected and the default. Deleting it leaves no default, which is stored as
    // 0.
    AnswerNext(ui::vbYes);
    flow->ClickDeleteView();
    EXPECT_EQ(RequireAccess().DefaultView(), 0);
    AnswerNext(ui::vbNo);
    flow->ClickDeleteView();
    EXPECT_TRUE(ViewFile(5));
    AnswerNext(ui::vbYes);
    flow->ClickDeleteView();
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(flow->SavedViewIndex(), -1);
    // Deleting the last view removes the directory file too, instead of leaving one without
    // entries.
    EXPECT_FALSE(std::filesystem::exists(temp / "line1.yvm"));
    ui::headless::Clear();
    // With the list empty nothing is selected, so the message comes instead of the question and no
    // answer is queued.
    flow->ClickDeleteView();
    EXPECT_EQ(Logged(), std::vector<std::string>{"Please Select a View first"});
}

TEST_F(WizardSaveTabTest, TheDefaultMarkFollowsItsViewUpAndDown) {
    flow->SelectSavedView(1);
    // The arguments are the position of the press and the height of the control. 4 of 20 lies in
    // the upper half and moves the view up; 10 of 20 already counts as the lower half.
    flow->PressOrder(4, 20);  // upper half
    EXPECT_EQ(Entries(), (std::vector<std::string>{" + Beta", "    Alpha", "    Gamma"}));
    EXPECT_EQ(RequireAccess().DefaultView(), 1);
    EXPECT_EQ(flow->SavedViewIndex(), 0);
    // The order of the directory lines is the order of the list. The numbers travel with their
    // views, so 2,Beta now stands before 1,Alpha while the default position is 1.
    EXPECT_NE(Directory().find("= 1\r\n   VIEW         = 2,Beta\r\n   VIEW         = 1,Alpha"),
              std::string::npos);
    // Beta is already first, so moving it up changes nothing; the press on the last entry below is
    // the same case at the other end.
    flow->MoveViewUp();
    EXPECT_EQ(Entries()[0], " + Beta");
    flow->SelectSavedView(2);
    flow->PressOrder(10, 20);  // lower half
    EXPECT_EQ(Entries()[2], "    Gamma");
    flow->SelectSavedView(0);
    flow->MoveViewDown();
    flow->MoveViewDown();
    EXPECT_EQ(Entries(), (std::vector<std::string>{"    Alpha", "    Gamma", " + Beta"}));
    // Two moves take Beta from position 1 to 3, and the default position goes with it.
    EXPECT_EQ(RequireAccess().DefaultView(), 3);
    EXPECT_NE(Directory().find("VIEW         = 5,Gamma\r\n   VIEW         = 2,Beta"), std::string::npos);

    // Making Alpha the default takes the mark from Beta, as there is one default at a time;
    // clearing it writes 0.
    flow->SelectSavedView(0);
    flow->ClickSetDefault();
    EXPECT_EQ(Entries(), (std::vector<std::string>{" + Alpha", "    Gamma", "    Beta"}));
    EXPECT_NE(Directory().find("DEFAULT      = 1"), std::string::npos);
    flow->ClickClearDefault();
    EXPECT_EQ(Entries()[0], "    Alpha");
    EXPECT_NE(Directory().find("DEFAULT      = 0"), std::string::npos);
}

TEST_F(WizardSaveTabTest, AReadOnlyFolderRefusesSaveAndDeleteAndWritesNothing) {
    const std::string before = Directory();
    MakeFolderReadOnly();
    Save("Delta");
    flow->SelectSavedView(0);
    // No answer is queued here: the folder is tested first, so the delete is refused before any
    // question is asked.
    flow->ClickDeleteView();
    EXPECT_EQ(Logged(),
              (std::vector<std::string>{"Error - Application Folder is ReadOnly - Can Not Save View!",
                                        "Application Folder is Read Only - Can Not Delete View!"}));
    // These three steps show no message in a read-only folder. They change the list in memory,
    // where Alpha moves below Beta and no entry keeps the mark, while the directory on disk stays
    // as it was.
    flow->ClickSetDefault();
    flow->MoveViewDown();
    flow->ClickClearDefault();
    EXPECT_EQ(Logged().size(), 2u);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"    Beta", "    Alpha", "    Gamma"}));
    files::SetWriteFaultForTesting(0);
    EXPECT_EQ(Directory(), before);
    EXPECT_TRUE(ViewFile(1));
}

// The folder is writable but the directory file can be neither read nor replaced: each operation
// says why and changes nothing, neither the list nor a view file.
TEST_F(WizardSaveTabTest, ADirectoryThatCannotBeWrittenLetsNoChangeThrough) {
    std::filesystem::remove(temp / "line1.yvm");
    // A folder takes the place of the directory file, and the file inside it keeps it from being
    // removed or replaced as an empty one. The folder around it stays writable, so the earlier
    // read-only test does not stop the operations.
    std::filesystem::create_directory(temp / "line1.yvm");
    temp.Write("line1.yvm/keep", "x");
    const std::vector<std::string> before = Entries();
    flow->SelectSavedView(0);
    EXPECT_NO_THROW(flow->ClickSetDefault());
    EXPECT_NO_THROW(flow->MoveViewDown());
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
    EXPECT_NO_THROW(flow->ClickDeleteView());
    EXPECT_EQ(Logged().size(), 3u);
    // The entries are compared with those from before the operations, so a change made in memory
    // ahead of a failed write would show up here.
    EXPECT_EQ(Entries(), before);
    EXPECT_TRUE(ViewFile(1));
    EXPECT_TRUE(std::filesystem::is_directory(temp / "line1.yvm"));
}

}  // namespace
}  // namespace jxselect::testing
