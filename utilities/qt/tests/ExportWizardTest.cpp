/*
 * Drives the export wizard through its own widgets and checks the pages, the messages, the
 * engine's values and the files written. Dialogs are headless: a test queues the answer before the
 * click that needs it and reads the log afterwards. The helpers build on each other, ToSummaryPage
 * on ToOutputPage, and start from page 1. The tests work on the shared program object, so the
 * engine they inspect is the one the wizard fills.
 */
#include <QTest>
#include <filesystem>

#include "platform/fs/Path.h"
#include "select/EngineSteps.h"
#include "utilities/qt/frmJXexport.h"
#include "utilities/qt/tests/WizardTest.h"

namespace jxutil::testing {
namespace {

// What an export of Source() must give: a header line and its one record, each ended by CR LF.
// Date and time are quoted, the number is not.
constexpr const char* kCsvLines = "\"Date\",\"Time\",\"Width\"\r\n\"2004-03-01\",\"08:15:00\",10.25\r\n";

class ExportWizardTest : public WizardTest<qt::frmJXexport> {
protected:
    // Tells the shared fixture which menu button opens this wizard and which kind of window to
    // look for.
    ExportWizardTest() : WizardTest(&qt::frmJXutil::cmdExport, UtilityWindow::Export) {}
    void TearDown() override {
        // The hook is removed before the base class takes the rest down. A test may have installed
        // a lambda that refers to one of its local variables, which is gone by now.
        jxselect::SetWizardWindow({});
        WizardTest::TearDown();
    }
    // What the headless dialogs were asked since the last call, of one kind.
    static std::vector<ui::Shown> Asked(const std::string& kind) {
        // Copies the matching entries and leaves the log as it is, so one test can ask for the
        // same kind repeatedly. ui::headless::Clear() empties it.
        std::vector<ui::Shown> asked;
        for (const ui::Shown& shown : ui::headless::Log())
            if (shown.kind == kind) asked.push_back(shown);
        return asked;
    }
    // The smallest application that can be exported: one numeric field and one record. The record
    // count of 1 and the lines in kCsvLines depend on it.
    std::string Source() {
        return CreateApplication("Line1", {{"Width", "N", 6, 2}},
                                 {{"2004-03-01", "08:15:00", {vb::Variant(10.25)}}});
    }
    // Pages 1 and 2 with a new procedure on `source`.
    void ToOutputPage(const std::string& source) {
        wizard->cmdNext().click();
        wizard->txtTemplate().setText(QString::fromStdString(source));
        wizard->cmdNext().click();
        // A fatal assertion in a helper ends the helper, not the test that called it.
        ASSERT_EQ(wizard->CurrentPage(), 3);
    }
    // The table box is left empty, so the output needs an ending that requires no table, such as
    // .csv or .log.
    void ToSummaryPage(const std::string& source, const std::string& output) {
        ToOutputPage(source);
        wizard->txtDatabase().setText(QString::fromStdString(output));
        wizard->cmdNext().click();
        ASSERT_EQ(wizard->CurrentPage(), 4);
    }
    // A procedure file of the view `view` into `database`.
    std::string Procedure(const std::string& source, const std::string& view, const std::string& database,
                          const std::string& table, int32_t action, int32_t version) {
        // A separate engine writes the file, so the wizard's engine learns the values only by
        // loading them. The file is named after the view: "GONE" gives GONE.EXP, and a second call
        // with the same view writes to the same name.
        ExportClass saved;
        saved.Template = source;
        saved.View = view;
        saved.Database = database;
        saved.Table = table;
        saved.Action = action;
        saved.DBversion = version;
        saved.INIfilename = Path(view + ".EXP");
        saved.SaveINIfile();
        return saved.INIfilename;
    }
    // Works from page 1 only, since it clicks that page's option and then Next. It does not check
    // the page reached, because one test expects the load to be refused.
    void Load(const std::string& procedure) {
        wizard->optOld().click();
        wizard->txtINIfilename().setText(QString::fromStdString(procedure));
        wizard->cmdNext().click();
    }
    std::string Output() { return wizard->txtDatabase().text().toStdString(); }
    // Fetched anew on each call, since a test may replace the program object.
    ExportClass& Engine() { return ProgramUtilities()->Export(); }
};

TEST_F(ExportWizardTest, OpensOnPageOneInPlaceOfTheMenu) {
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_FALSE(qt::LoadedMenu()->isVisible());
    EXPECT_EQ(wizard->windowTitle(), "JXUTIL EXPORT");
    EXPECT_EQ(wizard->optNew().text(), "Create a New Export Procedure");
    EXPECT_EQ(wizard->optOld().text(), "Load an Existing Export Procedure");
    EXPECT_FALSE(wizard->txtINIfilename().isEnabled());
    EXPECT_FALSE(wizard->cmdPrev().isEnabled());
    // Both lists are blank on opening. Their first entries are selected only once a new procedure
    // is started by leaving page 1.
    EXPECT_EQ(wizard->cboDBversion().currentIndex(), -1);
    EXPECT_EQ(wizard->cboOutput().currentIndex(), -1);
    EXPECT_FALSE(wizard->chkOpenAfterExport().isChecked());
    // Equal minimum and maximum sizes mean that the window cannot be resized.
    EXPECT_EQ(wizard->minimumSize(), wizard->maximumSize());
    jxtesting::Screenshot(*wizard, "frmJXexport-1.png");
}

TEST_F(ExportWizardTest, TheTemplateGivesTheViewsAndTheDefaultOutput) {
    wizard->cmdNext().click();
    ASSERT_EQ(wizard->CurrentPage(), 2);
    // Next with an empty template box must warn and stay on page 2.
    wizard->cmdNext().click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Jexline Template not valid"});
    EXPECT_EQ(wizard->CurrentPage(), 2);

    wizard->txtTemplate().setText("nothing");
    // A name that is no application leaves only the ending. A real one, Line1.jxt, gives Line1.csv
    // in the same folder.
    EXPECT_EQ(Output(), ".csv");
    const std::string source = Source();
    wizard->txtTemplate().setText(QString::fromStdString(source));
    EXPECT_EQ(Output(), Path("Line1.csv"));
    // The empty entry stands for the default view, so an application with the single view ALL
    // lists two entries.
    ASSERT_EQ(wizard->cboView().count(), 2);
    EXPECT_EQ(wizard->cboView().itemText(0), "");
    EXPECT_EQ(wizard->cboView().itemText(1), "ALL");
    jxtesting::Screenshot(*wizard, "frmJXexport-2.png");

    // Next writes the default only into an empty box.
    wizard->txtDatabase().setText("kept.csv");
    wizard->cmdNext().click();
    EXPECT_EQ(Output(), "kept.csv");
    wizard->cmdPrev().click();
    wizard->txtDatabase().clear();
    wizard->cmdNext().click();
    EXPECT_EQ(Output(), Path("Line1.csv"));
    EXPECT_EQ(wizard->CurrentPage(), 3);
    // Messages() returns what was shown since its previous call, so this covers everything after
    // the first refusal.
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ExportWizardTest, TypingInTheViewBoxChangesNothing) {
    wizard->cmdNext().click();
    wizard->txtTemplate().setText(QString::fromStdString(Source()));
    QTest::keyClicks(&wizard->cboView(), "xyz");
    EXPECT_EQ(wizard->cboView().currentText(), "");
    wizard->cboView().setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the test sends the signal that a user's choice
    // would give.
    emit wizard->cboView().activated(1);
    QTest::keyClicks(&wizard->cboView(), "xyz");
    EXPECT_EQ(wizard->cboView().currentText(), "ALL");
    EXPECT_EQ(Engine().View, "ALL");
}

TEST_F(ExportWizardTest, TheOutputPageChecksTheNameAndTheTable) {
    ToOutputPage(Source());
    jxtesting::Screenshot(*wizard, "frmJXexport-3.png");
    const std::string badExtension =
        "Invalid Database Name Extension Specified\r\nPlease use one of the following:\r\n\r\n"
        ".CSV - Comma Separated Variables\r\n.XLS - Microsoft Excel Spreadsheet\r\n"
        ".MDB - Microsoft Access database\r\n.LOG - JX Transaction Audit Trail";
    struct Case {
        const char* output;
        const char* table;
        std::string warning;  // empty: page 4 follows
    };
    // The ending is matched without regard to case. A .jxt name passes although the warning does
    // not list it, and .xls and .mdb pass only with a table name.
    const Case cases[] = {
        {"", "", "Database Name not specified."},
        {"result.txt", "", badExtension},
        {"result.Csv", "", ""},
        {"RESULT.JXT", "", ""},
        {"out.log", "", ""},
        {"book.xls", "", "Table Name must be specified for this Database."},
        {"book.xls", "Sheet1", ""},
        {"data.MDB", "", "Table Name must be specified for this Database."},
        {"data.MDB", "Press", ""},
    };
    for (const Case& c : cases) {
        wizard->txtDatabase().setText(c.output);
        // The table is entered after the output name, because a changed output name empties the
        // table box.
        wizard->cboTable().setEditText(c.table);
        wizard->cmdNext().click();
        const std::vector<std::string> shown = Messages();
        if (c.warning.empty()) {
            EXPECT_TRUE(shown.empty()) << c.output;
            EXPECT_EQ(wizard->CurrentPage(), 4) << c.output;
            // An accepted row has moved on to page 4; going back lets the next row start from page
            // 3.
            wizard->cmdPrev().click();
        } else {
            EXPECT_EQ(shown, std::vector<std::string>{c.warning}) << c.output;
            EXPECT_EQ(wizard->CurrentPage(), 3) << c.output;
        }
    }
}

TEST_F(ExportWizardTest, TheEndingChoosesTheTargetAndEnablesTheLists) {
    ToOutputPage(Source());
    struct Case {
        const char* output;
        int32_t type;
        bool table, version;
        int versionEntry;  // after "Access 2000" was chosen
    };
    // An unknown ending such as .txt is treated as CSV. A workbook disables the version list yet
    // keeps entry 3; the CSV, log and application targets set it back to 0.
    const Case cases[] = {
        {"a.csv", kTargetCsv, false, false, 0},         {"a.LOG", kTargetTransactions, false, false, 0},
        {"a.jxt", kTargetApplication, false, false, 0}, {"a.XLS", kTargetWorkbook, true, false, 3},
        {"a.mdb", kTargetDatabase, true, true, 3},      {"a.txt", kTargetCsv, false, false, 0},
    };
    for (const Case& c : cases) {
        // The version, the table text and the type are first set to values that the handler has to
        // change or keep. The 9 is none of the expected types, so a handler that did nothing would
        // show. The output name comes last because it starts the handler.
        wizard->cboDBversion().setCurrentIndex(3);
        wizard->cboTable().setEditText("typed");
        Engine().DBtype = 9;
        wizard->txtDatabase().setText(c.output);
        EXPECT_EQ(Engine().DBtype, c.type) << c.output;
        EXPECT_EQ(Engine().Database, c.output);
        EXPECT_EQ(wizard->cboTable().isEnabled(), c.table) << c.output;
        EXPECT_EQ(wizard->cboDBversion().isEnabled(), c.version) << c.output;
        EXPECT_EQ(wizard->cboDBversion().currentIndex(), c.versionEntry) << c.output;
        EXPECT_EQ(wizard->cboTable().currentText(), "") << c.output;
    }
}

TEST_F(ExportWizardTest, TheTableListHoldsTheDatabasesTables) {
    const std::string source = Source();
    // The table name has to be set before the export, which creates the database that the wizard
    // then reads.
    exporter.Table = "Press";
    Export(source, kTargetDatabase, Path("out.mdb"));
    ASSERT_EQ(exporter.RecordsExported(), 1);
    ToOutputPage(source);
    wizard->txtDatabase().setText(QString::fromStdString(Path("out.mdb")));
    ASSERT_EQ(wizard->cboTable().count(), 1);
    EXPECT_EQ(wizard->cboTable().itemText(0), "Press");
    EXPECT_EQ(wizard->cboTable().currentText(), "");
    // A database that does not exist yet is a normal target: the list is emptied and no message
    // appears.
    wizard->txtDatabase().setText(QString::fromStdString(Path("missing.mdb")));
    EXPECT_EQ(wizard->cboTable().count(), 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ExportWizardTest, ALoadedProcedureFillsThePagesAndKeepsItsOutputName) {
    const std::string source = Source();
    exporter.Table = "Press";
    Export(source, kTargetDatabase, Path("out.mdb"));
    // Drops what the preparing export left in the log, so the messages below come from the wizard
    // alone.
    ui::headless::Clear();

    Load(Path("none.EXP"));
    EXPECT_EQ(Messages(), std::vector<std::string>{"A valid Filename must be specified"});
    EXPECT_EQ(wizard->CurrentPage(), 1);

    // A view the application no longer has, a table not in the database, an option outside the list.
    Load(Procedure(source, "GONE", Path("out.mdb"), "Other", 7, 32));
    // Only the unknown view brings a warning. The unlisted table name stays as text in the box,
    // and the load still moves on to page 2.
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Warning: View Name 'GONE' not found and will be ignored."});
    ASSERT_EQ(wizard->CurrentPage(), 2);
    EXPECT_EQ(wizard->txtTemplate().text().toStdString(), source);
    EXPECT_EQ(wizard->cboView().currentIndex(), 0);
    EXPECT_EQ(wizard->cboView().currentText(), "");
    // The name comes from the procedure. Setting the template would by itself have proposed
    // Line1.csv.
    EXPECT_EQ(Output(), Path("out.mdb"));
    EXPECT_EQ(wizard->cboTable().count(), 1);
    EXPECT_EQ(wizard->cboTable().currentText(), "Other");
    EXPECT_EQ(wizard->cboOutput().currentIndex(), -1);
    // The list has no entry for 7 and stays blank, but the engine keeps the value that was loaded.
    EXPECT_EQ(Engine().Action, 7);
    // The stored version is not the list position: 32 appears as entry 2, and 64 further down as
    // "Access 2000", entry 3.
    EXPECT_EQ(wizard->cboDBversion().currentIndex(), 2);
    // Loading a procedure also moves the folder in which the next dialog opens.
    EXPECT_EQ(wizard->StartFolder(), files::FolderOf(Path("GONE.EXP")));

    // Load needs page 1. The second procedure is valid throughout, so nothing of the first, such
    // as the blank output option, may remain.
    wizard->cmdPrev().click();
    Load(Procedure(source, "ALL", Path("out.mdb"), "Press", 1, 64));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(wizard->cboView().currentText(), "ALL");
    EXPECT_EQ(wizard->cboTable().currentIndex(), 0);
    EXPECT_EQ(wizard->cboOutput().currentText(), "Append to Existing");
    EXPECT_EQ(wizard->cboDBversion().currentText(), "Access 2000");

    // A new procedure empties the pages again.
    wizard->cmdPrev().click();
    wizard->optNew().click();
    wizard->cmdNext().click();
    EXPECT_TRUE(wizard->txtTemplate().text().isEmpty());
    EXPECT_TRUE(wizard->txtDatabase().text().isEmpty());
    EXPECT_EQ(wizard->cboTable().currentText(), "");
    // Entry 0 and not -1: a new procedure selects the first entries, unlike the blank lists on
    // opening.
    EXPECT_EQ(wizard->cboDBversion().currentIndex(), 0);
    EXPECT_EQ(wizard->cboOutput().currentIndex(), 0);
    EXPECT_EQ(Engine().Action, 0);
}

TEST_F(ExportWizardTest, TheDialogsOpenWhereTheLastFileWasChosen) {
    const std::string source = Source();
    wizard->cmdNext().click();
    // The answer is queued before the click, because the dialog takes it while the click is being
    // handled.
    ui::headless::QueueAnswer(ui::Answer::Text(source));
    wizard->cmdJXTbrowse().click();
    EXPECT_EQ(wizard->txtTemplate().text().toStdString(), source);
    EXPECT_EQ(Output(), Path("Line1.csv"));
    wizard->cmdNext().click();
    // An answer without text stands for a cancelled dialog; the output name must stay as it was.
    ui::headless::QueueAnswer(ui::Answer::Text(std::nullopt));
    wizard->cmdDBbrowse().click();
    EXPECT_EQ(Output(), Path("Line1.csv"));
    const std::vector<ui::Shown> asked = Asked("SaveFile");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Open/Create Database File");
    // The template chosen on page 2 has set the folder for the output dialog on page 3.
    EXPECT_EQ(asked[0].folder, files::NativePath(files::FolderOf(source)));
    ASSERT_EQ(Asked("OpenFile").size(), 1u);
    EXPECT_EQ(Asked("OpenFile")[0].title, "Open Jexline File");
    // The first dialog opened before a file had been chosen, so it shows the starting folder.
    EXPECT_EQ(Asked("OpenFile")[0].folder, files::NativePath("C:\\"));
}

TEST_F(ExportWizardTest, SaveAsWritesTheProcedureOfThePages) {
    const std::string source = Source();
    ToSummaryPage(source, Path("out.log"));
    ui::headless::QueueAnswer(ui::Answer::Text(Path("saved.EXP")));
    wizard->cmdSave().click();
    EXPECT_EQ(Asked("SaveFile").at(0).title, "Save Export File");
    EXPECT_EQ(wizard->CurrentPage(), 4);
    // A fresh engine reads the file back, so the checks cover what was written and not what the
    // wizard still holds in memory.
    ExportClass saved;
    saved.INIfilename = Path("saved.EXP");
    saved.LoadINIfile();
    EXPECT_EQ(saved.Template, source);
    EXPECT_EQ(saved.View, "");
    EXPECT_EQ(saved.Database, Path("out.log"));
    EXPECT_EQ(saved.DBtype, kTargetTransactions);
    EXPECT_EQ(saved.DBversion, 0);
    EXPECT_EQ(saved.Action, 0);
}

TEST_F(ExportWizardTest, TheSummaryShowsThePages) {
    const std::string source = Source();
    ToSummaryPage(source, Path("out.csv"));
    // The whole text is compared, with its line ends and the two spaces after each label. View,
    // table and version were left empty, and their lines still appear.
    EXPECT_EQ(wizard->lblHelpText(4).text().toStdString(),
              "Summary:\r\n   JX Template:  " + source +
                  "\r\n   JX View:  \r\n   Database:  " + Path("out.csv") +
                  "\r\n   Table Name:  \r\n   Version:  \r\n   Output:  Create New\r\n\r\n"
                  "Check off Open File After Exporting to view the newly created exported data.\r\n"
                  "Use the Save As button to save the Export procedure for later use.\r\n\r\n"
                  "Click on the Export button to export the data.");
    // Page 4 is the last one, so Next has nowhere to go.
    EXPECT_FALSE(wizard->cmdNext().isEnabled());
    jxtesting::Screenshot(*wizard, "frmJXexport-4.png");
}

TEST_F(ExportWizardTest, ExportReportsTheCountAndOpensTheFileWhenAsked) {
    const std::string source = Source();
    ToSummaryPage(source, Path("out.csv"));
    // The second round exports to the same file. With the option Create New the content is
    // replaced, so both rounds expect the same lines and a count of 1.
    for (const bool openAfter : {false, true}) {
        ui::headless::Clear();
        wizard->chkOpenAfterExport().setChecked(openAfter);
        wizard->cmdExport().click();
        EXPECT_EQ(Read(Path("out.csv")), kCsvLines);
        const std::vector<ui::Shown>& log = ui::headless::Log();
        // The log was cleared at the start of the round: one entry for the message alone, two when
        // the file is opened as well. The opening comes first and the message last.
        ASSERT_EQ(log.size(), openAfter ? 2u : 1u) << openAfter;
        if (openAfter) {
            EXPECT_EQ(log[0].kind, "ShellOpen");
            EXPECT_EQ(log[0].prompt, Path("out.csv"));
            EXPECT_EQ(log[0].title, "OPEN");
        }
        EXPECT_EQ(log.back().kind, "MsgBox");
        EXPECT_EQ(log.back().prompt, "Exported 1 Records.");
        EXPECT_EQ(log.back().title, "Export Complete");
        EXPECT_EQ(log.back().style, ui::vbInformation);
        EXPECT_TRUE(wizard->isEnabled());
        EXPECT_EQ(wizard->CurrentPage(), 4);
    }
}

TEST_F(ExportWizardTest, AnEngineErrorIsShownAndTheWindowStaysUsable) {
    const std::string source = Source();
    ToSummaryPage(source, Path("out.csv"));
    // The application is removed only after page 2 has accepted it, so it is the export itself
    // that meets the missing file.
    std::filesystem::remove(source);
    wizard->chkOpenAfterExport().setChecked(true);
    wizard->cmdExport().click();
    const std::vector<std::string> shown = Messages();
    // Exactly one message: after an error the completion message must not follow.
    ASSERT_EQ(shown.size(), 1u);
    // rfind with position 0 tests for a prefix; the rest of the error text is left open.
    EXPECT_EQ(shown[0].rfind("Error 53: ", 0), 0u) << shown[0];
    EXPECT_TRUE(wizard->isEnabled());
    // No override cursor may remain, or the application would keep showing it after the failed
    // run.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ExportWizardTest, TheViewBrowseShowsTheViewChosenInTheViewWizard) {
    int shown = 0;
    // Takes the place of the view wizard's window: it counts its calls and loads the view ALL as a
    // user's choice would.
    jxselect::SetWizardWindow([&shown](jxselect::JXselect& select) {
        ++shown;
        select.LoadView("ALL");
    });
    wizard->cmdNext().click();
    wizard->cmdViewBrowse().click();
    wizard->txtTemplate().setText(QString::fromStdString(Path("missing.jxt")));
    wizard->cmdViewBrowse().click();
    // Neither the empty template box nor the missing file may open the view wizard.
    EXPECT_EQ(shown, 0);

    const std::string source = Source();
    wizard->txtTemplate().setText(QString::fromStdString(source));
    // Set after the template, since a new template writes its default output name into this box.
    // The view browse must then leave the typed name alone.
    wizard->txtDatabase().setText("typed.csv");
    wizard->cmdViewBrowse().click();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(wizard->cboView().currentText(), "ALL");
    // The chosen view was already in the list, so it is selected and not added a second time.
    EXPECT_EQ(wizard->cboView().count(), 2);
    EXPECT_EQ(Output(), "typed.csv");
    EXPECT_EQ(Engine().Template, source);
    EXPECT_TRUE(wizard->isEnabled());
}

TEST_F(ExportWizardTest, ClosingBringsTheMenuBackUnlessRunDirectly) {
    wizard->cmdClose().click();
    EXPECT_EQ(Shown(), nullptr);
    ASSERT_NE(qt::LoadedMenu(), nullptr);
    EXPECT_TRUE(qt::LoadedMenu()->isVisible());
    // Objects given to deleteLater go only when their event is delivered. Sending those events
    // here finishes the closed windows before the program object is replaced.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The command line's "EXPORT" alone: the wizard without the menu, and closing it ends the program.
    ProgramUtilities()->Quit();
    ProgramUtilities() = std::make_unique<UtilClass>();
    // Set before Show, so that the wizard opens without the menu and its close does not bring one
    // up.
    Engine().RunDirect = true;
    Engine().Show();
    // The earlier pointer belongs to the window closed above, so the new one is looked up.
    wizard = Shown();
    ASSERT_NE(wizard, nullptr);
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_EQ(qt::LoadedMenu(), nullptr);
    wizard->close();
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(qt::LoadedMenu(), nullptr);
    // With the wizard closed and no menu loaded, no window is left to keep the program running.
    EXPECT_FALSE(qt::AnyUtilityWindowLoaded());
}

}  // namespace
}  // namespace jxutil::testing

namespace jxutil::testing {
namespace {

// Each page of the wizard shows its texts whole.
TEST_F(ExportWizardTest, EveryPageShowsItsTextsWhole) {
    jxtesting::ExpectLegible(*wizard, "utilities_export_1");
    const std::string source = Source();
    ToOutputPage(source);
    // ToOutputPage stops on page 3; one step back shows page 2 with its template and views filled
    // in, which is the state to check.
    wizard->cmdPrev().click();
    jxtesting::ExpectLegible(*wizard, "utilities_export_2");
    wizard->cmdNext().click();
    jxtesting::ExpectLegible(*wizard, "utilities_export_3");
    // A CSV name needs no table, so Next leads straight to the summary.
    wizard->txtDatabase().setText(QString::fromStdString(Path("out.csv")));
    wizard->cmdNext().click();
    ASSERT_EQ(wizard->CurrentPage(), 4);
    jxtesting::ExpectLegible(*wizard, "utilities_export_4");
}

}  // namespace
}  // namespace jxutil::testing
