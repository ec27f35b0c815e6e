/*
 * Checks the reorganise wizard: its opening state, the template check, the run, the saved
 * procedure and the way back to the menu. The fixture opens the window by clicking the menu's
 * button, and the tests then work through its three pages, the last of which shows the summary.
 * Applications are built on demand with a chosen number of records, as the result of a run depends
 * on that count. Messages are read from the headless log, and reading them empties it.
 */
#include <QLabel>

#include "utilities/qt/frmJXreorg.h"
#include "utilities/qt/tests/WizardTest.h"

namespace jxutil::testing {
namespace {

constexpr const char* kTemplateNotValid = "Jexline Template not valid";

class ReorgWizardTest : public WizardTest<qt::frmJXreorg> {
protected:
    ReorgWizardTest() : WizardTest(&qt::frmJXutil::cmdReorg, UtilityWindow::Reorg) {}
    // Reads the label of the page now showing, so the same call gives another text after Next or
    // Previous.
    std::string HelpText() { return wizard->lblHelpText(wizard->CurrentPage()).text().toStdString(); }
    std::string Application(int records) {
        std::vector<Row> rows;
        // The records share one date and time and differ only in value: three records hold 1.5,
        // 2.5 and 3.5. With 0 the loop adds no rows and the application is empty.
        for (int i = 0; i < records; ++i) rows.push_back({"2004-03-01", "08:15:00", {vb::Variant(1.5 + i)}});
        return CreateApplication("Line1", {{"Width", "N", 6, 2}}, rows);
    }
};

TEST_F(ReorgWizardTest, OpensOnPageOneInPlaceOfTheMenu) {
    EXPECT_TRUE(wizard->isVisible());
    // The menu is hidden but still loaded, otherwise there would be no window to ask.
    EXPECT_FALSE(qt::LoadedMenu()->isVisible());
    EXPECT_EQ(wizard->windowTitle(), "JXUTIL REORG");
    EXPECT_EQ(wizard->CurrentPage(), 1);
    EXPECT_TRUE(wizard->optNew().isChecked());
    EXPECT_FALSE(wizard->txtINIfilename().isEnabled());
    EXPECT_FALSE(wizard->cmdPrev().isEnabled());
    // The title and step labels are looked up by object name within the page's own frame, so that
    // labels of other pages are not picked up.
    EXPECT_EQ(wizard->fraStep(1).findChild<QLabel*>("lblTitle")->text(), " JXUTIL REORG");
    EXPECT_EQ(wizard->fraStep(1).findChild<QLabel*>("lblStep")->text(), "Step 1 ");
    // Only the first four characters are compared: two line breaks that push the text down.
    EXPECT_EQ(HelpText().substr(0, 4), "\r\n\r\n");
    wizard->optOld().click();
    EXPECT_TRUE(wizard->txtINIfilename().isEnabled());
    EXPECT_TRUE(wizard->cmdINIbrowse().isEnabled());
    // Goes back to New so that the screenshot shows the page as it opens.
    wizard->optNew().click();
    jxtesting::Screenshot(*wizard, "frmJXreorg-1.png");
}

TEST_F(ReorgWizardTest, TheTemplateCheckRefusesWhatIsNoApplication) {
    wizard->cmdNext().click();
    ASSERT_EQ(wizard->CurrentPage(), 2);
    jxtesting::Screenshot(*wizard, "frmJXreorg-2.png");
    // An empty name and a missing file get the same refusal. The wizard stays on page 2, so the
    // second name can be tried without stepping back.
    for (const std::string& name : {std::string(), Path("missing.jxt")}) {
        wizard->txtTemplate().setText(QString::fromStdString(name));
        wizard->cmdNext().click();
        EXPECT_EQ(wizard->CurrentPage(), 2) << name;
        EXPECT_EQ(Messages(), std::vector<std::string>{kTemplateNotValid}) << name;
    }
    const std::string source = Application(3);
    wizard->txtTemplate().setText(QString::fromStdString(source));
    wizard->cmdNext().click();
    ASSERT_EQ(wizard->CurrentPage(), 3);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(HelpText(), "Summary:\r\n       JX Template:  " + source +
                              "\r\n\r\n\r\nUse the Save As button to save the Reorg procedure for later "
                              "use.\r\n\r\nClick on the Reorg button to Reorg the data.");
    // Page 3 is the last one, so there is nothing to go forward to.
    EXPECT_FALSE(wizard->cmdNext().isEnabled());
    jxtesting::Screenshot(*wizard, "frmJXreorg-3.png");
    wizard->cmdPrev().click();
    EXPECT_EQ(wizard->CurrentPage(), 2);
}

TEST_F(ReorgWizardTest, TheRunReportsOutAndInAndNothingForAnEmptyApplication) {
    struct Case {
        int records;
        std::vector<std::string> messages;
    };
    // The two figures count the records written out and read back in, so 3 / 3 means none was
    // lost. The empty application gets its own message instead of 0 / 0.
    const Case cases[] = {
        {3, {"File has been Reorg'ed ... 3 / 3 Records."}},
        {0, {"Template is empty ... Nothing to Reorg."}},
    };
    for (const Case& c : cases) {
        // The second pass builds Line1 again under the same name, this time without records.
        const std::string source = Application(c.records);
        wizard->txtTemplate().setText(QString::fromStdString(source));
        // Next was not clicked, so the run takes the template straight from the box while page 1
        // is showing.
        wizard->cmdReorg().click();
        EXPECT_EQ(Messages(), c.messages) << c.records;
        EXPECT_TRUE(wizard->isEnabled());
    }
}

TEST_F(ReorgWizardTest, SaveAsWritesAndLoadReadsTheProcedure) {
    const std::string source = Application(1);
    wizard->txtTemplate().setText(QString::fromStdString(source));
    ui::headless::QueueAnswer(ui::Answer::Text(Path("a.ORG")));
    wizard->cmdSave().click();
    // Saving makes the file's folder the start folder, with a closing slash: a.ORG in the test's
    // folder gives that folder.
    EXPECT_EQ(wizard->StartFolder(), temp.path().string() + "/");

    // Emptied so that the comparison at the end can be met only by what the file holds.
    wizard->txtTemplate().clear();
    wizard->optOld().click();
    wizard->txtINIfilename().setText(QString::fromStdString(Path("missing.ORG")));
    wizard->cmdNext().click();
    EXPECT_EQ(wizard->CurrentPage(), 1);
    // The log has not been read since the test began, so only the last message is compared.
    EXPECT_EQ(Messages().back(), "A valid Filename must be specified");
    wizard->txtINIfilename().setText(QString::fromStdString(Path("a.ORG")));
    wizard->cmdNext().click();
    EXPECT_EQ(wizard->CurrentPage(), 2);
    EXPECT_EQ(wizard->txtTemplate().text().toStdString(), source);
}

TEST_F(ReorgWizardTest, ClosingBringsTheMenuBack) {
    for (const bool closeBox : {false, true}) {
        if (closeBox) {
            // The first pass closed the wizard that SetUp opened, so the second opens a new one
            // from the menu and must fetch its pointer again.
            qt::LoadedMenu()->cmdReorg().click();
            wizard = qobject_cast<qt::frmJXreorg*>(qt::LoadedWindow(UtilityWindow::Reorg));
            ASSERT_NE(wizard, nullptr);
            wizard->close();
        } else {
            wizard->cmdClose().click();
        }
        EXPECT_EQ(qt::LoadedWindow(UtilityWindow::Reorg), nullptr) << closeBox;
        EXPECT_TRUE(qt::LoadedMenu()->isVisible()) << closeBox;
        // No event loop runs here, so pending deletions are carried out by hand before the next
        // pass opens a window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace jxutil::testing

namespace jxutil::testing {
namespace {

// Each page of the wizard shows its texts whole.
TEST_F(ReorgWizardTest, EveryPageShowsItsTextsWhole) {
    jxtesting::ExpectLegible(*wizard, "utilities_reorg_1");
    wizard->cmdNext().click();
    jxtesting::ExpectLegible(*wizard, "utilities_reorg_2");
    // Page 2 was measured empty; the template is needed now because Next refuses to go on without
    // a valid one.
    wizard->txtTemplate().setText(QString::fromStdString(Application(3)));
    wizard->cmdNext().click();
    ASSERT_EQ(wizard->CurrentPage(), 3);
    jxtesting::ExpectLegible(*wizard, "utilities_reorg_3");
}

}  // namespace
}  // namespace jxutil::testing
