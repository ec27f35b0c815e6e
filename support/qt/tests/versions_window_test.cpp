// The version lister's windows on the offscreen platform: the grid, copy, CSV, HTML report, print,
// closing keys, About, and the progress window.
#include <gtest/gtest.h>
#include <utime.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <ctime>
#include <filesystem>

#include "platform/com/ClassFactory.h"
#include "platform/qt/AboutBox.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/Printer.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/WindowProgress.h"
#include "platform/qt/grid/Grid.h"
#include "platform/ui/Ui.h"
#include "support/HtmlReportObject.h"
#include "support/qt/frmJXPacifier.h"
#include "support/qt/frmVersions.h"
#include "support/tests/FileTimes.h"
#include "testing/PrintTargets.h"
#include "testing/QtTesting.h"
#include "testing/TempFolder.h"
#include "tool/qt/Html.h"

namespace support {
namespace {

// The colours keep red in the lowest byte and blue in the highest, so 0x0000FF is red, 0x00FFFF is
// red plus green, that is yellow, and 0xFFFF00 is green plus blue, that is cyan.
constexpr uint32_t kRed = 0x0000FF, kWhite = 0xFFFFFF, kYellow = 0x00FFFF, kGreen = 0x00FF00,
                   kCyan = 0xFFFF00;

using supporttest::SetTime;

// Sets up an app folder with stamped programs and a text file, scans a product file against it and
// opens the window on the result. The window keeps a reference to its ProductFile, so product_
// must outlive it; the tests see to this by holding the window in a local variable.
class VersionsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        jxtesting::App();
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        std::filesystem::create_directories(temp / "app");
        // Four copies of one stamped program share the same installed version, so differences in
        // their marks come from what the product file expects. The quote in the last name is there
        // for the CSV test.
        for (const char* name : {"old.bin", "new.bin", "same.bin", "q\"uote.bin"})
            std::filesystem::copy_file(JX_VERSION_DEFAULT_PROGRAM, temp / "app" / name);
        temp.Write("app/plain.txt", "text");
        // These files get 2003-04-30 09:00:00 local time. old.bin and new.bin keep the time of
        // their copying, which no test can know beforehand.
        SetTime(temp / "app" / "same.bin", 30, 9);
        SetTime(temp / "app" / "plain.txt", 30, 9);
        SetTime(temp / "app" / "q\"uote.bin", 30, 9);
    }
    void TearDown() override {
        jxqt::SetModalDriverForTesting({});
        ui::headless::Clear();
    }

    // Writes the text as a product file, loads it and then scans the app folder, which takes the
    // place of %APPPATH%. Loading has to come first, since the scan works on the entries it read.
    // Each call replaces product_, so a window opened on the former product must be gone by then.
    ProductFile& Scan(const std::string& text) {
        temp.Write("jxversion.ijx", text);
        VersionFolders folders;
        folders.appPath = (temp / "app").string();
        product_ = std::make_unique<ProductFile>(folders);
        product_->LoadProductFile((temp / "jxversion.ijx").string());
        product_->ScanLocalSystem();
        return *product_;
    }
    // One entry for each outcome: version 6 expected is above the installed one, 4 is below it and
    // 5 equals it; missing.dll is not on disk; plain.txt has no version, so its date decides, and
    // 2003-05-01 10:00 is later than the file's 2003-04-30 09:00.
    ProductFile& ScanFive() {
        return Scan(
            "[GENERAL]\r\nPRODUCT=Suite\r\nBUILDNUMBER=12\r\n[FILE]\r\n"
            "FILENAME=old.bin\r\nFILEPATH=%APPPATH%\r\nFILEVERSION=6.0.0.0\r\nVER1=6\r\n"
            "FILENAME=new.bin\r\nFILEPATH=%APPPATH%\r\nFILEVERSION=4.0.0.0\r\nVER1=4\r\n"
            "FILENAME=same.bin\r\nFILEPATH=%APPPATH%\r\nFILEVERSION=5.0.0.0\r\nVER1=5\r\n"
            "FILENAME=missing.dll\r\nFILEPATH=%APPPATH%\r\nFILEVERSION=0.0.0.0\r\n"
            "FILENAME=plain.txt\r\nFILEPATH=%APPPATH%\r\nDATETIME=2003-05-01 10:00:00\r\n");
    }
    // Opens the window with the program folder and the two names that the report prints, then runs
    // the events so that the grid is filled and laid out when the test reads it.
    std::unique_ptr<qt::frmVersions> Window(const ProductFile& product) {
        auto window = std::make_unique<qt::frmVersions>(
            product, qt::VersionsWindowSetup{(temp / "program").string(), {"Ann", "Acme"}});
        window->show();
        QApplication::processEvents();
        return window;
    }
    static std::vector<std::string> RowTexts(jxgrid::Grid& grid, int row) {
        std::vector<std::string> texts;
        for (int c = 0; c < grid.Model().Cols(); ++c) texts.push_back(grid.Model().TextMatrix(row, c));
        return texts;
    }

    jxtest::TempFolder temp;
    std::unique_ptr<ProductFile> product_;
};

TEST_F(VersionsWindowTest, GridShowsEachFileWithItsMarkAndColours) {
    auto window = Window(ScanFive());
    jxgrid::Grid& grid = window->grdFiles();
    jxgrid::GridModel& m = grid.Model();
    ASSERT_EQ(m.Rows(), 6);
    ASSERT_EQ(m.Cols(), 6);
    // old.bin was copied moments ago, so its date is taken from the grid itself; the check further
    // down only makes sure that it is not empty.
    const std::string modified = m.TextMatrix(1, 5);
    const std::string sameTime = "2003-04-30 09:00:00";
    const struct {
        std::vector<std::string> texts;
        uint32_t back, fore;
    } expected[] = {
        {{"Filename", "Tarvenic\r\nVersion", "Tarvenic\r\nDate", " ", "Your\r\nVersion", "Your\r\nDate"},
         0,
         0},
        {{"OLD.BIN", "6.0.0.0", "", ">", JX_BUILD_VERSION, modified}, kRed, kWhite},
        {{"NEW.BIN", "4.0.0.0", "", "<", JX_BUILD_VERSION, m.TextMatrix(2, 5)}, kYellow, 0},
        {{"SAME.BIN", "5.0.0.0", "", "=", JX_BUILD_VERSION, sameTime}, kGreen, 0},
        {{"MISSING.DLL", " ", "", "!", "File not Found", ""}, kCyan, 0},
        {{"PLAIN.TXT", " ", "2003-05-01 10:00:00", ">", "", sameTime}, kRed, kWhite},
    };
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(RowTexts(grid, r), expected[r].texts) << r;
        // The comparison colours only the two installed columns, 4 and 5. The expected columns and
        // the mark keep the default background, 0.
        for (int c : {4, 5}) {
            EXPECT_EQ(m.Format(r, c).backColor, expected[r].back) << r << "," << c;
            EXPECT_EQ(m.Format(r, c).foreColor, expected[r].fore) << r << "," << c;
        }
        for (int c : {1, 2, 3}) EXPECT_EQ(m.Format(r, c).backColor, 0u) << r << "," << c;
        EXPECT_TRUE(m.Format(r, 0).bold) << r;
        EXPECT_EQ(m.EffectiveAlignment(r, 3), jxgrid::gridAlignCenterCenter) << r;
    }
    EXPECT_FALSE(modified.empty());
    EXPECT_EQ(m.FixedRows(), 1);
    EXPECT_EQ(m.ColWidth(0), 2000);
    // The captions hold a line break, as in Your and Date, so the header row is twice the height
    // of a file row.
    EXPECT_EQ(m.RowHeight(0), 2 * m.RowHeight(1));
    EXPECT_EQ(window->windowTitle().toStdString(), "Jexline Installed File Versions");
    EXPECT_EQ(window->lblproduct().text().toStdString(), "Suite");
    EXPECT_EQ(window->lblBuild().text().toStdString(), "12");
    jxtesting::Screenshot(*window, "jxversion_window.png");
}

TEST_F(VersionsWindowTest, ShowsItsTextsWhole) {
    auto window = Window(ScanFive());
    jxtesting::ExpectLegible(*window, "support_versions");
}

TEST_F(VersionsWindowTest, CopyPutsEveryRowOnTheClipboard) {
    auto window =
        Window(Scan("[FILE]\r\nFILENAME=missing.dll\r\nFILEVERSION=1.2.3.4\r\nDATETIME=2003-05-01\r\n"));
    // The line breaks inside the captions come out as blanks here. A real break would split the
    // header into several rows when pasted, as tabs part the cells and CR LF ends each row.
    window->mnuCopy().trigger();
    EXPECT_EQ(jxqt::ClipboardText(),
              "Filename\tTarvenic Version\tTarvenic Date\t \tYour Version\tYour Date\r\n"
              "MISSING.DLL\t1.2.3.4\t2003-05-01\t!\tFile not Found\t\r\n");
}

TEST_F(VersionsWindowTest, SaveAsWritesTheCsvFileInTheChosenPlace) {
    // The first entry names a file with a quote in it, and the CSV has to double that quote inside
    // the quoted cell. Its dates are equal, so the < comes from the version: none is expected
    // while the copy carries a stamp.
    auto window =
        Window(Scan("[FILE]\r\nFILENAME=q\"uote.bin\r\nFILEPATH=%APPPATH%\r\nDATETIME=2003-04-30 09:00:00\r\n"
                    "FILENAME=missing.dll\r\n"));
    const std::string target = (temp / "out.csv").string();
    ui::headless::QueueAnswer(ui::Answer::Text(target));
    window->mnuSaveAs().trigger();
    EXPECT_EQ(temp.Read("out.csv"),
              "\"Filename\",\"Tarvenic Version\",\"Tarvenic Date\",\" \",\"Your Version\",\"Your Date\"\r\n"
              "\"Q\"\"UOTE.BIN\",\" \",\"2003-04-30 09:00:00\",\"<\",\"" JX_BUILD_VERSION
              "\",\"2003-04-30 09:00:00\"\r\n"
              "\"MISSING.DLL\",\" \",\"\",\"!\",\"File not Found\",\"\"\r\n");
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].kind, "SaveFile");
    // The save dialog starts in the program folder from the window's setup, not in the folder that
    // was scanned.
    EXPECT_EQ(ui::headless::Log()[0].folder, (temp / "program").string());

    std::filesystem::remove(target);
    // An answer without text is a cancelled dialog and must leave no file behind, which is why the
    // first one was removed.
    ui::headless::QueueAnswer(ui::Answer::Text(std::nullopt));
    window->mnuSaveAs().trigger();
    EXPECT_FALSE(std::filesystem::exists(target));
    // A folder that cannot take the file: nothing is written and nothing is said.
    ui::headless::Clear();
    ui::headless::QueueAnswer(ui::Answer::Text((temp / "no" / "such" / "out.csv").string()));
    window->mnuSaveAs().trigger();
    EXPECT_EQ(ui::headless::Log().size(), 1u);
}

TEST_F(VersionsWindowTest, HtmlReportGoesToTheToolLibrarysHtmlObjectAndTheBrowser) {
    std::shared_ptr<jxtool::qt::Html> html;
    // The window creates its report object through the class registry, so the test registers a
    // factory that keeps a second handle on the object and can read its text afterwards. The
    // lambda refers to a local variable, hence the unregistering right after the report is made.
    com::RegisterClass(kHtmlProgId, [&html] {
        html = std::make_shared<jxtool::qt::Html>();
        return html;
    });
    auto window = Window(ScanFive());
    window->mnugenerate().trigger();
    com::UnregisterClass(kHtmlProgId);
    ASSERT_TRUE(html);
    EXPECT_EQ(html->TempFilename(), "JXVersionReport");
    const std::string& text = html->Text();
    // The product and build from the product file form the title, and the two names from the
    // window's setup fill cells of their own.
    EXPECT_NE(text.find("<TITLE>JXVersion Listing - Suite Build:12</TITLE>"), std::string::npos) << text;
    EXPECT_NE(text.find("<TD align=center>Ann</TD>"), std::string::npos);
    EXPECT_NE(text.find("<TD align=center>Acme</TD>"), std::string::npos);
    EXPECT_NE(text.find("         OLD.BIN\r\n"), std::string::npos);
    EXPECT_EQ(text.find("%"), text.find("%>"));  // the only "%" left is the table's width
    ASSERT_FALSE(ui::headless::Log().empty());
    // Opening the report is the last thing to happen, and what is opened is the .mht file named
    // after TempFilename.
    EXPECT_EQ(ui::headless::Log().back().kind, "ShellOpen");
    EXPECT_NE(ui::headless::Log().back().prompt.find("JXVersionReport.mht"), std::string::npos);
}

TEST_F(VersionsWindowTest, NoHtmlClassShowsTheErrorAndMakesNoReport) {
    // Takes away any registration another test may have left, so that creating the object is bound
    // to fail.
    com::UnregisterClass(kHtmlProgId);
    auto window = Window(ScanFive());
    window->mnugenerate().trigger();
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].kind, "MsgBox");
    EXPECT_EQ(ui::headless::Log()[0].prompt, "Error 429: ActiveX component can't create object");
    EXPECT_EQ(ui::headless::Log()[0].style, ui::vbCritical);
    EXPECT_EQ(ui::headless::Log()[0].title, "JXVersion");
}

TEST_F(VersionsWindowTest, ReportThatCannotBeWrittenShowsTheErrorAndTheWindowStays) {
    temp.Write("not-a-folder", "");
    // The report's folder is set to an ordinary file, so nothing can be created below it and the
    // write fails after the object itself was made.
    com::RegisterClass(kHtmlProgId, [this] {
        auto html = std::make_shared<jxtool::qt::Html>();
        html->setTempFilePath(vb::Variant((temp / "not-a-folder").string()));
        return html;
    });
    auto window = Window(ScanFive());
    window->mnugenerate().trigger();
    com::UnregisterClass(kHtmlProgId);
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].kind, "MsgBox");
    // rfind with position 0 tests whether the prompt begins with the word; the number and text
    // after it are left open, since they depend on the failure.
    EXPECT_EQ(ui::headless::Log()[0].prompt.rfind("Error ", 0), 0u) << ui::headless::Log()[0].prompt;
    EXPECT_EQ(ui::headless::Log()[0].style, ui::vbCritical);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(VersionsWindowTest, PrintWritesThePdfUnderTheDocumentName) {
    // The printer is shared by the whole process, so it is reset before the test and after each
    // print; a leftover output file would redirect later prints.
    jxqt::Printer::Current().Reset();
    const std::string pdf = (temp / "print.pdf").string();
    jxqt::Printer::Current().setOutputFile(pdf);
    auto window = Window(ScanFive());
    window->mnuPrint().trigger();
    jxqt::Printer::Current().Reset();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    QFile file(QString::fromStdString(pdf));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A PDF may hold its title as plain bytes or as UTF-16 with the mark FE FF in front, so both
    // forms are accepted. In the second a J is the bytes 00 4A. The zero byte needs its explicit
    // length of 1, because as a plain string it would be empty.
    const QString name = "JXVersion File Output";
    QByteArray utf16("\xFE\xFF", 2);
    for (QChar c : name) utf16 += QByteArray("\0", 1) + char(c.unicode());
    EXPECT_TRUE(bytes.contains(name.toLatin1()) || bytes.contains(utf16));
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].kind, "Printer");

    // A cancelled print dialog prints nothing.
    std::filesystem::remove(pdf);
    // The output file is named again after the reset, so a print that went ahead despite the
    // cancel would show up at this path.
    jxqt::Printer::Current().setOutputFile(pdf);
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbCancel));
    window->mnuPrint().trigger();
    jxqt::Printer::Current().Reset();
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

// The grid's print holds its file to the output rule and puts it in place only whole.
TEST_F(VersionsWindowTest, APrintOntoAFileNoOutputMayTakeIsToldWithNothingChanged) {
    auto window = Window(ScanFive());
    jxtest::ExpectPrintsOntoNoFileOutputMayTake([&] { window->mnuPrint().trigger(); });
}

TEST_F(VersionsWindowTest, EmptyOrMissingProductFileShowsTheCaptionRowAlone) {
    // The window lives inside the loop body and is destroyed before the next Scan replaces the
    // product it refers to. Neither text has a [FILE] section, so the grid has no file rows.
    for (const std::string text : {"", "[GENERAL]\r\nPRODUCT=Suite\r\n"}) {
        auto window = Window(Scan(text));
        EXPECT_EQ(window->grdFiles().Model().Rows(), 1) << text;
        window->mnuCopy().trigger();
        EXPECT_EQ(jxqt::ClipboardText(),
                  "Filename\tTarvenic Version\tTarvenic Date\t \tYour Version\tYour Date\r\n");
    }
    std::filesystem::remove(temp / "jxversion.ijx");
    // Loading a product file that does not exist must leave an empty product. It is declared
    // before its window because the window refers to it until destroyed.
    ProductFile missing{VersionFolders{}};
    missing.LoadProductFile((temp / "jxversion.ijx").string());
    auto window = Window(missing);
    EXPECT_EQ(window->grdFiles().Model().Rows(), 1);
    EXPECT_EQ(window->lblproduct().text().toStdString(), "");
}

TEST_F(VersionsWindowTest, EnterEscapeAndExitCloseTheWindow) {
    const struct {
        const char* how;
        std::function<void(qt::frmVersions&)> act;
    } cases[] = {
        {"Enter", [](qt::frmVersions& w) { QTest::keyClick(&w, Qt::Key_Return); }},
        {"Escape", [](qt::frmVersions& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"Exit", [](qt::frmVersions& w) { w.mnuExit().trigger(); }},
    };
    // One scan serves all three windows, since showing and closing a window leaves the product as
    // it was.
    ProductFile& product = ScanFive();
    for (const auto& c : cases) {
        auto window = Window(product);
        window->activateWindow();
        ASSERT_TRUE(window->isVisible());
        // Return reaches the OK button because it is the dialog's default; Escape is handled by
        // QDialog itself.
        EXPECT_TRUE(window->cmdOK().isDefault());
        c.act(*window);
        EXPECT_FALSE(window->isVisible()) << c.how;
    }
}

TEST_F(VersionsWindowTest, AboutShowsTheProgramTitleOverTheWindow) {
    QString shown;
    QWidget* owner = nullptr;
    // Records the box's parent as well as its title, because the box has to belong to this window
    // and not stand alone.
    jxqt::SetModalDriverForTesting([&](QDialog& dialog) {
        if (auto* about = dynamic_cast<jxqt::AboutBox*>(&dialog)) {
            shown = about->lblAppTitle().text();
            owner = about->parentWidget();
        }
    });
    auto window = Window(ScanFive());
    window->mnuAbout().trigger();
    EXPECT_EQ(shown.toStdString(), "JXVersion");
    EXPECT_EQ(owner, window.get());
}

TEST_F(VersionsWindowTest, PacifierShowsEachStepAndClosesAfterIt) {
    // Every step the scan shows, as the window showed it.
    struct Watching : jxqt::WindowProgress {
        // Supplies the factory from which WindowProgress makes its window, so that the real
        // pacifier is shown and can be examined.
        Watching() : WindowProgress([] { return std::make_unique<qt::frmJXPacifier>(); }) {}
        void SetCaption(std::string_view text) override {
            // The base call goes first, since the label can be read only after it has taken the
            // new text. The cast also covers the case that there is no window, and then nothing is
            // recorded.
            WindowProgress::SetCaption(text);
            if (auto* shown = dynamic_cast<qt::frmJXPacifier*>(Window()))
                seen.push_back(shown->lblStatus().StatusText().toStdString());
        }
        std::vector<std::string> seen;
    };
    auto progress = std::make_shared<Watching>();
    progress->ShowRange("Reading Product File", 0, 0);
    auto* pacifier = dynamic_cast<qt::frmJXPacifier*>(progress->Window());
    ASSERT_NE(pacifier, nullptr);
    EXPECT_TRUE(pacifier->isVisible());
    EXPECT_EQ(pacifier->windowTitle().toStdString(), "JXVersion");
    EXPECT_EQ(pacifier->lblStatus().StatusText().toStdString(), "Reading Product File");
    EXPECT_FALSE(pacifier->lblStatus().Display());
    jxtesting::Screenshot(*pacifier, "jxversion_pacifier.png");
    // After Unload the window pointer is null, so pacifier must not be used from here on.
    progress->Unload();
    EXPECT_EQ(progress->Window(), nullptr);

    ui::InstallProgress(progress);
    // Cleared so that the list holds only the scan's own captions and not those of the direct
    // calls above.
    progress->seen.clear();
    Scan("[FILE]\r\nFILENAME=plain.txt\r\nFILEPATH=%APPPATH%\r\n");
    // Takes the recorder out again, as the installed progress is shared and later scans would go
    // on reporting to it.
    ui::InstallProgress(nullptr);
    EXPECT_EQ(progress->Window(), nullptr);
    ASSERT_FALSE(progress->seen.empty());
    // The last caption names the full path, with %APPPATH% already replaced by the app folder.
    EXPECT_EQ(progress->seen.back(), "Searching: " + (temp / "app" / "plain.txt").string());
}

}  // namespace
}  // namespace support
