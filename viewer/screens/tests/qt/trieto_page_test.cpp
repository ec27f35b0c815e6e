// The printed Trieto screen shows the breakdown as the window does: a row the grid's edge cuts in
// the window is cut there on the page too, and nothing of it lies over the pane below.
#include <gtest/gtest.h>

#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "charts/trieto/qt/Trieto.h"
#include "platform/qt/Colors.h"
#include "platform/qt/Printer.h"
#include "platform/qt/Splitter.h"
#include "platform/qt/Units.h"
#include "platform/qt/grid/Grid.h"
#include "testing/PdfPages.h"
#include "viewer/screens/tests/qt/ScreenWindowFixture.h"
#include "viewer/tests/SampleOutlier.h"

namespace viewer {
namespace {

constexpr int32_t kOperatorField = 3;
// Operators enough that the breakdown has more rows than its pane shows.
constexpr int kOperators = 40;
// Pixels of the last row in view that must lie past the grid's edge for the page to tell.
constexpr int kLeastCut = 8;
constexpr int kSheetDpi = 100;

class TrietoPageTest : public testing::ScreenWindowFixture {
protected:
    // Every record gets one of the operators, so that each shows as a row of its own.
    void ManyOperators() {
        for (int record = 1; record <= testing::kSampleRecords; ++record) {
            char name[8];
            std::snprintf(name, sizeof name, "OP%02d", (record - 1) % kOperators + 1);
            testing::StoreSampleOperator(AppPath(".jxd"), record, name);
        }
    }
    jxcharts::qt::Trieto& Trieto() { return screens->Trieto1(); }
    // Pixels of the breakdown's last row in view that lie past the grid's bottom edge.
    int LastRowCut() {
        jxgrid::Grid& grid = Trieto().Grid();
        int bottom = 0;
        for (int row = 0; row < grid.Model().Rows(); ++row) {
            const QRect cell = grid.CellRect(row, 1);
            if (!cell.isEmpty()) bottom = std::max(bottom, cell.bottom() + 1);
        }
        return bottom - grid.viewport()->height();
    }
    // The breakdown's pane sized so that the grid's edge runs through the middle of its last row.
    void CutTheLastRowInHalf() {
        jxqt::Splitter& split = window->ssSplit();
        int pane = 0;
        while (pane < split.Count() && split.Control(pane) != &Trieto()) ++pane;
        ASSERT_LT(pane, split.Count());
        const int rowHeight = Trieto().Grid().CellRect(1, 1).height();
        const int pixels = split.Control(pane)->height() + LastRowCut() - rowHeight / 2;
        split.setPaneHeight(pane, jxqt::PixelsToTwips(pixels, split.logicalDpiY()));
        QTest::qWait(30);
    }
};

TEST_F(TrietoPageTest, ThePartlyShownLastRowStaysOutOfTheLowerPane) {
    if (!jxtest::HasPdfToPpm()) GTEST_SKIP() << "pdftoppm (poppler-utils, scripts/setup.sh) is not installed";
    ManyOperators();
    Open();
    FillScreen(jxtesting::kScreen1280);
    TheViewerState().currentField = kOperatorField;
    Show(jxselect::scrTrieto);
    QTest::qWait(30);
    CutTheLastRowInHalf();
    ASSERT_GE(LastRowCut(), kLeastCut) << "the breakdown's last row in view should be cut";

    // Where the grid ends and the lower pane begins, in the splitter the page pictures.
    jxqt::Splitter& split = window->ssSplit();
    const QWidget& view = *Trieto().Grid().viewport();
    const int gridBottom = view.mapTo(&split, QPoint(0, view.height())).y();
    const QColor bars = jxqt::ToQColor(static_cast<uint32_t>(Trieto().BarColor()));
    const QImage picture = split.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect inWindow = jxtest::BoxOfColour(picture, bars);
    ASSERT_FALSE(inWindow.isEmpty());
    ASSERT_LE(inWindow.bottom() + 1, gridBottom);

    const std::filesystem::path pdf = temp / "trieto.pdf";
    jxqt::Printer::Current().setOutputFile(pdf.string());
    ASSERT_TRUE(window->PrintCurrentScreen());
    const QImage sheet = jxtest::PdfPageImage(pdf, kSheetDpi);
    ASSERT_FALSE(sheet.isNull());
    sheet.save(QCoreApplication::applicationDirPath() + "/screens_trieto_page.png");
    Screenshot("screens_trieto_page_window.png");

    // The bars' left, right and top edges tie the page to the window; their bottom on the page
    // stays above where the grid ends there.
    const QRect onPage = jxtest::BoxOfColour(sheet, bars);
    ASSERT_FALSE(onPage.isEmpty());
    const double scale = static_cast<double>(onPage.width()) / inWindow.width();
    const double gridBottomOnPage = onPage.top() + (gridBottom - inWindow.top()) * scale;
    EXPECT_LE(onPage.bottom() + 1, gridBottomOnPage + 1.5)
        << "bars reach " << onPage.bottom() + 1 << ", the grid ends at " << gridBottomOnPage;
    EXPECT_NEAR(onPage.height(), inWindow.height() * scale, 2.5);
}

}  // namespace
}  // namespace viewer
