/*
 * Shows real grids, grabs them as images and checks chosen pixels, along with the model's state
 * after mouse input, fitting and printing. Most tests fill the fixture's grid through its model,
 * show it at a fixed size, take a shot and read colours at positions derived from CellRect. Cell
 * rectangles are in viewport coordinates and the shot covers the whole widget, so positions are
 * mapped before a pixel is read. The printing tests go through a PDF or an image page instead, and
 * the measuring tests compare widths without showing anything. The shots are also saved as PNG
 * files in the working directory.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <thread>
#include <vector>

#include "platform/qt/Picture.h"
#include "platform/qt/Units.h"
#include "platform/qt/grid/tests/GridTestSupport.h"
#include "testing/TempFolder.h"

namespace {

using jxgrid::Grid;
using jxgrid::GridModel;

// Pending events are handled first, so that layout and scroll changes have settled before the
// grab. A failed save fails the test but still returns the image.
QImage Shot(Grid& grid, const char* file) {
    QApplication::processEvents();
    const QImage shot = grid.grab().toImage();
    EXPECT_TRUE(shot.save(file));
    return shot;
}

// The position is used as an image pixel as it stands, so it must be in the grid's coordinates,
// not the viewport's, and one widget unit must be one pixel.
QColor PixelAt(const QImage& image, QPoint widgetPos) {
    return image.pixelColor(widgetPos);
}

class GridView : public ::testing::Test, private gridtest::WithApp {
protected:
    // Viewport coordinates of a cell's centre in the grid's own (grab) coordinates.
    QPoint InGrid(const QRect& cell) const { return grid_.viewport()->mapTo(&grid_, cell.center()); }
    Grid grid_;
};

TEST_F(GridView, FormattedReportWithBordersAlternateRowsMergesBarsAndSpill) {
    GridModel& m = grid_.Model();
    m.SetCols(6);
    m.SetRows(2);
    m.SetFixedCols(0);
    m.SetFixedRows(2);
    // With row 0 allowed to merge, its six equal texts become a single title across the columns.
    m.SetMergeCells(jxgrid::gridMergeFree);
    m.SetMergeRow(0, true);
    for (int c = 0; c < 6; ++c) m.SetTextMatrix(0, c, "Weekly scrap report");
    const char* headers[] = {"Line", "Lot", "Scrap %", "Share", "Note", "Signed"};
    for (int c = 0; c < 6; ++c) m.SetTextMatrix(1, c, headers[c]);
    m.SetFixedAlignment(2, jxgrid::gridAlignCenterCenter);
    const struct {
        const char* items;
        double share;
    } rows[] = {
        {"Line 1\tA-17\t2.4\t24%\tGauge checked twice", 24},
        {"Line 1\tA-18\t0.8\t8%\t\tJK", 8},
        {"Line 2\tB-03\t5.1\t51%\tNew operator on nights\tJK", 51},
        {"Line 2\tB-04\t1.7\t17%\t", 17},
    };
    // AddItem appends, so Rows() - 1 is the row just added. Its bar in column 3 is given the same
    // percentage as the text there.
    for (const auto& row : rows) {
        grid_.AddItem(row.items);
        m.SetFlood(m.Rows() - 1, 3, row.share, 0x80C0FF);
    }
    m.SetMergeCol(0, true);
    grid_.AddItem("Total\t\t10.0\t100%\t");
    // Two header rows and four data rows come before it, so the total is row 6. The ranges below
    // depend on this number.
    const int total = m.Rows() - 1;
    m.FormatRange({total, 0, total, 4}, [](jxgrid::CellFormat& f) { f.bold = true; });
    m.SetBorderRange({2, 0, total - 1, 3}, 0x000000, 2, 2, 2, 2, 0, 0);
    m.SetBorderRange({total, 0, total, 3}, 0x000000, 0, 0, 0, 2, 0, 0);
    m.SetColWidth(0, 1100);
    m.SetColWidth(3, 1400);
    m.SetColWidth(4, 1200);
    grid_.Look().backColorAlternate = 0xF0E8E0;
    grid_.SetTextSpill(true);
    grid_.SetExtendLastCol(true);
    // A focus rectangle or a highlighted selection would change the colours of the pixels read
    // below.
    grid_.SetFocusRect(jxgrid::gridFocusNone);
    grid_.SetHighLight(jxgrid::gridHighlightNever);
    gridtest::Show(grid_, 560, 190);
    const QImage shot = Shot(grid_, "grid_report.png");

    EXPECT_EQ(m.MergedRange(0, 3), (jxgrid::CellRange{0, 0, 0, 5}));
    EXPECT_EQ(m.MergedRange(3, 0), (jxgrid::CellRange{2, 0, 3, 0}));
    // The alternate colour on the second data row, the plain one on the first.
    const QRect second = grid_.CellRect(3, 2), first = grid_.CellRect(2, 2);
    // Three pixels in from the corner is past the border and the grid lines, and clear of the
    // text.
    EXPECT_EQ(PixelAt(shot, InGrid(QRect(second.left() + 3, second.top() + 3, 1, 1))),
              jxqt::ToQColor(0xF0E8E0));
    EXPECT_EQ(PixelAt(shot, InGrid(QRect(first.left() + 3, first.top() + 3, 1, 1))),
              jxqt::ToQColor(jxqt::vbWindowBackground));
    // The outer border is black on the range's left edge.
    const QRect corner = grid_.CellRect(4, 0);
    EXPECT_EQ(PixelAt(shot, InGrid(QRect(corner.left(), corner.center().y(), 1, 1))), QColor(Qt::black));
    EXPECT_EQ(grid_.CellRect(2, 5).right(), grid_.viewport()->width() - 1) << "the last column stretches";
    // The note of row 2 runs on over the empty cell beside it; an empty row's cell stays empty.
    auto inkIn = [&](const QRect& cell) {
        // The two-pixel inset keeps grid lines and borders from counting as ink. A lightness below
        // 100 is darker than any cell background used here, so it means text.
        for (int x = cell.left() + 2; x < cell.right() - 2; ++x)
            for (int y = cell.top() + 2; y < cell.bottom() - 2; ++y)
                if (PixelAt(shot, InGrid(QRect(x, y, 1, 1))).lightness() < 100) return true;
        return false;
    };
    // Row 2 was added with five fields, so its sixth cell is empty, and its note is too long for a
    // 1200-twip column. Row 5 has an empty note, so nothing can run on into its last cell.
    EXPECT_TRUE(inkIn(grid_.CellRect(2, 5)));
    EXPECT_FALSE(inkIn(grid_.CellRect(5, 5)));
}

TEST_F(GridView, OwnerDrawnCellsAfterTheBackgroundAndTheRestDrawnByTheGrid) {
    gridtest::Fill(grid_, 8, 4);
    GridModel& m = grid_.Model();
    for (int r = 1; r < 8; ++r) m.SetBackColor(r, 2, 0xE0FFE0);
    std::vector<std::pair<int, int>> asked;
    grid_.SetOwnerDraw([&](QPainter& p, int row, int col, const QRect& rect, bool& done) {
        // Recorded before the early return, so the list holds the cells that were offered, not
        // just those the callback drew.
        asked.push_back({row, col});
        // Returning with done untouched leaves the cell to the grid, as for column 1, which is
        // checked at the end.
        if (col != 2 || row == 0) return;
        // The bar grows with the row: in row 5 it is 60 pixels wide and starts 24 from the left,
        // so the pixel read at 26 lies inside it.
        const int level = row * 12;
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(200, 40, 40));
        p.setPen(Qt::NoPen);
        const int size = std::min(rect.height() - 4, 6 + row);
        p.drawEllipse(QRect(rect.left() + 4, rect.center().y() - size / 2, size, size));
        p.fillRect(QRect(rect.left() + 24, rect.top() + 4, level, rect.height() - 8), QColor(40, 40, 200));
        done = true;
    });
    gridtest::Show(grid_, 360, 200);
    // Drops the cells offered while the window was being shown, so the checks below rest on the
    // paint made for the shot.
    asked.clear();
    const QImage shot = Shot(grid_, "grid_owner_drawn.png");
    EXPECT_NE(std::find(asked.begin(), asked.end(), std::make_pair(0, 0)), asked.end())
        << "fixed cells are offered too";
    EXPECT_NE(std::find(asked.begin(), asked.end(), std::make_pair(7, 3)), asked.end());
    const QRect drawn = grid_.CellRect(5, 2), plain = grid_.CellRect(5, 1);
    EXPECT_EQ(PixelAt(shot, InGrid(QRect(drawn.left() + 26, drawn.center().y(), 1, 1))), QColor(40, 40, 200));
    // The bar starts four pixels below the cell's top, so a pixel at two is above it and shows the
    // row's background colour.
    EXPECT_EQ(PixelAt(shot, InGrid(QRect(drawn.right() - 3, drawn.top() + 2, 1, 1))),
              jxqt::ToQColor(0xE0FFE0))
        << "the grid painted the background first";
    // The grid drew column 1 itself: its text's pixels are darker than the background somewhere.
    bool inked = false;
    // Scans the cell's middle line, since the exact place of a glyph's strokes depends on the
    // font.
    for (int x = plain.left(); x < plain.right(); ++x)
        if (PixelAt(shot, InGrid(QRect(x, plain.center().y(), 1, 1))).lightness() < 128) inked = true;
    EXPECT_TRUE(inked);
}

TEST_F(GridView, TreeGridIndentsByLevelAndItsBoxesCollapse) {
    GridModel& m = grid_.Model();
    m.SetCols(3);
    m.SetRows(1);
    m.SetFixedCols(0);
    m.SetTextMatrix(0, 0, "Question");
    m.SetTextMatrix(0, 1, "Code");
    m.SetTextMatrix(0, 2, "Answers");
    // AddNode returns the new node's row, which serves as the parent for the next ones; -1 makes a
    // top-level node. The rows come out as 1 Defect type, 2 Surface, 3 Scratch, 4 Dent, 5
    // Dimension, 6 Cause, 7 Tooling.
    const int defects = m.AddNode(-1, false, "Defect type\t01\t3");
    const int surface = m.AddNode(defects, false, "Surface\t0101\t2");
    m.AddNode(surface, false, "Scratch\t010101");
    m.AddNode(surface, false, "Dent\t010102");
    m.AddNode(defects, false, "Dimension\t0102");
    const int cause = m.AddNode(-1, false, "Cause\t02\t1");
    m.AddNode(cause, false, "Tooling\t0201");
    m.SetColWidth(0, 2600);
    grid_.SetTreeVisible(true);
    gridtest::Show(grid_, 420, 200);
    Shot(grid_, "grid_tree.png");

    // Taken before the click, while row 4 is still shown, to remember the place on screen where
    // Dent was.
    const QRect dent = grid_.CellRect(4, 0);
    const QRect box = jxgrid::TreeBoxRect(m, surface, grid_.CellRect(surface, 0));
    QTest::mouseClick(grid_.viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
    EXPECT_TRUE(m.IsCollapsed(surface));
    EXPECT_FALSE(m.RowShown(4));
    // Collapsing Surface hides rows 3 and 4, so the shown rows are 0, 1, 2, 5, 6, 7. The fifth
    // place, where Dent was, now holds row 6.
    EXPECT_EQ(grid_.HitTest(dent.center()).row, 6) << "the rows below move up";
    Shot(grid_, "grid_tree_collapsed.png");
}

// A data source that makes up each text when asked, so a million records take no memory, and
// counts the requests. Records and fields count from 0 but their texts from 1: record 999999,
// field 3 gives "R1000000.4".
class Million : public jxgrid::GridDataSource {
public:
    int FieldCount() const override { return 4; }
    int RecordCount() const override { return 1000000; }
    std::string FieldName(int field) const override { return "Field " + std::to_string(field + 1); }
    std::string Data(int field, int record) const override {
        ++asked;
        return "R" + std::to_string(record + 1) + "." + std::to_string(field + 1);
    }
    void SetData(int, int, const std::string&) override {}
    // Mutable because Data() is const and still has to count.
    mutable int asked = 0;
};

TEST_F(GridView, MillionVirtualRowsScrolledToTheEndPaintOnlyWhatIsInView) {
    Million source;
    grid_.Model().SetDataSource(&source);
    for (int c = 1; c <= 4; ++c) grid_.Model().SetColWidth(c, 1300);
    grid_.Model().SetColWidth(0, 300);
    gridtest::Show(grid_, 420, 240);
    EXPECT_TRUE(grid_.verticalScrollBar()->isVisible());
    // Far past the last row on purpose: the top row must stop at the scroll bar's maximum, not at
    // the number asked for.
    grid_.SetTopRow(2000000);
    EXPECT_EQ(grid_.TopRow(), grid_.verticalScrollBar()->maximum());
    EXPECT_TRUE(grid_.RowIsVisible(1000000));
    EXPECT_FALSE(grid_.RowIsVisible(grid_.TopRow() - 1));
    // Only the requests made from here on, for the shot at the end of the grid, are counted.
    source.asked = 0;
    const QImage shot = Shot(grid_, "grid_virtual_end.png");
    EXPECT_GT(source.asked, 0);
    // A dozen rows of four fields is about 48 texts. The limit leaves room for several reads of
    // each text and a repeated paint, yet stays far below the number of records.
    EXPECT_LT(source.asked, 400) << "a page of about a dozen rows asks for about a page of texts";
    EXPECT_EQ(grid_.Model().TextMatrix(1000000, 4), "R1000000.4");

    // The user cannot reorder a source's records or fields, nor tick a record.
    grid_.SetAllowUserDragRows(true);
    grid_.SetAllowUserMoveColumns(true);
    // Dragging and editing are switched on, so that what stops the changes below is the data
    // source and not a setting.
    grid_.SetEditable(true);
    grid_.Model().SetColEditor(2, {jxgrid::EditorKind::Check, "", 0, ""});
    // Press and release without a move between them. With the same point given twice it is a plain
    // click, which is how the check cell is tried below.
    auto drag = [&](QPoint from, QPoint to) {
        QTest::mousePress(grid_.viewport(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseRelease(grid_.viewport(), Qt::LeftButton, Qt::NoModifier, to);
    };
    const int top = grid_.TopRow();
    drag(grid_.CellRect(top + 1, 0).center(), grid_.CellRect(top + 4, 0).center());
    drag(grid_.CellRect(0, 1).center(), grid_.CellRect(0, 3).center());
    drag(grid_.CellRect(top + 2, 2).center(), grid_.CellRect(top + 2, 2).center());
    // Header, record and check state are as before: the row drag, the column drag and the click
    // changed nothing.
    EXPECT_EQ(grid_.Model().TextMatrix(0, 1), "Field 1");
    EXPECT_EQ(grid_.Model().TextMatrix(top + 1, 1), "R" + std::to_string(top + 1) + ".1");
    EXPECT_EQ(grid_.Model().CellChecked(top + 2, 2), jxgrid::gridNoCheckbox);
    // The source is a local and is destroyed before the fixture's grid, so the grid must let go of
    // it here.
    grid_.Model().SetDataSource(nullptr);
}

TEST_F(GridView, AutoSizeMeasuresInTheGridsFontAndTextWidthInAnyFont) {
    QFont font("DejaVu Sans", 10);
    grid_.Look().font = font;
    grid_.LookChanged();
    gridtest::Fill(grid_, 3, 3);
    grid_.Model().SetTextMatrix(2, 1, "a rather long text");
    // The last argument is extra width in twips; it comes back as the + 30 in the expected value.
    grid_.AutoSize(1, 1, false, 30);
    const double dpi = jxqt::ScreenDpi();
    const int expected =
        static_cast<int>(jxqt::PixelsToTwips(grid_.TextWidth("a rather long text", font), dpi) + 0.5) + 30;
    EXPECT_EQ(grid_.Model().ColWidth(1), expected);
    // The width is the font's advance plus the padding on both sides and one pixel more, so a
    // column set to it holds the text with its margins.
    EXPECT_EQ(grid_.TextWidth("a rather long text", font),
              QFontMetrics(font).horizontalAdvance("a rather long text") + 2 * jxgrid::kCellPadding + 1);
    QFont big("DejaVu Sans", 20);
    EXPECT_GT(grid_.TextWidth("a rather long text", big), grid_.TextWidth("a rather long text", font));
}

// Widths are remembered between fits: a refit after the font changed (with or without
// LookChanged) measures in the new font, bold cells in its bold face.
TEST_F(GridView, RefittingFollowsTheFontItWasLastFittedIn) {
    const std::string text = "WWW www 1234.5";
    gridtest::Fill(grid_, 3, 3);
    grid_.Model().SetTextMatrix(1, 1, text);
    grid_.Model().SetTextMatrix(1, 2, text);
    grid_.Model().SetBold(1, 2, true);
    const double dpi = jxqt::ScreenDpi();
    // Pixels to whole twips, rounded to nearest, the same sum AutoSize must arrive at.
    auto twips = [&](const QFont& font) {
        return static_cast<int>(jxqt::PixelsToTwips(grid_.TextWidth(text, font), dpi) + 0.5);
    };
    // The order is the point of the table. Going from 10 to 20 points and back without LookChanged
    // would expose a width remembered from the previous font, and the last case returns to a font
    // already measured after another family came between.
    const struct {
        const char* family;
        int points;
        bool lookChanged;
    } cases[] = {
        {"DejaVu Sans", 10, true},      {"DejaVu Sans", 20, false}, {"DejaVu Sans", 10, false},
        {"DejaVu Sans Mono", 10, true}, {"DejaVu Sans", 10, true},
    };
    for (const auto& c : cases) {
        const QFont font(c.family, c.points);
        // Column 2 holds the same text in a bold cell, so its expected width comes from the bold
        // face of the same font.
        QFont bold = font;
        bold.setBold(true);
        grid_.Look().font = font;
        if (c.lookChanged) grid_.LookChanged();
        grid_.AutoSize(1, 2, false);
        EXPECT_EQ(grid_.Model().ColWidth(1), twips(font)) << c.family << " " << c.points;
        EXPECT_EQ(grid_.Model().ColWidth(2), twips(bold)) << c.family << " " << c.points << " bold";
    }
}

// Measures made for other threads, used on three threads at once while the grid's own measure is
// used on this one, give the grid's own widths in its font and its bold face.
TEST_F(GridView, LinesMeasuredOnOtherThreadsHaveTheGridsWidths) {
    // The third text has bytes above 127, so the conversion from bytes to characters is compared
    // between the threads as well.
    const std::vector<std::string> texts = {"WWW www 1234.5", "iiii", "caf\xe9 cr\xe8me", "-0.000123",
                                            "Total"};
    for (const QFont& font :
         {QFont("DejaVu Sans", 10), QFont("DejaVu Sans Mono", 13), QFont("DejaVu Serif", 8)}) {
        grid_.Look().font = font;
        grid_.LookChanged();
        // Ten widths, the five texts plain and then bold. The threads fill their lists in the same
        // order, so whole vectors can be compared.
        std::vector<int> expected;
        for (bool bold : {false, true})
            for (const std::string& text : texts) expected.push_back(grid_.LineWidthPixels(text, bold));
        // Sized before the threads start and not resized later, because each thread keeps a
        // reference to its own element.
        std::vector<std::vector<int>> measured(3);
        {
            // A jthread joins when destroyed, so the end of this block waits for the three threads
            // and the lists are complete before they are compared.
            std::vector<std::jthread> threads;
            // ThreadLinePixels() is called in the capture list, thus on this thread, and each
            // thread gets a measure of its own. The grid itself is not touched from the others.
            for (auto& widths : measured)
                threads.emplace_back([&texts, &widths, pixels = grid_.ThreadLinePixels()] {
                    for (int pass = 0; pass < 2; ++pass) {  // the second from the thread's kept widths
                        // Emptied on each pass, so the list compared afterwards is the one from
                        // the second pass.
                        widths.clear();
                        for (bool bold : {false, true})
                            for (const std::string& text : texts) widths.push_back(pixels(text, bold));
                    }
                });
            // Keeps the grid's own measure busy while the threads run, switching between bold and
            // plain on every pass.
            for (int pass = 0; pass < 50; ++pass)
                for (const std::string& text : texts) grid_.LineWidthPixels(text, pass % 2 == 0);
        }
        for (const auto& widths : measured) EXPECT_EQ(widths, expected) << font.family().toStdString();
    }
}

TEST_F(GridView, ACellsTextEndsAtItsNul) {
    // Drawn as the same texts without what follows the NUL, in both a plain and a fixed cell.
    const auto shot = [](const std::string& tail) {
        // A new grid for each shot, so the two images can differ only through the tail.
        Grid grid;
        gridtest::Fill(grid, 3, 2);
        grid.Model().SetTextMatrix(0, 1, "As Of:" + tail);
        grid.Model().SetTextMatrix(1, 1, "Before/After Range" + tail);
        grid.Model().SetColWidth(1, 4000);
        grid.SetFocusRect(jxgrid::gridFocusNone);
        grid.SetHighLight(jxgrid::gridHighlightNever);
        gridtest::Show(grid, 400, 120);
        return Shot(grid, "grid_nul.png");
    };
    // Both texts carry the same ten spaces. The first adds a NUL and an "x", so the images differ
    // if anything after the NUL is drawn or affects the layout.
    const std::string padding(10, ' ');
    EXPECT_EQ(shot(padding + std::string(1, '\0') + "x"), shot(padding));
}

TEST_F(GridView, BackgroundPictureCentredBelowTheCells) {
    // A single row leaves the middle of the viewport free of cells, so the picture shows there.
    grid_.Model().SetRows(1);
    QImage picture(60, 30, QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 10));
    grid_.SetBackgroundPicture(picture);
    gridtest::Show(grid_, 300, 200);
    const QImage shot = Shot(grid_, "grid_background.png");
    const QPoint centre = grid_.viewport()->mapTo(&grid_, grid_.viewport()->rect().center());
    EXPECT_EQ(PixelAt(shot, centre), QColor(10, 200, 10));
}

TEST_F(GridView, CellPicturesSitWhereTheirAlignmentSays) {
    gridtest::Fill(grid_, 4, 4);
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    auto picture = std::make_shared<jxqt::Picture>(red);
    const struct {
        int alignment;
        QPoint (*covered)(const QRect& cell);  // a pixel the picture covers
    } cases[] = {
        {jxgrid::gridAlignCenterCenter, [](const QRect& cell) { return cell.center(); }},
        {jxgrid::gridAlignRightBottom,
         [](const QRect& cell) { return QPoint(cell.right() - 6, cell.bottom() - 4); }},
    };
    // Shown once; each pass then replaces the picture of the same cell, and the shot repaints it.
    gridtest::Show(grid_, 300, 120);
    for (const auto& c : cases) {
        grid_.Model().SetPicture(2, 2, picture, c.alignment);
        const QImage shot = Shot(grid_, "grid_picture.png");
        const QPoint at = c.covered(grid_.CellRect(2, 2));
        EXPECT_EQ(PixelAt(shot, grid_.viewport()->mapTo(&grid_, at)), QColor(Qt::red)) << c.alignment;
    }
}

// Counts the page objects in the raw file. The lookahead skips "/Type /Pages", the node that
// groups the pages. Latin-1 turns each byte into one character, so binary streams do not upset the
// search.
int PdfPages(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QString bytes = QString::fromLatin1(file.readAll());
    return static_cast<int>(bytes.count(QRegularExpression("/Type\\s*/Page(?!s)")));
}

TEST_F(GridView, PrintingRepeatsTheHeaderOnEveryPageOfA200RowGrid) {
    jxtest::TempFolder temp;
    // One header row and 200 data rows. The header takes a row of each page, so 56 rows a page
    // hold 55 of data and 200 need four pages; 42 rows hold 41 and need five.
    gridtest::Fill(grid_, 201, 4);
    grid_.Model().SetDefaultSizes(255, 1200);
    for (int c = 0; c < 4; ++c) grid_.Model().SetTextMatrix(0, c, "Header " + std::to_string(c));
    // 255-twip rows on 10 inches of letter or 10.69 of A4 (half-inch margins): 56 or 60 rows a
    // page with the header, so 4 pages; on 7.5 or 7.27 inches across: 42 or 41 rows, so 5.
    const struct {
        int orientation;
        size_t pages;
    } cases[] = {{jxgrid::gridPortrait, 4}, {jxgrid::gridLandscape, 5}};
    std::vector<std::vector<int>> pages;
    for (const auto& c : cases) {
        jxgrid::PrintSettings settings;
        settings.documentName = "Scrap list";
        settings.showDialog = true;  // no display: printed without asking
        settings.orientation = c.orientation;
        settings.marginTop = settings.marginBottom = 720;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString path = QString::fromStdString((temp / "grid.pdf").string());
        printer.setOutputFileName(path);
        ASSERT_TRUE(grid_.PrintGrid(settings, printer));
        EXPECT_EQ(printer.docName().toStdString(), "Scrap list");
        // Read after printing, when the printer's layout has the orientation and margins of these
        // settings, so that Paginate works with the height the print used.
        const int pageHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();
        pages = jxgrid::Paginate(grid_.Model(), jxgrid::PixelScale{double(printer.resolution())}, pageHeight);
        EXPECT_EQ(pages.size(), c.pages) << c.orientation;
        EXPECT_EQ(PdfPages(path), static_cast<int>(pages.size()));
        // Counts data rows only, leaving out each page's repeated header, so the sum over the
        // pages must be 200 again.
        int printed = 0;
        for (const auto& page : pages) {
            ASSERT_FALSE(page.empty());
            EXPECT_EQ(page.front(), 0) << "the header row heads every page";
            printed += static_cast<int>(page.size()) - 1;
        }
        EXPECT_EQ(printed, 200);
        EXPECT_EQ(pages.back().back(), 200);
    }

    // The second page as it is printed, at screen resolution, for a look.
    QImage page(static_cast<int>(grid_.Model().ColWidth(0) / 15.0 * 4 + 20), 400, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    // Here pages still holds the landscape result of the last pass. The first 20 entries of its
    // second page are the header and 19 data rows, enough for the 400-pixel image.
    jxgrid::PaintPage(painter, grid_.Model(), grid_.Look(), jxgrid::PixelScale{96},
                      std::vector<int>(pages[1].begin(), pages[1].begin() + 20), {});
    // The painter must finish with the image before it is saved.
    painter.end();
    EXPECT_TRUE(page.save("grid_print_page2.png"));
}

}  // namespace

namespace {

// A title in a fixed cell runs on over its empty neighbours on a page too, where a pixel is far
// smaller than the screen's: the printed report's title is not cut at its first cell.
TEST_F(GridView, APrintedTitleRunsOnOverItsEmptyNeighbours) {
    GridModel& model = grid_.Model();
    model.SetRows(2);
    model.SetCols(4);
    model.SetFixedRows(1);
    model.SetFixedCols(0);
    // 600 twips are 0.4 inch, or 125 pixels at 300 dpi, so the title has to cross several cells.
    for (int c = 0; c < 4; ++c) model.SetColWidth(c, 600);
    model.SetTextMatrix(0, 0, "Line 1 - Shaft machining");
    grid_.SetTextSpill(true);
    constexpr int kPageDpi = 300;
    const jxgrid::PixelScale scale{double(kPageDpi)};
    QImage page(4 * scale.ColWidth(model, 0), scale.RowHeight(model, 0) * 2, QImage::Format_RGB32);
    // The image's resolution decides how large a point size is drawn: at 300 dpi, 9 points are
    // 37.5 pixels. Without it the font would not match the cells, which are scaled for 300 dpi.
    page.setDotsPerMeterX(static_cast<int>(kPageDpi / 0.0254));
    page.setDotsPerMeterY(static_cast<int>(kPageDpi / 0.0254));
    page.fill(Qt::white);
    jxgrid::GridLook look = grid_.Look();
    look.font.setPointSizeF(9);
    jxgrid::PaintOptions options;
    // PaintPage is given the model and the look, not the grid, so spilling has to be asked for in
    // its options too.
    options.spill = true;
    QPainter painter(&page);
    jxgrid::PaintPage(painter, model, look, scale, {0}, options);
    painter.end();
    page.save("grid_print_title.png");
    // Measured against the page, so the width is in the page's pixels and not the screen's.
    const int need = jxgrid::TextWidthPixels("Line 1 - Shaft machining", QFontMetrics(look.font, &page));
    // A title that ended within the first two cells would leave nothing to look for in the third.
    ASSERT_GT(need, 2 * scale.ColWidth(model, 0));
    // Text ink in the third cell, up to where the title ends.
    int inked = 0;
    const int top = scale.RowHeight(model, 0);
    const int third = 2 * scale.ColWidth(model, 0);
    for (int x = third + 2; x < need - 4; ++x)
        for (int y = 2; y < top - 2; ++y)
            if (qGray(page.pixel(x, y)) < 96) {
                // Leaving the inner loop at the first dark pixel counts each pixel column once, so
                // inked is a number of columns, not of pixels.
                ++inked;
                break;
            }
    // Gaps between letters have no ink, so a quarter of the columns from the third cell's left
    // edge to the title's end is enough.
    EXPECT_GT(inked, (need - third) / 4);
}

}  // namespace
