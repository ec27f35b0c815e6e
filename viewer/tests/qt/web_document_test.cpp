/*
 * Drives the Qt main window through its command for saving the current screen as a web document,
 * then reads back the archive that the command handed to the shell. A test writes a template,
 * picks a screen, calls Run and checks the first part of the archive, which is the page; for a
 * picture screen the image follows as a second part. The window and the application are built for
 * each test, but the viewer state and the headless log are shared globals.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QSplitter>
#include <QTest>
#include <filesystem>
#include <memory>
#include <regex>

#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/fs/PrivateTemp.h"
#include "platform/qt/Splitter.h"
#include "platform/ui/Ui.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"
#include "testing/QtTesting.h"
#include "viewer/shell/Application.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/qt/frmMain.h"
#include "viewer/tests/ApplicationFixture.h"

namespace viewer {
namespace {

class WebDocumentTest : public testing::SampleFixture {
protected:
    // Qt needs its QApplication before the first widget, so it is fetched here, ahead of SetUp.
    WebDocumentTest() : app_(jxtesting::App()) {}
    void SetUp() override {
        SampleFixture::SetUp();
        // Set before the window is built, because its constructor is handed this state.
        TheViewerState().windowWidth = 12000;
        TheViewerState().windowHeight = 8000;
        window = std::make_unique<qt::frmMain>(TheViewerState());
        application = Application::Create(*window);
        // A fatal failure in SetUp keeps the test body from running, so no test works on a window
        // without its application.
        ASSERT_FALSE(application->OpenApplication(AppPath()));
        window->show();
        // Lets the event loop handle the show and layout events before a test measures the
        // splitter.
        QTest::qWait(20);
    }
    void TearDown() override {
        // The window goes first, while the application created for it still exists, and both go
        // before the base fixture tears down.
        window->close();
        window.reset();
        application.reset();
        SampleFixture::TearDown();
    }
    // The archive handed to the shell, "" when none was.
    std::string OpenedArchive() const {
        // The first entry wins. That is the current command's archive only because Run clears the
        // log beforehand.
        for (const ui::Shown& shown : ui::headless::Log())
            if (shown.kind == "ShellOpen") return shown.prompt;
        return {};
    }
    // The parts of the opened archive: content type and decoded bytes.
    std::vector<std::pair<std::string, std::string>> ArchiveParts() const {
        const std::string text = files::ReadAllBytes(OpenedArchive());
        const std::string typeLabel = "Content-Type: ";
        std::vector<std::pair<std::string, std::string>> parts;
        // The message's own header names multipart/related; each part's follows a boundary line.
        for (size_t at = text.find("\r\n--"); at != std::string::npos; at = text.find("\r\n--", at + 1)) {
            const size_t type = text.find(typeLabel, at);
            const size_t body = text.find("\r\n\r\n", at);
            // No header follows the closing boundary, so the search for a type fails there and
            // ends the loop.
            if (type == std::string::npos || body == std::string::npos) break;
            const size_t bodyEnd = text.find("\r\n--", body);
            // The body starts four characters on, behind the blank line that ends the headers.
            // fromBase64 skips the line ends inside it.
            parts.emplace_back(
                text.substr(type + typeLabel.size(), text.find("\r\n", type) - type - typeLabel.size()),
                QByteArray::fromBase64(QByteArray::fromStdString(text.substr(body + 4, bodyEnd - body - 4)))
                    .toStdString());
            // The loop searches from at + 1, which is bodyEnd, so the boundary ending this part is
            // found again as the start of the next.
            at = bodyEnd - 1;
        }
        return parts;
    }
    // Relies on the page being the first part. Without parts it gives an empty text, so a test
    // fails on a comparison instead of reading past the end.
    std::string Page() const {
        const auto parts = ArchiveParts();
        return parts.empty() ? std::string() : parts.front().second;
    }
    void Run() {
        ui::headless::Clear();
        // Found by its Qt object name, which must stay the same in the window.
        window->findChild<QAction*>("mnuSaveAsWebDoc")->trigger();
    }

    std::unique_ptr<qt::frmMain> window;
    std::shared_ptr<Application> application;

private:
    QApplication& app_;
};

TEST_F(WebDocumentTest, TheApplicationsOwnTemplateGetsTheViewAndTheScreen) {
    // Two tokens are spelled in a different case from the token list, so matching has to ignore
    // case. The template has no line end, yet the page closes with one.
    temp.Write("apps/LINE1.HTM", "%viewname% on %SCREENNAME%|%TemplateFile%|%Version%");
    TheViewerState().select->setCurrentViewName("Shift A");
    window->Frame().SetCurrentScreen(jxselect::scrControl);
    Run();
    ASSERT_FALSE(OpenedArchive().empty());
    EXPECT_EQ(files::FolderOf(OpenedArchive()), files::WithTrailingSeparator(files::PrivateTempFolder()));
    EXPECT_EQ(Page(), "[Shift A] on Control Chart|Line1.jxt|5.0.12\r\n");
}

TEST_F(WebDocumentTest, APictureScreenEmbedsItsPictureWithAClosedQuotedTag) {
    temp.Write("apps/LINE1.HTM", "%ScreenData%");
    window->Frame().SetCurrentScreen(jxselect::scrControl);
    // The size in pixels that both the tag and the decoded image must have.
    const QSize area = window->ssSplit().size();
    Run();
    const auto parts = ArchiveParts();
    ASSERT_EQ(parts.size(), 2u);
    std::smatch tag;
    // regex_match has to cover the whole page, so nothing may stand beside the tag and its line
    // end.
    ASSERT_TRUE(std::regex_match(parts[0].second, tag,
                                 std::regex("<img src=\"([^\"]+\\.JPG)\" WIDTH=(\\d+) HEIGHT=(\\d+)>\r\n")))
        << parts[0].second;
    EXPECT_EQ(files::FolderOf(tag[1].str()), files::WithTrailingSeparator(files::PrivateTempFolder()));
    EXPECT_EQ(std::stoi(tag[2]), area.width());
    EXPECT_EQ(std::stoi(tag[3]), area.height());
    EXPECT_EQ(parts[1].first, "image/jpeg");
    QImage picture;
    ASSERT_TRUE(picture.loadFromData(QByteArray::fromStdString(parts[1].second), "JPG"));
    EXPECT_EQ(picture.size(), area);
    // The page's picture as the browser shows it, for a person to look at.
    EXPECT_TRUE(
        picture.save(QString::fromStdString(std::string(JX_SCREENSHOTS) + "/web_document_picture.png")));
}

TEST_F(WebDocumentTest, LogSheetCellsAreEscapedAndTheirTokensReplaced) {
    temp.Write("apps/LINE1.HTM", "%ScreenData%");
    // The cell carries both a token and markup. The token must be replaced although it arrives
    // with the screen data, and neither spelling of the tag may survive, since text fields can
    // turn their values into upper case.
    TheViewerState().repository->SetValue(1, 3, {vb::Variant(std::string("%Version% <script>"))});
    window->Frame().SetCurrentScreen(jxselect::scrLogSheet);
    Run();
    const std::string page = Page();
    EXPECT_EQ(page.rfind("<table width=", 0), 0u) << page;
    EXPECT_NE(page.find("5.0.12 &lt;"), std::string::npos);
    EXPECT_EQ(page.find("<script>"), std::string::npos);
    EXPECT_EQ(page.find("<SCRIPT>"), std::string::npos);
}

TEST_F(WebDocumentTest, WithoutItsOwnTemplateTheProgramsShippedOneIsUsed) {
    window->Frame().SetCurrentScreen(jxselect::scrLogSheet);
    Run();
    // The title is compared unescaped, which works as long as the sample's title holds no
    // character that escaping changes.
    EXPECT_NE(Page().find("<title>" + TheViewerState().repository->Title()), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_regular_file(files::WithTrailingSeparator(ProgramFolder()) + "JX.HTM"));
}

TEST_F(WebDocumentTest, TheReportsOwnPageGoesInAsItIsWithItsTokensReplaced) {
    temp.Write("apps/LINE1.HTM", "<h1>%ScreenName%</h1>%ScreenData%");
    // Stands in for the report screen. Its tags must arrive unescaped, unlike the text of log
    // sheet cells, while the token inside them is still replaced.
    window->Frame().screens.reportHtml = [] { return std::string("<p>%Version%</p>"); };
    TheViewerState().currentScreen = jxselect::scrReport;
    Run();
    EXPECT_EQ(Page(), "<h1>Report</h1><p>5.0.12</p>\r\n");
}

TEST_F(WebDocumentTest, TheAddScreenMakesNoPage) {
    TheViewerState().currentScreen = jxselect::scrAdd;
    Run();
    EXPECT_EQ(OpenedArchive(), "");
}

}  // namespace
}  // namespace viewer
