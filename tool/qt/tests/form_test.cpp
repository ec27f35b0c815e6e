/*
 * Checks the scripts' form object and its window: copying the grid as text, printing a selected
 * block or the whole grid, and showing a picture above the grid. Each test starts from a four by
 * four grid, with message boxes recorded in the headless log. Display runs the window modally, so
 * a test installs its modal driver first; the driver looks at the window while it is up, and what
 * closing leaves behind is checked after Display returns.
 */
#include "tool/qt/Form.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <filesystem>
#include <utility>

#include "platform/com/Dispatch.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/Printer.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/grid/Grid.h"
#include "platform/qt/tests/QtTestApp.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "testing/PrintTargets.h"
#include "testing/TempFolder.h"
#include "tool/qt/frmJXform.h"

namespace {

namespace fs = std::filesystem;

class FormTest : public ::testing::Test {
protected:
    void SetUp() override {
        qttest::App();
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        // Through the grid's own script members, as a script fills it.
        com::DispatchPtr grid = form_.Grid();
        com::SetProperty(*grid, "Rows", vb::Variant(int32_t{4}));
        com::SetProperty(*grid, "Cols", vb::Variant(int32_t{4}));
        jxgrid::GridModel& model = form_.Window().Grid().Model();
        const char* cells[4][4] = {{"Lot", "Mean", "Range", ""},
                                   {"L1", "10.2", "", ""},
                                   {"L2", "two\r\nlines", "0.3", ""},
                                   {"L3", "", "", "x"}};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) model.SetTextMatrix(r, c, cells[r][c]);
    }
    // The modal driver, the current printer and the headless log outlive the fixture, so they are
    // reset here to keep one test's settings from the next.
    void TearDown() override {
        jxqt::SetModalDriverForTesting({});
        jxqt::Printer::Current().Reset();
        ui::headless::Clear();
    }
    // The application comes before the windows of the members below.
    QApplication& app_ = qttest::App();
    jxtool::qt::Form form_;
    jxtest::TempFolder temp_;
};

TEST_F(FormTest, CopyTakesShownRowsToTheirLastText) {
    jxgrid::GridModel& model = form_.Window().Grid().Model();
    model.SetRowHidden(3, true);
    model.SetColHidden(1, true);
    form_.Window().CopyGridToClipboard();
    // Hiding counts for rows only: row 3 is left out, while hidden column 1 is still copied. Each
    // line ends at its last cell with text, so L1 stops after 10.2, and the line break inside a
    // cell becomes one space, since it would otherwise split the row.
    EXPECT_EQ(jxqt::ClipboardText(), "Lot\tMean\tRange\r\nL1\t10.2\r\nL2\ttwo lines\t0.3\r\n");
}

TEST_F(FormTest, PrintSelectionNeedsABlockAndShowsEverythingAgain) {
    jxtool::qt::frmJXform& window = form_.Window();
    jxgrid::Grid& grid = window.Grid();
    window.PrintGridSelection();
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].prompt, "No Selection Specified to Print.");
    EXPECT_EQ(ui::headless::Log()[0].title, "JXtool");
    EXPECT_EQ(ui::headless::Log()[0].style, ui::vbExclamation);

    const std::string pdf = (temp_ / "selection.pdf").string();
    jxqt::Printer::Current().setOutputFile(pdf);
    // Row 2 is hidden beforehand and must be visible after the print: the print shows all rows
    // again instead of restoring the earlier state.
    grid.Model().SetRowHidden(2, true);
    grid.Select(1, 1, 2, 2);
    window.PrintGridSelection();
    EXPECT_GT(fs::file_size(pdf), 0u);
    for (int row = 0; row < 4; ++row) EXPECT_FALSE(grid.Model().RowHidden(row)) << row;
    for (int col = 0; col < 4; ++col) EXPECT_FALSE(grid.Model().ColHidden(col)) << col;
    EXPECT_TRUE(grid.Redraw());
}

// The form's grid prints through the grid's own print, which holds its file to the output rule and
// puts it in place only whole.
TEST_F(FormTest, APrintOntoAFileNoOutputMayTakeIsToldWithNothingChanged) {
    jxtool::qt::frmJXform& window = form_.Window();
    jxtest::ExpectPrintsOntoNoFileOutputMayTake([&] { window.PrintReport(); });
}

TEST_F(FormTest, DisplayLaysOutThePictureAndClosingStartsAfresh) {
    form_.setCaption(vb::Variant(std::string("Lot report")));
    form_.setPicture(vb::Variant((temp_ / "missing.png").string()));
    jxqt::SetModalDriverForTesting([](QDialog& dialog) {
        auto& window = dynamic_cast<jxtool::qt::frmJXform&>(dialog);
        EXPECT_TRUE(window.Picture()->isVisible());
        // The grid starts right where the picture box ends. The box keeps its place in the layout
        // even though its file does not exist.
        EXPECT_EQ(window.Grid().y(), window.Picture()->y() + window.Picture()->height());
        EXPECT_EQ(window.Grid().width(), window.width());
        jxtesting::ExpectLegible(window, "tool_form");
    });
    // Holding the old grid object keeps its address from being used again, so the last comparison
    // proves that a new one was made.
    com::DispatchPtr oldGrid = form_.Grid();
    form_.Display();
    // Closing clears the caption and the cells but keeps the picture's name for the next Display.
    EXPECT_EQ(form_.Caption(), "");
    EXPECT_EQ(vb::CStr(form_.Picture()), (temp_ / "missing.png").string());
    EXPECT_EQ(form_.Window().Grid().Model().TextMatrix(0, 0), "");
    EXPECT_NE(form_.Grid(), oldGrid);
}

// The picture is read from its file at its own size; a FIFO under the name leaves the box empty
// at once, never waiting for a writer.
TEST_F(FormTest, ThePictureIsReadFromARegularFileOnly) {
    QImage image(30, 12, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(QString::fromStdString((temp_ / "logo.png").string()), "PNG"));
    ASSERT_EQ(mkfifo((temp_ / "pipe.png").c_str(), 0600), 0);
    // Opening a FIFO for reading normally waits for a writer. Should that happen, the alarm ends
    // the run after 60 seconds instead of letting it hang.
    alarm(60);
    for (const auto& [name, size] : {std::pair{"logo.png", QSize(30, 12)}, std::pair{"pipe.png", QSize()}}) {
        SCOPED_TRACE(name);
        form_.setPicture(vb::Variant((temp_ / name).string()));
        QSize shown;
        jxqt::SetModalDriverForTesting([&](QDialog& dialog) {
            const QPixmap picture = dynamic_cast<jxtool::qt::frmJXform&>(dialog).Picture()->pixmap();
            // A null pixmap reports 0 by 0, while a default QSize is -1 by -1; the empty box is
            // mapped to the latter to match the case table.
            shown = picture.isNull() ? QSize() : picture.size();
        });
        form_.Display();
        EXPECT_EQ(shown, size);
    }
    // Cancels the pending alarm, which would otherwise end the program during a later test.
    alarm(0);
}

}  // namespace
