/*
 * Paints a small log sheet and judges it by the pixels of the grabbed image. The fixture feeds the
 * grid from a data source that reads the repository in the shared viewer state, and installs the
 * drawing code with a callback that picks the style. The tests change the style or the repository,
 * repaint, and compare colours at cell edges or the place where a text ends.
 */
#include "viewer/screens/qt/LogSheetDrawing.h"

#include <gtest/gtest.h>

#include <QImage>

#include "platform/qt/Colors.h"
#include "platform/qt/grid/Grid.h"
#include "testing/QtTesting.h"
#include "viewer/screens/FlexDataSource.h"
#include "viewer/screens/LogSheetCells.h"
#include "viewer/screens/tests/SmallRepository.h"
#include "viewer/shell/ColorHelpers.h"
#include "viewer/shell/ViewerState.h"

namespace viewer {
namespace {

// Date and Width (limits 8..12) over four records; range 2 = records 2..4.
class LogSheetDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        ResetViewerState();
        // Width holds one value above the upper limit, 13.5 in record 2, next to 10 and 9, which
        // lie within 8 to 12.
        repository = testing::MakeRepository({{"Date", jxrep::jxDateTime}, {"Width", jxrep::jxNumeric, 2}},
                                             {{testing::At(2024, 3, 5, 0), vb::Variant(10.0)},
                                              {testing::At(2024, 3, 6, 0), vb::Variant(13.5)},
                                              {testing::At(2024, 3, 7, 0), vb::Variant(9.0)},
                                              {testing::At(2024, 3, 8, 0), vb::Variant(123456789.25)}});
        repository->FieldAt(1)->setFormatString("YYYY-MM-DD");
        jxrep::jxChartLimits& limits = *repository->FieldAt(2)->Limits();
        // Blanked first, so that the two fixed limits set next are the ones that apply.
        testing::BlankLimits(limits);
        limits.setUCLType(jxrep::JXLT_FIXED);
        limits.setUCL(12);
        limits.setLCLType(jxrep::JXLT_FIXED);
        limits.setLCL(8);
        testing::SetRange(*repository, 2, 2, 4);
        TheViewerState().repository = repository;

        grid.resize(240, 160);
        jxgrid::GridModel& model = grid.Model();
        model.SetCols(2);
        model.SetRows(kLogSheetFixedRows);
        model.SetFixedRows(kLogSheetFixedRows);
        model.SetFixedCols(0);
        model.SetDataSource(&source);
        // Grid columns count from zero and repository fields from one, so column 0 takes the
        // header of field 1.
        for (int col = 0; col < 2; ++col) {
            const LogSheetHeader header = LogSheetHeaderOf(*repository, col + 1);
            model.SetTextMatrix(0, col, header.Name);
            model.SetTextMatrix(2, col, header.Label);
        }
        model.SetColAlignment(0, jxgrid::gridAlignLeftCenter);
        model.SetColAlignment(1, jxgrid::gridAlignRightCenter);
        model.SetColWidth(1, 900);
        // The callback reads the member when it is called, so a test can switch the style later
        // without installing the drawing again.
        qt::InstallLogSheetDrawing(grid, TheViewerState(), [this] { return classic; });
        grid.show();
    }
    void TearDown() override { ResetViewerState(); }
    // The colour just inside the cell's left edge, where no text is drawn.
    QColor EdgeColour(const QImage& image, int row, int col) {
        const QRect rect = grid.CellRect(row, col);
        // CellRect is relative to the viewport, but the image shows the whole grid, so the point
        // is mapped before the pixel is read.
        return image.pixelColor(grid.viewport()->mapTo(&grid, QPoint(rect.left() + 2, rect.center().y())));
    }
    QApplication& app = jxtesting::App();  // before the grid
    std::shared_ptr<jxrep::JxRepository> repository;
    // Declared before the grid because members are destroyed in reverse order: the grid goes
    // first, while the source it points to still exists.
    FlexDataSource source{TheViewerState()};
    jxgrid::Grid grid;
    bool classic = false;
};

TEST_F(LogSheetDrawing, FadedFillOrClassicText) {
    const int32_t band = repository->GetValueColor(2, 2, 2);
    // A colour of 0 would mean there is no band to test, and the comparisons below would prove
    // little.
    ASSERT_NE(band, 0);
    QImage faded = grid.grab().toImage();
    jxtesting::Screenshot(grid, "log_sheet_faded.png");
    // Row 4 is record 2, since the records start at grid row 3. Its 13.5 exceeds the limit of 12,
    // so the cell is filled with the faded band colour.
    EXPECT_EQ(EdgeColour(faded, 4, 1), jxqt::ToQColor(static_cast<uint32_t>(GetFadedColor(band))));
    // Date cells of records before range 2 are grey.
    EXPECT_EQ(EdgeColour(faded, 3, 0), jxqt::ToQColor(0xCCCCCC));

    classic = true;
    // The grid cannot notice a change of the flag, so a repaint is requested.
    grid.viewport()->update();
    QImage plain = grid.grab().toImage();
    jxtesting::Screenshot(grid, "log_sheet_classic.png");
    EXPECT_NE(EdgeColour(plain, 4, 1), jxqt::ToQColor(static_cast<uint32_t>(GetFadedColor(band))));
    // Rows 4 and 5 hold 13.5 and 9, one outside the limits and one inside; in the classic style
    // both have the same background.
    EXPECT_EQ(EdgeColour(plain, 4, 1), EdgeColour(plain, 5, 1));
}

// Stored text is 8-bit text of the ANSI code page: "M\xFCller" shows as "Müller", as wide as
// "Muller", and not with a replacement character.
TEST_F(LogSheetDrawing, StoredTextShowsInTheAnsiCodePage) {
    repository = testing::MakeRepository({{"Name", jxrep::jxText}, {"Width", jxrep::jxNumeric, 2}},
                                         {{vb::Variant(std::string("M\xFCller")), vb::Variant(10.0)},
                                          {vb::Variant(std::string("Muller")), vb::Variant(10.0)}});
    // The source reads through the viewer state, so replacing the fixture's pointer alone would
    // leave the old records on show.
    TheViewerState().repository = repository;
    // Detaching and attaching the same source makes the model take up the new repository, which
    // has two records instead of four.
    grid.Model().SetDataSource(nullptr);
    grid.Model().SetDataSource(&source);
    grid.viewport()->update();
    const QImage shown = grid.grab().toImage();
    jxtesting::Screenshot(grid, "log_sheet_ansi_text.png");
    // The right end of the darkest pixels of a cell: where its text ends.
    const auto textEnd = [&](int row) {
        const QRect cell = grid.CellRect(row, 0).translated(grid.viewport()->mapTo(&grid, QPoint()));
        // Stays -1 if the cell has no dark pixel, which the assertion on the plain name catches.
        int end = -1;
        // Columns are scanned from left to right, so the last dark pixel found is the rightmost
        // one. Grey values below 96 of 255 count as text.
        for (int x = cell.left(); x <= cell.right(); ++x)
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                if (qGray(shown.pixel(x, y)) < 96) end = x;
        return end;
    };
    const int umlaut = textEnd(kLogSheetFixedRows), plain = textEnd(kLogSheetFixedRows + 1);
    ASSERT_GT(plain, 0);
    // Both names end at the same pixel, since "ü" is as wide as "u"; a replacement character or a
    // second byte would shift the end.
    EXPECT_EQ(umlaut, plain);
}

}  // namespace
}  // namespace viewer
