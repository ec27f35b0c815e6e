/*
 * Builds the report window, shows it modally and sends its grid to the printer or the clipboard.
 * The constructor creates the menu, picture box and grid; ShowReport then loads the picture, lays
 * out the window and blocks until it closes. PlaceGrid does the layout there and after each
 * resize. Printing a selection hides the other rows and columns in the grid's own model, runs the
 * ordinary print and shows them again.
 */
#include "tool/qt/frmJXform.h"

#include <QByteArray>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>

#include "engine/MemberTargets.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/qt/grid/Grid.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "tool/qt/GridReportText.h"

namespace jxtool::qt {
namespace {

constexpr const char* kNoSelection = "No Selection Specified to Print.";
constexpr const char* kFormMessageTitle = "JXtool";
// A twip is 1/1440 inch, so each margin is half an inch.
constexpr int kMarginTwips = 720;

// The bytes of the picture file; none when it cannot be read or is no regular file.
std::string PictureBytes(const std::string& pictureFile) {
    try {
        return files::ReadAllBytes(files::NativePath(pictureFile));
    } catch (const vb::Error&) {
        return {};
    }
}

}  // namespace

frmJXform::frmJXform() : QDialog(nullptr, Qt::Window) {
    setObjectName("frmJXform");
    resize(jxqt::TwipsToPixels(8775), jxqt::TwipsToPixels(7875));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    // Centring uses the window's size, so this must follow the resize above.
    move(jxqt::CentredPosition(size(), nullptr));

    menuBar_ = new QMenuBar(this);
    QMenu* file = menuBar_->addMenu("&File");
    file->addAction("&Print", this, [this] { PrintReport(); })->setObjectName("mnuPrint");
    file->addAction("Print &Selection", this, [this] { PrintGridSelection(); })
        ->setObjectName("mnuSelection");
    file->addAction("&Copy to Clipboard", this, [this] { CopyGridToClipboard(); })
        ->setObjectName("mnuCopyReport");
    file->addAction("E&xit", this, [this] { close(); })->setObjectName("mnuExit");
    // Gives the menu bar its real height before the window is shown; the picture and grid are
    // placed below it by that height.
    menuBar_->adjustSize();

    picture1_ = new QLabel(this);
    picture1_->setObjectName("Picture1");
    picture1_->setGeometry(0, menuBar_->height(), jxqt::TwipsToPixels(2415), jxqt::TwipsToPixels(615));
    picture1_->hide();
    grid_ = new jxgrid::Grid(this);
    grid_->setObjectName("Grid");
}

void frmJXform::ShowReport(const std::string& pictureFile) {
    if (!pictureFile.empty()) {
        picture1_->show();
        QPixmap picture;
        // A picture that cannot be read leaves the box empty at its size. Read through the file
        // layer, a FIFO under the name is refused at once instead of waited on.
        if (picture.loadFromData(QByteArray::fromStdString(PictureBytes(pictureFile)))) {
            picture1_->setPixmap(picture);
            picture1_->resize(picture.size());
        }
    } else {
        picture1_->hide();
    }
    // Must come after the picture is shown, hidden or resized, since the grid starts where the
    // picture ends.
    PlaceGrid();
    jxqt::RunModal(*this);
}

void frmJXform::PlaceGrid() {
    const int top = menuBar_->height();
    menuBar_->resize(width(), top);
    picture1_->move(0, top);
    // isHidden, not isVisible: before the window itself is shown, isVisible is false even for a
    // picture that will appear. With a menu 20 pixels high and a picture of 41, the grid starts at
    // 61, or at 20 without the picture.
    const int gridTop = picture1_->isHidden() ? top : top + picture1_->height();
    grid_->setGeometry(0, gridTop, width(), std::max(0, height() - gridTop));
}

void frmJXform::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Qt holds back the resize event of a window not yet shown, so the constructor's resize does
    // not get here before the child widgets exist.
    PlaceGrid();
}

void frmJXform::PrintReport() {
    jxgrid::PrintSettings settings;
    settings.documentName = jxqt::ToAnsi(windowTitle());
    settings.marginLeft = settings.marginTop = settings.marginRight = settings.marginBottom = kMarginTwips;
    settings.showDialog = true;
    grid_->PrintGrid(settings, jxaccess::RefuseOutputFile);
}

void frmJXform::PrintGridSelection() {
    const jxgrid::CellRange block = jxgrid::Normalized(grid_->Selection());
    // A block of one cell counts as no selection. Normalized puts the corners in order, which the
    // range tests below rely on.
    if (block.row1 == block.row2 && block.col1 == block.col2) {
        ui::MsgBox(kNoSelection, ui::vbOKOnly | ui::vbExclamation, kFormMessageTitle);
        return;
    }
    jxgrid::GridModel& model = grid_->Model();
    const bool redraw = grid_->Redraw();
    const int topRow = grid_->TopRow();
    const int leftCol = grid_->LeftCol();
    // Keeps the temporary hiding off the screen.
    grid_->SetRedraw(false);
    // Fixed rows and columns are skipped, so headings print with the block. With one fixed row and
    // rows 3 to 5 selected, rows 1, 2 and 6 onwards are hidden.
    for (int row = model.FixedRows(); row < model.Rows(); ++row)
        model.SetRowHidden(row, row < block.row1 || row > block.row2);
    for (int col = model.FixedCols(); col < model.Cols(); ++col)
        model.SetColHidden(col, col < block.col1 || col > block.col2);
    grid_->SetTopRow(model.FixedRows());
    grid_->SetLeftCol(model.FixedCols());
    PrintReport();
    for (int row = 0; row < model.Rows(); ++row) model.SetRowHidden(row, false);
    for (int col = 0; col < model.Cols(); ++col) model.SetColHidden(col, false);
    // Scrolled back only after everything is shown again, because the saved top row or left column
    // may lie outside the block.
    grid_->SetTopRow(topRow);
    grid_->SetLeftCol(leftCol);
    // Puts back the earlier setting instead of true, so a caller that had switched redrawing off
    // keeps it off.
    grid_->SetRedraw(redraw);
}

void frmJXform::CopyGridToClipboard() {
    jxqt::ClearClipboard();
    // Takes the whole model, whatever is selected.
    jxqt::SetClipboardText(GridReportText(grid_->Model()));
}

}  // namespace jxtool::qt
