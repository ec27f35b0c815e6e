// A grid drawn into a PDF as part of its window, as a printed screen draws it: a widget there gets
// no clip to its own area, so the grid keeps the row its edge cuts inside itself, and nothing of
// the cells is lost to the clips it sets.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPdfWriter>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/qt/grid/tests/GridTestSupport.h"
#include "testing/PdfPages.h"
#include "testing/TempFolder.h"

namespace gridpdf {
namespace {

constexpr int kRows = 10, kRowTwips = 600;  // 40 pixels at 96 dpi
constexpr int kSheetDpi = 100;
constexpr uint32_t kBarColor = 0xC0C000;  // teal
const QColor kTeal(0, 192, 192);
const QColor kOwnerRed(220, 0, 0);

class GridInPdf : public ::testing::Test, private gridtest::WithApp {
protected:
    GridInPdf() {
        // The pane below is made first, so the grid paints after it and over it where it spills.
        below_ = new QWidget(&window_);
        below_->setAutoFillBackground(true);
        QPalette palette = below_->palette();
        palette.setColor(QPalette::Window, Qt::yellow);
        below_->setPalette(palette);
        grid_ = new jxgrid::Grid(&window_);
        jxgrid::GridModel& model = grid_->Model();
        gridtest::Fill(*grid_, kRows, 3);
        model.SetFixedRows(0);
        model.SetFixedCols(0);
        model.SetDefaultSizes(kRowTwips, 1500);
        for (int r = 0; r < kRows; ++r) model.SetFlood(r, 1, 100, kBarColor);
        // Column 2 is the owner's, who fills the whole cell it is given.
        grid_->SetOwnerDraw([](QPainter& painter, int, int col, const QRect& rect, bool& done) {
            if (col != 2) return;
            painter.fillRect(rect, kOwnerRed);
            done = true;
        });
    }
    // The grid over the pane below, its edge through the middle of its fourth row.
    void LayOut() {
        gridtest::Show(window_, 400, 300);
        grid_->setGeometry(0, 0, 400, 200);
        QApplication::processEvents();
        const int frame = grid_->height() - grid_->viewport()->height();
        const int rowHeight = grid_->CellRect(0, 0).height();
        grid_->setGeometry(0, 0, 400, rowHeight * 3 + rowHeight / 2 + frame);
        below_->setGeometry(0, grid_->height(), 400, 300 - grid_->height());
        QApplication::processEvents();
    }

    QWidget window_;
    QWidget* below_ = nullptr;
    jxgrid::Grid* grid_ = nullptr;
};

TEST_F(GridInPdf, TheCutRowStaysInsideTheGridAndEveryCellIsDrawn) {
    if (!jxtest::HasPdfToPpm()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    LayOut();
    const QRect cut = grid_->CellRect(3, 0);
    ASSERT_GE(cut.bottom() + 1 - grid_->viewport()->height(), cut.height() / 3) << "row 3 should be cut";
    jxtest::TempFolder temp;
    const std::filesystem::path pdf = temp / "window.pdf";
    // The window placed and scaled unevenly on the page, as a printed screen is.
    const QPointF offset(600, 450);
    const double scaleX = 8, scaleY = 6.5;
    int resolution = 0;
    {
        QPdfWriter writer(QString::fromStdString(pdf.string()));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        resolution = writer.resolution();
        QPainter painter(&writer);
        painter.translate(offset);
        painter.scale(scaleX, scaleY);
        window_.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    const QImage sheet = jxtest::PdfPageImage(pdf, kSheetDpi);
    ASSERT_FALSE(sheet.isNull());
    sheet.save("grid_in_pdf.png");
    const double toSheet = static_cast<double>(kSheetDpi) / resolution;
    auto sheetY = [&](int windowY) { return (offset.y() + windowY * scaleY) * toSheet; };
    const QWidget& view = *grid_->viewport();
    const double viewBottom = sheetY(view.mapTo(&window_, QPoint(0, view.height())).y());
    const double firstRowBottom = sheetY(view.mapTo(&window_, QPoint(0, grid_->CellRect(0, 0).bottom())).y());
    for (const QColor& colour : {kTeal, kOwnerRed}) {
        SCOPED_TRACE(colour.name().toStdString());
        const QRect drawn = jxtest::BoxOfColour(sheet, colour);
        ASSERT_FALSE(drawn.isEmpty()) << "the cells were drawn";
        EXPECT_GT(drawn.bottom(), firstRowBottom) << "the rows after the first were drawn";
        EXPECT_LE(drawn.bottom() + 1, viewBottom + 1.5) << "nothing past the grid's edge";
    }
}

}  // namespace
}  // namespace gridpdf
