/*
 * Checks how the move wizard takes a template and an archive name, moves the records, and saves
 * and loads its procedure. The tests click through the wizard's own buttons and boxes, starting on
 * page 1 of the window that the fixture opened from the menu. Template and view are entered on
 * page 2, archive and keep choice on page 3, and page 4 sums them up. Reading the messages also
 * empties the log, so a comparison covers just the boxes shown since the previous reading.
 */
#include "utilities/qt/TemplateViews.h"
#include "utilities/qt/frmJXmove.h"
#include "utilities/qt/tests/WizardTest.h"

namespace jxutil::testing {
namespace {

TEST(ArchiveName, OnlyTheLastComponentsExtensionIsReplaced) {
    // A dot counts only after the last slash or backslash. In C:\Data.2005\arch the dot belongs to
    // the folder, so .jxt is appended; in LINE.2_Archive.jxt only the part after the second dot is
    // the extension. A bare trailing dot is an empty extension, so "arch." does not end up with
    // two dots.
    const std::pair<const char*, const char*> cases[] = {
        {"Line1_Archive", "Line1_Archive.jxt"},
        {"Line1_Archive.dat", "Line1_Archive.jxt"},
        {"arch.", "arch.jxt"},
        {"C:\\Data.2005\\arch", "C:\\Data.2005\\arch.jxt"},
        {"/data.2005/arch", "/data.2005/arch.jxt"},
        {"C:\\Data\\LINE.2_Archive.jxt", "C:\\Data\\LINE.2_Archive.jxt"},
    };
    for (const auto& [typed, result] : cases) EXPECT_EQ(qt::ArchiveWithExtension(typed), result) << typed;
}

class MoveWizardTest : public WizardTest<qt::frmJXmove> {
protected:
    // The button and the window must belong together: SetUp clicks the one, looks up the other and
    // casts it to frmJXmove, and a mismatch leaves the wizard null and fails there.
    MoveWizardTest() : WizardTest(&qt::frmJXutil::cmdMove, UtilityWindow::Move) {}
    std::string Source() {
        // The two records are the ones counted later in "Moved 2 Records."
        return CreateApplication(
            "Line1", {{"Width", "N", 6, 2}},
            {{"2004-03-01", "08:15:00", {vb::Variant(1.5)}}, {"2004-03-01", "08:16:00", {vb::Variant(2.5)}}});
    }
    // Pages 1 and 2 with a new procedure on `source`.
    void ToArchivePage(const std::string& source) {
        // Expects the wizard on page 1 with New still chosen. The template can be set only after
        // this click, because leaving page 1 for a new procedure empties the box.
        wizard->cmdNext().click();
        wizard->txtTemplate().setText(QString::fromStdString(source));
        wizard->cmdNext().click();
    }
    std::string Archive() { return wizard->txtArchive().text().toStdString(); }
};

TEST_F(MoveWizardTest, TheTemplateGivesTheViewsAndTheDefaultArchive) {
    EXPECT_EQ(wizard->windowTitle(), "JXUTIL MOVE");
    jxtesting::Screenshot(*wizard, "frmJXmove-1.png");
    wizard->cmdNext().click();
    // The default archive follows the text at once, before Next is clicked. This name is no
    // application, so nothing of it goes into the default and only the fixed ending remains.
    wizard->txtTemplate().setText("nothing");
    EXPECT_EQ(Archive(), "_Archive.jxt");
    wizard->cmdNext().click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Jexline Template not valid"});
    const std::string source = Source();
    // The refusal left the wizard on page 2, so the template can be corrected here without
    // stepping back.
    wizard->txtTemplate().setText(QString::fromStdString(source));
    EXPECT_EQ(Archive(), Path("Line1_Archive.jxt"));
    ASSERT_EQ(wizard->cboView().count(), 2);
    EXPECT_EQ(wizard->cboView().itemText(1), "ALL");
    jxtesting::Screenshot(*wizard, "frmJXmove-2.png");
    wizard->cmdNext().click();
    EXPECT_EQ(wizard->CurrentPage(), 3);
    jxtesting::Screenshot(*wizard, "frmJXmove-3.png");
}

TEST_F(MoveWizardTest, TheArchiveIsCheckedAgainstTheSource) {
    const std::string source = Source();
    ToArchivePage(source);
    ASSERT_EQ(wizard->CurrentPage(), 3);
    wizard->txtArchive().clear();
    wizard->cmdNext().click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Archive Template not specified."});
    // The extension is replaced before the names are compared, and case is ignored: LINE1.dat
    // becomes LINE1.jxt, which counts as the source Line1.jxt.
    wizard->txtArchive().setText(QString::fromStdString(Path("LINE1.dat")));
    wizard->cmdNext().click();
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Archive Template cannot be the same as Source Template."});
    // The box keeps the completed name even though the page was refused.
    EXPECT_EQ(Archive(), Path("LINE1.jxt"));
    EXPECT_EQ(wizard->CurrentPage(), 3);
    wizard->txtArchive().setText(QString::fromStdString(Path("arch")));
    wizard->optKeepUnselected().click();
    wizard->cmdNext().click();
    ASSERT_EQ(wizard->CurrentPage(), 4);
    // No view was picked, so nothing follows "JX View:". The archive typed as arch already appears
    // with its extension.
    EXPECT_EQ(
        wizard->lblHelpText(4).text().toStdString(),
        "Summary:\r\n   JX Template: " + source +
            "\r\n   JX View: \r\n   Method: Keep Unselected\r\n"
            "   Archive: " +
            Path("arch.jxt") +
            "\r\n   Output: Create New\r\n\r\nUse the Save As button to "
            "save the Move procedure for later use.\r\n\r\nClick on the Move button to archive the data.");
    jxtesting::Screenshot(*wizard, "frmJXmove-4.png");

    wizard->cmdMove().click();
    // The move runs within the click, so its message is in the log as soon as click returns.
    EXPECT_EQ(Messages(), std::vector<std::string>{"Moved 2 Records."});
    EXPECT_TRUE(wizard->isEnabled());
}

TEST_F(MoveWizardTest, NewResetsTheKeepChoiceAndLoadShowsTheFilesChoice) {
    const std::string source = Source();
    ToArchivePage(source);
    wizard->optKeepUnselected().click();
    // The answer must be queued before Save As asks for a filename, since nobody is there to type
    // one.
    ui::headless::QueueAnswer(ui::Answer::Text(Path("a.MOV")));
    wizard->cmdNext().click();
    wizard->cmdSave().click();
    // Three steps lead from page 4 back to page 1.
    for (int i = 0; i < 3; ++i) wizard->cmdPrev().click();
    ASSERT_EQ(wizard->CurrentPage(), 1);

    // New is still chosen, so passing page 1 again starts afresh: the keep choice and the template
    // entered before are dropped.
    wizard->cmdNext().click();
    EXPECT_TRUE(wizard->optKeepSelected().isChecked());
    EXPECT_TRUE(wizard->txtTemplate().text().isEmpty());
    wizard->cmdPrev().click();

    wizard->optOld().click();
    wizard->txtINIfilename().setText(QString::fromStdString(Path("a.MOV")));
    wizard->cmdNext().click();
    EXPECT_EQ(wizard->CurrentPage(), 2);
    // The reset above had put the choice back to Keep Selected, so this value can only come from
    // the file.
    EXPECT_TRUE(wizard->optKeepUnselected().isChecked());
    EXPECT_EQ(wizard->txtTemplate().text().toStdString(), source);
    // The archive was not edited before saving, so the default name is expected again.
    EXPECT_EQ(Archive(), Path("Line1_Archive.jxt"));
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace jxutil::testing

namespace jxutil::testing {
namespace {

// Each page of the wizard, the summary's last line too, shows its texts whole.
TEST_F(MoveWizardTest, EveryPageShowsItsTextsWhole) {
    jxtesting::ExpectLegible(*wizard, "utilities_move_1");
    ToArchivePage(Source());
    // Steps back so that page 2 is measured with a template filled in.
    wizard->cmdPrev().click();
    jxtesting::ExpectLegible(*wizard, "utilities_move_2");
    wizard->cmdNext().click();
    jxtesting::ExpectLegible(*wizard, "utilities_move_3");
    // A long archive path takes more than one line of the summary; its last line still shows.
    wizard->txtArchive().setText(
        QString::fromStdString(Path("Archive_of_the_shaft_machining_line_one_for_the_year_2004")));
    wizard->optKeepUnselected().click();
    wizard->cmdNext().click();
    ASSERT_EQ(wizard->CurrentPage(), 4);
    jxtesting::ExpectLegible(*wizard, "utilities_move_4");
}

}  // namespace
}  // namespace jxutil::testing
