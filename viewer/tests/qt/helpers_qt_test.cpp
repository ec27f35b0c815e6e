#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <cstdlib>
#include <filesystem>

#include "platform/fs/File.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/Printer.h"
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

size_t PageCount(const std::string& pdf) {
    size_t pages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    return pages;
}

TEST_F(ScreenHelpersTest, PrintImageFillsNinetyPercentOfEitherPageOnOnePage) {
    QImage square(50, 50, QImage::Format_RGB32);
    square.fill(Qt::darkCyan);
    for (int16_t orientation : {int16_t{1}, int16_t{2}}) {
        const std::string pdf = (temp / ("page" + std::to_string(orientation) + ".pdf")).string();
        jxqt::Printer::Current().setOutputFile(pdf);
        PrintImage(square, orientation, "Jexline Control Chart", "Line 1", "Line 1");
        const QSize page = jxqt::Printer::Current().PageSize();
        EXPECT_EQ(page.width() > page.height(), orientation == 2);
        const PageRect place = PictureOnPage(page.width(), page.height());
        EXPECT_NEAR(place.width, page.width() * 0.9, 0.5);
        EXPECT_NEAR(place.height, page.height() * 0.9, 0.5);
        EXPECT_NEAR(place.x, page.width() * 0.05, 1);
        const std::string bytes = files::ReadAllBytes(pdf);
        EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
        EXPECT_EQ(PageCount(bytes), 1u);
    }
}

TEST_F(ScreenHelpersTest, WithoutAChosenFileTheDocumentGoesToTheProgramFolder) {
    const std::string expected = (temp / "program" / "Line 1_A_ 12_00.pdf").string();
    EXPECT_EQ(jxqt::Printer::Current().OutputFileFor("Line 1/A: 12:00"), expected);
    EXPECT_EQ(jxqt::FileSafeName(".."), "document");
    EXPECT_FALSE(jxqt::CurrentPrinterPage());
    jxqt::Printer::Current().setOrientation(2);
    ASSERT_TRUE(jxqt::CurrentPrinterPage());
    EXPECT_GT(jxqt::CurrentPrinterPage()->width(), jxqt::CurrentPrinterPage()->height());
}

TEST_F(ScreenHelpersTest, CopyWindowPutsItsPictureOnTheClipboard) {
    QLabel window("Copied");
    window.resize(120, 40);
    window.show();
    jxqt::ClearClipboard();
    CopyWindowToClipboard(window);
    const QImage copied = jxqt::ClipboardImage();
    EXPECT_EQ(copied.size(), window.grab().size());
    const Pixels pixels = PixelsOf(copied);
    EXPECT_EQ(pixels.argb.size(), static_cast<size_t>(copied.width() * copied.height()));
}

TEST_F(ScreenHelpersTest, DesktopShortcutIsADesktopEntry) {
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", temp.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (temp / "config").c_str(), 1);
    EXPECT_EQ(GetSpecialFolder(0, CSIDL_DESKTOPDIRECTORY), (temp / "Desktop").string() + "/");
    EXPECT_EQ(GetSpecialFolder(0, 5), "");
    std::filesystem::create_directories(temp / "Desktop");
    EXPECT_TRUE(CreateDesktopShortcut("/opt/jexline/JX", "/srv/data", "C:\\Data\\Plant[Shift A]",
                                      "Plant 4 [Shift A]"));
    const std::filesystem::path entry = temp / "Desktop" / "Plant 4 [Shift A].desktop";
    ASSERT_TRUE(std::filesystem::exists(entry));
    EXPECT_NE(temp.Read("Desktop/Plant 4 [Shift A].desktop")
                  .find("Exec=/opt/jexline/JX \"C:\\\\\\\\Data\\\\\\\\Plant[Shift A]\"\n"),
              std::string::npos);
    EXPECT_FALSE(CreateDesktopShortcut("/opt/jexline/JX", "/srv/data", "x", "a/b"));
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
}

TEST_F(ScreenHelpersTest, ColumnWidthsInTwips) {
    QLabel window;
    const TextMeasure measure = TwipsMeasure(window);
    const double wide = measure("MMMM"), narrow = measure("i");
    EXPECT_GT(wide, narrow);
    EXPECT_NEAR(wide, window.fontMetrics().horizontalAdvance("MMMM") * 1440.0 / window.logicalDpiX(), 1);
}

}  // namespace
}  // namespace viewer
