/*
 * Checks the scripts' HTML object, which gathers a page as text, and the window that shows it.
 * Send and LoadFromFile append to the text, which then goes to a named file, to the browser, or
 * through Display to the window, where it can be saved, previewed and printed. The browser calls
 * and Display share the object's one temporary name, and closing the window removes the files
 * under it. Shell calls, file dialogs and message boxes land in the headless log with answers
 * queued beforehand, while a modal driver acts for the user when a dialog is up.
 */
#include "tool/qt/Html.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QTextBlock>
#include <QTextBrowser>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "platform/com/Dispatch.h"
#include "platform/fs/File.h"
#include "platform/qt/Printer.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/tests/QtTestApp.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "testing/PrintTargets.h"
#include "testing/TempFolder.h"
#include "tool/qt/frmJXhtml.h"

namespace {

namespace fs = std::filesystem;
using vb::Variant;

class HtmlTest : public ::testing::Test {
protected:
    void SetUp() override {
        qttest::App();
        // Has to be set before a test makes its Html object, so that the temporary path it picks
        // lies in this folder, which starts out empty.
        setenv("TMPDIR", (temp_ / "tmp").c_str(), 1);
        fs::create_directories(temp_ / "tmp");
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
    }
    void TearDown() override {
        // The driver and TMPDIR belong to the whole process, so they are put back for the tests
        // that follow.
        jxqt::SetModalDriverForTesting({});
        unsetenv("TMPDIR");
        ui::headless::Clear();
    }
    jxtest::TempFolder temp_;
};

TEST_F(HtmlTest, FreshObjectsHaveTheirOwnTemporaryNamesAndLeaveNoFile) {
    jxtool::qt::Html a;
    jxtool::qt::Html b;
    EXPECT_NE(a.TempFilename(), b.TempFilename());
    EXPECT_EQ(a.TempFilename().substr(0, 2), "JX");
    EXPECT_EQ(a.TempFilePath(), b.TempFilePath());
    EXPECT_EQ(a.TempFilePath().back(), '/');
    // Picking a name creates nothing on disk; files appear only when the page is sent out or
    // shown.
    EXPECT_TRUE(fs::is_empty(a.TempFilePath()));
    EXPECT_EQ(a.MemberNames(),
              (std::vector<std::string>{"Caption", "TempFilePath", "TempFilename", "Text", "Display",
                                        "SendToBrowserHTM", "SendToBrowserMHT", "Clear", "LoadFromFile",
                                        "ReplaceText", "Send", "RunShellExecute", "SaveToFile"}));
    // The setter adds a missing final separator in the style of the path: a backslash here, and
    // nothing to /data/ below, which already ends in a slash.
    com::SetProperty(a, "TempFilePath", Variant(std::string("c:\\reports")));
    EXPECT_EQ(a.TempFilePath(), "c:\\reports\\");
    com::SetProperty(a, "TempFilePath", Variant(std::string("/data/")));
    EXPECT_EQ(a.TempFilePath(), "/data/");
}

TEST_F(HtmlTest, TextIsBuiltLineByLineAndFilledIn) {
    jxtool::qt::Html html;
    // The template separates its lines by a lone carriage return and has no final break. Loading
    // ends both lines with CR LF.
    const std::string page = temp_.Write("template.htm", "<h1>%Title%</h1>\r<p>%TITLE%</p>").string();
    html.LoadFromFile(page);
    // A second load appends to the text already there, and the missing file after it adds nothing
    // and raises no error.
    html.LoadFromFile(page);
    html.LoadFromFile((temp_ / "missing.htm").string());
    EXPECT_EQ(html.Text(), "<h1>%Title%</h1>\r\n<p>%TITLE%</p>\r\n<h1>%Title%</h1>\r\n<p>%TITLE%</p>\r\n");
    // The search ignores case, so one call fills both %Title% and %TITLE%, and the number goes in
    // as the text 12.5.
    html.ReplaceText(Variant(std::string("%title%")), Variant(12.5));
    EXPECT_EQ(html.Text(), "<h1>12.5</h1>\r\n<p>12.5</p>\r\n<h1>12.5</h1>\r\n<p>12.5</p>\r\n");
    html.Clear();
    // Send turns backquotes into double quotes, so a script can write attributes without doubling
    // quotes, and ends the text with a line break.
    html.Send("<a href=`x`>");
    EXPECT_EQ(html.Text(), "<a href=\"x\">\r\n");
    html.Clear();
    // Saving adds one more line break after the text, so an empty page gives a file of just CR LF.
    html.SaveToFile((temp_ / "empty.htm").string());
    EXPECT_EQ(temp_.Read("empty.htm"), "\r\n");
}

// A script's page goes to no file of an application: the call fails and the data file keeps its
// records.
TEST_F(HtmlTest, SaveToFileWritesNoFileOfAnApplication) {
    temp_.Write("app/Line1.jxt", "[GENERAL]\r\nTITLE=Line\r\n");
    temp_.Write("app/Line1.jxd", "records");
    jxtool::qt::Html html;
    html.Send("<p>hi</p>");
    // The name differs from the data file only in case and must be refused all the same.
    EXPECT_THROW(html.SaveToFile((temp_ / "app/LINE1.jxd").string()), vb::Error);
    EXPECT_EQ(temp_.Read("app/Line1.jxd"), "records");
}

// A page saved over an old one replaces it only whole: a full disk leaves the old page as it was.
TEST_F(HtmlTest, APageThatCannotBeWrittenWholeLeavesTheOldOne) {
    const std::string page = temp_.Write("out/page.htm", "the old page").string();
    jxtool::qt::Html html;
    html.Send("<p>hi</p>");
    // Makes writing fail as on a full disk. It is set back to 0 right after the save so that later
    // tests can write.
    files::SetWriteFaultForTesting(ENOSPC);
    EXPECT_THROW(html.SaveToFile(page), vb::Error);
    files::SetWriteFaultForTesting(0);
    EXPECT_EQ(temp_.Read("out/page.htm"), "the old page");
    // A single entry in the folder means the failed save left no partial file beside the old page.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp_ / "out"), fs::directory_iterator()), 1);
}

TEST_F(HtmlTest, BrowserGetsThePageOrTheArchiveThroughTheShell) {
    jxtool::qt::Html html;
    html.Send("<p>hi</p>");
    html.SendToBrowserHTM();
    html.SendToBrowserMHT();
    // Both browser calls write under this one base name: the page itself as .htm, the multipart
    // archive as .mht.
    const std::string base = html.TempFilePath() + html.TempFilename();
    ASSERT_EQ(ui::headless::Log().size(), 2u);
    EXPECT_EQ(ui::headless::Log()[0].kind, "ShellOpen");
    EXPECT_EQ(ui::headless::Log()[0].prompt, base + ".htm");
    EXPECT_EQ(ui::headless::Log()[0].title, "Open");
    EXPECT_EQ(ui::headless::Log()[0].style, 10);
    EXPECT_EQ(ui::headless::Log()[1].prompt, base + ".mht");
    // The first line break ends the line that was sent, the second is the one added on writing.
    EXPECT_EQ(files::ReadAllBytes(base + ".htm"), "<p>hi</p>\r\n\r\n");
    EXPECT_NE(files::ReadAllBytes(base + ".mht").find("multipart/related"), std::string::npos);

    // A file no program takes starts nothing: the user is told which file found no program.
    ui::headless::Clear();
    // The shell call takes the queued answer as its result. Finding no program then adds a second
    // log entry, the message box, after the one for the call.
    ui::headless::QueueAnswer(ui::Answer::Button(ui::kShellNoAssociation));
    html.RunShellExecute("Open", Variant(std::string("x.unknown")), Variant(std::string()),
                         Variant(std::string()), 1);
    ASSERT_EQ(ui::headless::Log().size(), 2u);
    EXPECT_EQ(ui::headless::Log()[1].kind, "MsgBox");
    EXPECT_EQ(ui::headless::Log()[1].title, "Open With");
    EXPECT_NE(ui::headless::Log()[1].prompt.find("No program is associated with the file 'x.unknown'"),
              std::string::npos);
    // Opened, or refused for another reason, says nothing more.
    for (const int answer : {int{ui::kShellOpened}, int{ui::kShellFileNotFound}}) {
        // Emptied for each answer, so that a count of one means the shell call alone, without a
        // message box.
        ui::headless::Clear();
        ui::headless::QueueAnswer(ui::Answer::Button(answer));
        html.RunShellExecute("Open", Variant(std::string("x.htm")), Variant(std::string()),
                             Variant(std::string()), 1);
        EXPECT_EQ(ui::headless::Log().size(), 1u) << answer;
    }
}

TEST_F(HtmlTest, DisplayShowsThePageAndClosingRemovesItsFiles) {
    jxtool::qt::Html html;
    html.setCaption(Variant(std::string("Report")));
    html.Send("<html><body><h1>Line 1</h1><p>Cpk <b>1.33</b></p></body></html>");
    const std::string base = html.TempFilePath() + html.TempFilename();
    // Stands for an archive left by an earlier browser call; closing must remove it along with the
    // page that Display writes.
    files::WriteAllBytes(base + ".mht", "old");
    bool shown = false;
    jxqt::SetModalDriverForTesting([&](QDialog& dialog) {
        auto* window = dynamic_cast<jxtool::qt::frmJXhtml*>(&dialog);
        // ASSERT_TRUE leaves only the lambda, not the test. The flag set after it is what tells
        // the test body that the right window came up.
        ASSERT_TRUE(window);
        shown = true;
        EXPECT_TRUE(fs::exists(base + ".htm"));
        EXPECT_EQ(window->windowTitle(), "Report");
        EXPECT_TRUE(window->WebPage()->toPlainText().contains("Line 1"));
        jxtesting::ExpectLegible(*window, "tool_html_window");
    });
    html.Display();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(fs::exists(base + ".htm"));
    EXPECT_FALSE(fs::exists(base + ".mht"));
    EXPECT_EQ(html.Caption(), "Report");
}

// The window applies no @media rule, whether its condition holds for a screen or cannot be read,
// and the rules after one still apply: in the page's own style sheet and in a sheet it links.
TEST_F(HtmlTest, DisplayAppliesNoMediaRuleAndEveryRuleAfterOne) {
    // The plain rule follows the media rule, so a reader that lost its place while skipping the
    // block would leave p.linked uncoloured.
    const std::string sheet = temp_
                                  .Write("linked.css",
                                         "@media screen { p.linkedMedia { color: #00ff00 } }\r\n"
                                         "p.linked { color: #0000ff }\r\n")
                                  .string();
    jxtool::qt::Html html;
    html.Send("<html><head><link rel=`stylesheet` type=`text/css` href=`file://" + sheet + "`><style>");
    html.Send("p.before { color: #ff0000 }");
    html.Send("@media screen { p.screen { color: #00ff00 } }");
    // A media rule nested in another: skipping has to match the braces, because stopping at the
    // first closing one would end the block too early and upset the rules after it.
    html.Send(
        "@media (max-width: 600px) { p.narrow { color: #00ff00 } @media print { p { color: #00ff00 } } }");
    html.Send("p.after { color: #ff00ff }");
    html.Send("</style></head><body>");
    // The text of each paragraph is its class name, which lets the driver file the colours it
    // finds under that name.
    for (const char* name : {"before", "screen", "narrow", "after", "linkedMedia", "linked"})
        html.Send(std::string("<p class=`") + name + "`>" + name + "</p>");
    html.Send("</body></html>");
    std::map<std::string, std::string> colours;
    jxqt::SetModalDriverForTesting([&](QDialog& dialog) {
        // Colours are read as the document applied them, from the first fragment of each block,
        // while the window is up.
        QTextDocument* page = dynamic_cast<jxtool::qt::frmJXhtml&>(dialog).WebPage()->document();
        for (QTextBlock block = page->begin(); block.isValid(); block = block.next())
            colours[block.text().trimmed().toStdString()] =
                block.begin().fragment().charFormat().foreground().color().name().toStdString();
    });
    html.Display();
    // Green occurs only inside media rules, so it must show nowhere. Black is the colour of a
    // paragraph that no rule reached.
    const std::map<std::string, std::string> expected = {
        {"before", "#ff0000"}, {"screen", "#000000"},      {"narrow", "#000000"},
        {"after", "#ff00ff"},  {"linkedMedia", "#000000"}, {"linked", "#0000ff"},
    };
    // A paragraph that never turned up gives an empty colour and so fails here as well.
    for (const auto& [name, colour] : expected) EXPECT_EQ(colours[name], colour) << name;
}

TEST_F(HtmlTest, SaveAsWritesAnArchiveForAnyMhtNameElseThePage) {
    jxtool::qt::Html html;
    html.Send("<p>saved</p>");
    // A driver that does nothing lets Display return at once. The window stays with its object,
    // still holding the page, so it can be used directly afterwards.
    jxqt::SetModalDriverForTesting([](QDialog&) {});
    html.Display();
    jxtool::qt::frmJXhtml& window = html.Window();
    struct Case {
        std::string name;
        bool archive;
    } cases[] = {{"a.mht", true}, {"B.MhT", true}, {"c.htm", false}, {"d.txt", false}};
    for (const Case& c : cases) {
        const std::string path = (temp_ / c.name).string();
        // Queued before the call, since the file dialog takes it as the name the user chose.
        ui::headless::QueueAnswer(ui::Answer::Text(path));
        window.SavePageAs();
        const std::string bytes = files::ReadAllBytes(path);
        // The multipart content type marks an archive. The extension decides without regard to
        // case, so B.MhT gets one, while .txt gets the plain page.
        EXPECT_EQ(bytes.find("multipart/related") != std::string::npos, c.archive) << c.name;
        if (!c.archive) {
            EXPECT_EQ(bytes, "<p>saved</p>\r\n\r\n") << c.name;
        }
    }
    ASSERT_FALSE(ui::headless::Log().empty());
    EXPECT_EQ(ui::headless::Log().front().kind, "SaveFile");
    EXPECT_EQ(ui::headless::Log().front().title, "Save HTML Page As...");

    ui::headless::Clear();
    // The parent folder does not exist, so the save fails. The log then holds the file dialog
    // first and the error box second.
    const std::string bad = (temp_ / "no" / "folder" / "x.htm").string();
    ui::headless::QueueAnswer(ui::Answer::Text(bad));
    window.SavePageAs();
    ASSERT_EQ(ui::headless::Log().size(), 2u);
    EXPECT_EQ(ui::headless::Log()[1].prompt, "An error occurred trying to save: '" + bad + "'.");
    EXPECT_EQ(ui::headless::Log()[1].title, "Save As... Error");
    EXPECT_EQ(ui::headless::Log()[1].style, ui::vbCritical);
}

TEST_F(HtmlTest, PrintsToThePdfPrinter) {
    jxtool::qt::Html html;
    html.setCaption(Variant(std::string("Printed page")));
    html.Send("<p>print me</p>");
    jxqt::SetModalDriverForTesting([](QDialog&) {});
    html.Display();
    const std::string pdf = (temp_ / "page.pdf").string();
    jxqt::Printer::Current().setOutputFile(pdf);
    html.Window().PrintPage();
    EXPECT_GT(fs::file_size(pdf), 0u);
    // This fixture's TearDown leaves the printer alone, so the output file is cleared here.
    jxqt::Printer::Current().Reset();
}

// The page's print holds its file to the output rule and puts it in place only whole.
TEST_F(HtmlTest, APrintOntoAFileNoOutputMayTakeIsToldWithNothingChanged) {
    jxtool::qt::Html html;
    html.Send("<p>print me</p>");
    jxqt::SetModalDriverForTesting([](QDialog&) {});
    html.Display();
    jxtest::ExpectPrintsOntoNoFileOutputMayTake([&] { html.Window().PrintPage(); });
}

// The preview's own print button prints by the road of File, Print: onto a file no output may
// take it is told with nothing changed, and a print that went through closes the preview.
TEST_F(HtmlTest, ThePreviewsPrintButtonPrintsByTheSameRoad) {
    jxtool::qt::Html html;
    html.Send("<p>print me</p>");
    jxqt::SetModalDriverForTesting([](QDialog&) {});
    html.Display();
    bool previewClosed = false;
    jxqt::SetModalDriverForTesting([&](QDialog& dialog) {
        // The print's own dialog is answered as it stands.
        auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog);
        if (!preview) return;
        // QPrintPreviewDialog gives no access to its print button, so the action is found by its
        // text. This works only while Qt's own texts are in English.
        for (QAction* action : preview->findChildren<QAction*>())
            if (action->text() == "Print") action->trigger();
        // Triggering the action runs the print to its end, so visibility at this point tells
        // whether the print closed the preview.
        previewClosed = !preview->isVisible();
    });
    jxtest::ExpectPrintsOntoNoFileOutputMayTake([&] { html.Window().PreviewPage(); });

    const std::string pdf = (temp_ / "preview.pdf").string();
    jxqt::Printer::Current().setOutputFile(pdf);
    // The driver sets the flag anew for each preview, so the check below speaks of this second
    // one, whose print went through.
    html.Window().PreviewPage();
    EXPECT_GT(fs::file_size(pdf), 0u);
    EXPECT_TRUE(previewClosed);
    jxqt::Printer::Current().Reset();
}

}  // namespace
