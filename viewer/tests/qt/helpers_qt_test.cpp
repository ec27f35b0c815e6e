/*
 * Checks the helpers for printing, clipboard, desktop shortcut and text widths by what they leave
 * behind: PDF files, a copied picture, a desktop entry. Printing goes through one printer object
 * shared by the whole process, so the fixture resets it around each test, and a test names the
 * output file before it prints. Where the PDF tools are installed, the page is also rendered or
 * turned back into text, which checks the paper itself and not just the reported numbers.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/fs/File.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/Printer.h"
#include "testing/PdfPages.h"
#include "testing/QtTesting.h"
#include "testing/TempFolder.h"
#include "viewer/shell/PrintPlacement.h"
#include "viewer/shell/qt/ScreenHelpers.h"

namespace viewer {
namespace {

class ScreenHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        jxtesting::App();
        jxqt::Printer::Current().Reset();
    }
    void TearDown() override { jxqt::Printer::Current().Reset(); }
    jxtest::TempFolder temp;
};

// Counts page objects in the raw bytes. "/Type /Pages", the node that lists the pages, begins with
// the same text and is left out by comparing all 12 characters. Objects inside a compressed stream
// would not be seen.
size_t PageCount(const std::string& pdf) {
    size_t pages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    return pages;
}

// The shell's "command -v" ends with status 0 only when it finds the tool; its output is thrown
// away.
bool HasTool(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Writes the text beside the PDF under the same stem. A failed conversion gives an empty text, in
// which the callers' searches find nothing.
std::string PdfText(const std::filesystem::path& pdf) {
    const std::filesystem::path text = pdf.parent_path() / (pdf.stem().string() + ".txt");
    if (std::system(("pdftotext '" + pdf.string() + "' '" + text.string() + "'").c_str()) != 0) return {};
    return files::ReadAllBytes(text.string());
}

// How far the shorter side lies from what the longer side and the picture's proportions give, in pixels.
double ShorterSideMiss(int width, int height, double aspect) {
    // Working from the longer side keeps rounding small. At 4:1 a width of 630 asks for 157.5, so
    // a height of 158 misses by 0.5; starting from the height would give 632 and a miss of 2.
    return aspect >= 1 ? std::abs(width / aspect - height) : std::abs(height * aspect - width);
}

TEST_F(ScreenHelpersTest, APrintedPictureKeepsItsProportionsCentredInsideNinetyPercentOfThePage) {
    const QColor teal(0, 128, 128);
    struct Case {
        QSize picture;
        int16_t orientation;
    };
    // Orientation 2 is the wide page and 1 the upright one. Long pictures are tried along and
    // across the page, so both the width and the height get to be the limiting side.
    const Case cases[] = {
        {{400, 100}, 2}, {{100, 400}, 1}, {{400, 100}, 1}, {{100, 400}, 2}, {{533, 533}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.picture.width()) + "x" + std::to_string(c.picture.height()) + " on " +
                     std::to_string(c.orientation));
        QImage picture(c.picture, QImage::Format_RGB32);
        picture.fill(teal);
        // The name carries size and orientation, since the same picture is printed on both kinds
        // of page.
        const std::filesystem::path pdf =
            temp / ("picture" + std::to_string(c.picture.width()) + "x" + std::to_string(c.picture.height()) +
                    "-" + std::to_string(c.orientation) + ".pdf");
        jxqt::Printer::Current().setOutputFile(pdf.string());
        const std::optional<qt::PrintedPicture> printed =
            qt::PrintImage(picture, c.orientation, "Jexline Control Chart", "Line 1", "Line 1");
        ASSERT_TRUE(printed);
        const QSize page = printed->page;
        const PageRect& r = printed->place;
        EXPECT_EQ(page.width() > page.height(), c.orientation == 2);
        const double aspect = static_cast<double>(c.picture.width()) / c.picture.height();
        EXPECT_LE(ShorterSideMiss(r.width, r.height, aspect), 1.0);
        EXPECT_LE(r.width, page.width() * 0.9 + 0.5);
        EXPECT_LE(r.height, page.height() * 0.9 + 0.5);
        // One side has to reach the ninety percent; the two upper limits alone would also accept a
        // tiny picture.
        EXPECT_TRUE(std::abs(r.width - page.width() * 0.9) <= 1 ||
                    std::abs(r.height - page.height() * 0.9) <= 1);
        // Equal margins mean that twice the offset plus the width gives the page: 2 * 50 + 900 =
        // 1000.
        EXPECT_NEAR(2 * r.x + r.width, page.width(), 1.0);
        EXPECT_NEAR(2 * r.y + r.height, page.height(), 1.0);
        const std::string bytes = files::ReadAllBytes(pdf.string());
        EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
        EXPECT_EQ(PageCount(bytes), 1u);

        // On paper too: the drawn teal rectangle has the picture's proportions, centred on the sheet.
        if (!HasTool("pdftoppm")) continue;
        const QImage sheet = jxtest::PdfPageImage(pdf, 40);
        ASSERT_FALSE(sheet.isNull());
        const QRect drawn = jxtest::BoxOfColour(sheet, teal);
        ASSERT_FALSE(drawn.isEmpty());
        // The limits are wider than above, because the box is measured on a rendered sheet in
        // whole pixels.
        EXPECT_LE(ShorterSideMiss(drawn.width(), drawn.height(), aspect), 1.5);
        EXPECT_NEAR(drawn.center().x(), sheet.width() / 2.0, 1.5);
        EXPECT_NEAR(drawn.center().y(), sheet.height() / 2.0, 1.5);
        EXPECT_LE(drawn.width(), sheet.width() * 0.9 + 1);
        EXPECT_LE(drawn.height(), sheet.height() * 0.9 + 1);
    }
}

TEST_F(ScreenHelpersTest, AnUnchosenOrientationFollowsThePicture) {
    jxqt::Printer& printer = jxqt::Printer::Current();
    EXPECT_EQ(printer.OrientationFor({400, 100}), jxqt::Printer::Landscape);
    EXPECT_EQ(printer.OrientationFor({100, 400}), jxqt::Printer::Portrait);
    EXPECT_EQ(printer.OrientationFor({300, 300}), jxqt::Printer::Portrait);
    // A chosen orientation wins over the shape: the same 400 x 100 picture that gave Landscape now
    // gives Portrait. A square one counts as upright.
    printer.setOrientation(jxqt::Printer::Portrait);
    EXPECT_EQ(printer.OrientationFor({400, 100}), jxqt::Printer::Portrait);
}

TEST_F(ScreenHelpersTest, APrintedWindowKeepsItsTextsAsText) {
    if (!HasTool("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QWidget window;
    window.resize(600, 200);
    QLabel label("Number of Points 100", &window);
    label.move(20, 20);
    window.show();
    const std::filesystem::path pdf = temp / "window.pdf";
    jxqt::Printer::Current().setOutputFile(pdf.string());
    ASSERT_TRUE(
        qt::PrintWindow(window, jxqt::Printer::Landscape, "Jexline Control Chart", "Line 1", "Line 1"));
    // The label can be found only if it was drawn as text; a window printed as a picture would
    // look the same but give no words.
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Number of Points 100"), std::string::npos) << text;
    EXPECT_NE(text.find("Jexline Control Chart"), std::string::npos) << text;
}

TEST_F(ScreenHelpersTest, APageThatCannotBeWrittenIsNoPrint) {
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // "no folder" is never created, so the file cannot be opened and no placement may be reported.
    jxqt::Printer::Current().setOutputFile((temp / "no folder" / "x.pdf").string());
    EXPECT_FALSE(qt::PrintImage(picture, 1, "", "", "x"));
}

TEST_F(ScreenHelpersTest, WithoutAChosenFileTheDocumentGoesToTheProgramFolder) {
    // Slash and colon each become an underscore, while blanks stay.
    const std::string expected = (temp / "program" / "Line 1_A_ 12_00.pdf").string();
    EXPECT_EQ(jxqt::Printer::Current().OutputFileFor("Line 1/A: 12:00"), expected);
    // As a file name ".." would mean the parent folder, so a fixed name takes its place.
    EXPECT_EQ(jxqt::FileSafeName(".."), "document");
    // Empty after the fixture's reset; a page is known only once an orientation has been set.
    EXPECT_FALSE(jxqt::CurrentPrinterPage());
    jxqt::Printer::Current().setOrientation(2);
    ASSERT_TRUE(jxqt::CurrentPrinterPage());
    EXPECT_GT(jxqt::CurrentPrinterPage()->width(), jxqt::CurrentPrinterPage()->height());
}

TEST_F(ScreenHelpersTest, CopyWindowPutsItsPictureOnTheClipboard) {
    QLabel window("Copied");
    window.resize(120, 40);
    window.show();
    // Emptied first, so a picture left from earlier cannot pass for the copy.
    jxqt::ClearClipboard();
    qt::CopyWindowToClipboard(window);
    const QImage copied = jxqt::ClipboardImage();
    EXPECT_EQ(copied.size(), window.grab().size());
    const Pixels pixels = qt::PixelsOf(copied);
    // One value for each pixel with no padding at the row ends: 120 x 40 gives 4,800.
    EXPECT_EQ(pixels.argb.size(), static_cast<size_t>(copied.width() * copied.height()));
}

TEST_F(ScreenHelpersTest, DesktopShortcutIsADesktopEntry) {
    // Copied into a string, since the pointer from getenv need not stay valid once setenv changes
    // the variable.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", temp.path().c_str(), 1);
    // The user's own configuration can place the desktop elsewhere; an empty folder here leaves
    // the default below HOME.
    setenv("XDG_CONFIG_HOME", (temp / "config").c_str(), 1);
    EXPECT_EQ(qt::GetSpecialFolder(0, qt::CSIDL_DESKTOPDIRECTORY), (temp / "Desktop").string() + "/");
    EXPECT_EQ(qt::GetSpecialFolder(0, 5), "");
    // Made only now: the lookup above names the folder before it exists.
    std::filesystem::create_directories(temp / "Desktop");
    EXPECT_TRUE(qt::CreateDesktopShortcut("/opt/jexline/JX", "/srv/data", "C:\\Data\\Plant[Shift A]",
                                          "Plant 4 [Shift A]"));
    const std::filesystem::path entry = temp / "Desktop" / "Plant 4 [Shift A].desktop";
    ASSERT_TRUE(std::filesystem::exists(entry));
    // Each backslash of the path is four in the file: doubled once for the quoted argument and
    // again for the string value. The eight in this literal are those four.
    EXPECT_NE(temp.Read("Desktop/Plant 4 [Shift A].desktop")
                  .find("Exec=/opt/jexline/JX \"C:\\\\\\\\Data\\\\\\\\Plant[Shift A]\"\n"),
              std::string::npos);
    // The title becomes the file name, which cannot hold a slash, so the call is refused.
    EXPECT_FALSE(qt::CreateDesktopShortcut("/opt/jexline/JX", "/srv/data", "x", "a/b"));
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
}

TEST_F(ScreenHelpersTest, ColumnWidthsInTwips) {
    QLabel window;
    const TextMeasure measure = qt::TwipsMeasure(window);
    const double wide = measure("MMMM"), narrow = measure("i");
    EXPECT_GT(wide, narrow);
    // An inch has 1440 twips, so at 96 dots per inch a pixel is 15 of them and the tolerance of 1
    // is far below one pixel.
    EXPECT_NEAR(wide, window.fontMetrics().horizontalAdvance("MMMM") * 1440.0 / window.logicalDpiX(), 1);
}

}  // namespace
}  // namespace viewer
