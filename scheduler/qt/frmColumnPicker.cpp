/*
 * Lets the user tick and reorder a grid's columns in a list that stays apart from the real column
 * choice until Done. Form_Load makes one row per item and stores the item's number as row data, so
 * the number travels with the row when it is moved. cmdDone_Click reads the rows from top to
 * bottom, writes positions and ticks back to the items and raises the flag that the design names.
 * The log and status pickers share all of this and differ only in the design and the model passed
 * in.
 */
#include "scheduler/qt/frmColumnPicker.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/vb/Conversions.h"
#include "scheduler/qt/BoldFont.h"
#include "scheduler/qt/GridScheme.h"

namespace sched::qt {

// Holds what differs between the two pickers. The dialog keeps a reference to its design and not a
// copy, so a design must outlive the dialog, as the two constants below do.
struct ColumnPickerDesign {
    const char* objectName;
    const char* caption;
    const char* info;
    Qt::Alignment infoAlignment;
    // A pointer to member, so that one Done handler can raise a different flag for each picker.
    bool sched::SchedulerFlags::*changed;
};

namespace {

constexpr ColumnPickerDesign kLogPicker = {"frmReportOptions", "Select Log Window Fields to Display",
                                           "Check All Log Window Fields you wish displayed. Use mouse button "
                                           "to drag and re-order fields or the arrow "
                                           "buttons.",
                                           Qt::AlignHCenter | Qt::AlignTop,
                                           &sched::SchedulerFlags::LogGridChanged};
constexpr ColumnPickerDesign kStatusPicker = {
    "frmtaskGrid", "Select Status Window Fields to Display",
    "Check All Status Window Fields you wish displayed. Use mouse buttons to drag and re-order fields or the "
    "arrow buttons.",
    Qt::AlignLeft | Qt::AlignTop, &sched::SchedulerFlags::TaskGridChanged};

constexpr double kPoints = 9.6;
// Colours as 0x00BBGGRR.
constexpr uint32_t kDragged = 0x0000FF;  // RGB(255,0,0)
// A cell without a colour of its own takes the grid's.
constexpr uint32_t kGridColour = 0;
// Sizes are in twips, 1440 to the inch, and go through TwipsToPixels before use; 2250 is a little
// over an inch and a half.
constexpr double kOrderWidth = 2250;
constexpr double kOrderHeight = 390;
constexpr double kArrowWidth = 400;
constexpr double kArrowHeight = 330;
constexpr double kButtonWidth = 1200;
constexpr double kButtonHeight = 375;
// The tick column holds no text: it is at least as wide as its box.
constexpr int kCheckColWidth = 330;
constexpr int kTextCol = 1;
constexpr int kCheckCol = 0;
constexpr int kLeftButton = 1;

// Draws the triangle on a cleared 16 by 16 picture, since a new pixmap starts with undefined
// content. y grows downwards, so the up arrow has its tip at y 2 and its base at y 12.
QIcon Arrow(bool up) {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const QPolygon triangle = up ? QPolygon({QPoint(8, 2), QPoint(14, 12), QPoint(2, 12)})
                                 : QPolygon({QPoint(2, 4), QPoint(14, 4), QPoint(8, 14)});
    painter.drawPolygon(triangle);
    return QIcon(picture);
}

// Gives the 1-based number of the item in a row, which is not the row's index: once item 3 has
// been moved to the top, row 0 gives 3.
int32_t ItemOf(const jxgrid::GridModel& model, int row) {
    return static_cast<int32_t>(vb::NumberOrZero(model.RowData(row)));
}

}  // namespace

frmColumnPicker::frmColumnPicker(const ColumnPickerDesign& design, sched::SchedulerFlags& flags,
                                 std::shared_ptr<sched::ReportClass> model, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      design_(design),
      flags_(flags),
      model_(std::move(model)),
      fraGrid_(new QFrame(this)),
      fraInfo_(new QFrame(this)),
      lblType_(new QLabel(QStringLiteral("Task Type"), fraGrid_)),
      grdreport_(new jxgrid::Grid(fraGrid_)),
      lblOrder_(new QLabel(QStringLiteral("ORDER"), fraGrid_)),
      cmdOrderDown_(new QPushButton(fraGrid_)),
      cmdOrderUp_(new QPushButton(fraGrid_)),
      lblINfo_(new QLabel(QString::fromLatin1(design.info), fraInfo_)),
      cmdHelpOptions_(new QPushButton(QStringLiteral("Help"), this)),
      cmdDone_(new QPushButton(QStringLiteral("Done"), this)) {
    setObjectName(QString::fromLatin1(design.objectName));
    // Closing deletes the dialog, so it must be created with new; one on the stack would be
    // destroyed twice.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromLatin1(design.caption));
    setFont(BoldFont(kPoints));
    for (QFrame* frame : {static_cast<QFrame*>(fraGrid_), static_cast<QFrame*>(fraInfo_)})
        frame->setFrameShape(QFrame::Box);
    fraGrid_->setObjectName("fraGrid");
    fraInfo_->setObjectName("fraInfo");
    grdreport_->setObjectName("grdreport");
    lblOrder_->setObjectName("lblOrder");
    lblOrder_->setFrameShape(QFrame::Box);
    lblOrder_->setAlignment(Qt::AlignCenter);
    lblOrder_->resize(jxqt::TwipsToPixels(kOrderWidth), jxqt::TwipsToPixels(kOrderHeight));
    lblType_->adjustSize();
    cmdOrderDown_->setObjectName("cmdOrderDown");
    cmdOrderUp_->setObjectName("cmdOrderUp");
    cmdOrderDown_->setIcon(Arrow(false));
    cmdOrderUp_->setIcon(Arrow(true));
    for (QPushButton* arrow : {cmdOrderDown_, cmdOrderUp_}) {
        arrow->resize(jxqt::TwipsToPixels(kArrowWidth), jxqt::TwipsToPixels(kArrowHeight));
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then
        // press an arrow that has the focus.
        arrow->setAutoDefault(false);
    }
    lblINfo_->setObjectName("lblINfo");
    lblINfo_->setWordWrap(true);
    lblINfo_->setAlignment(design.infoAlignment);
    cmdHelpOptions_->setObjectName("cmdHelpOptions");
    cmdHelpOptions_->setDefault(true);
    cmdDone_->setObjectName("cmdDone");
    cmdDone_->setAutoDefault(false);
    for (QPushButton* button : {cmdHelpOptions_, cmdDone_})
        button->resize(jxqt::TwipsToPixels(kButtonWidth), jxqt::TwipsToPixels(kButtonHeight));

    grdreport_->SetSelectionMode(jxgrid::gridSelectionFree);
    // The list is sized to show every row.
    grdreport_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdreport_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdreport_->SetExtendLastCol(true);
    grdreport_->BeforeMouseDown.Connect(
        [this](int button, int, int x, int y, bool& cancel) { BeforeMouseDown(button, x, y, cancel); });
    // The button may be released over another row than the one that was painted, so the colour is
    // taken off all of them.
    grdreport_->MouseUp.Connect([this](int, int, int, int) {
        for (int row = 0; row < grdreport_->Model().Rows(); ++row) PaintRow(row, kGridColour);
    });
    // The moved row loses its colour at its new place and becomes the current row, so the arrows
    // go on working with the same item.
    grdreport_->AfterMoveRow.Connect([this](int, int to) {
        PaintRow(to, kGridColour);
        grdreport_->Select(to, kTextCol, to, kTextCol);
    });
    grdreport_->RowColChange.Connect([this] { EnableArrows(); });
    connect(cmdOrderUp_, &QPushButton::clicked, this, [this] {
        const int row = grdreport_->Row();
        // Stops both on the top row and when no row is current. From row 2 the contents of rows 2
        // and 1 change places and row 1 is selected, so repeated clicks carry one item upwards.
        if (row < 1) return;
        SwapRows(row, row - 1);
        grdreport_->Select(row - 1, kTextCol, row - 1, kTextCol);
    });
    connect(cmdOrderDown_, &QPushButton::clicked, this, [this] {
        const int row = grdreport_->Row();
        // With five rows, row 4 stops here because 4 + 1 is not below 5.
        if (row < 0 || row + 1 >= grdreport_->Model().Rows()) return;
        SwapRows(row, row + 1);
        grdreport_->Select(row + 1, kTextCol, row + 1, kTextCol);
    });
    connect(cmdDone_, &QPushButton::clicked, this, [this] { cmdDone_Click(); });
    Form_Load();
    // Must follow Form_Load, which fixes the size. With the owner's centre at 500,400 and a dialog
    // of 300 by 200, rect().center() is 149,99 and the dialog goes to 351,301.
    if (owner) move(owner->geometry().center() - rect().center());
}

// The flag is lowered here and not in Done, so it also falls when the dialog is closed without
// saving or deleted with its owner.
frmColumnPicker::~frmColumnPicker() {
    flags_.GridPickerOpen = false;
}

// Fills the list from the model and derives the size of the dialog from it. The panel sizes must
// be set before Form_Resize, which places the controls from them.
void frmColumnPicker::Form_Load() {
    flags_.GridPickerOpen = true;
    ApplyGridScheme(*grdreport_);
    jxgrid::GridModel& grid = grdreport_->Model();
    sched::ReportItems& items = model_->getReportItems();
    grid.SetFixedRows(0);
    grid.SetFixedCols(0);
    grid.SetRows(0);
    grid.SetRows(items.Count());
    grid.SetCols(2);
    grid.SetColWidthMin(kCheckCol, kCheckColWidth);
    // Rows by order position; a position held twice or missing still lists every item once.
    std::vector<int32_t> order;
    for (int32_t n = 1; n <= items.Count(); ++n) order.push_back(n);
    // The sort is stable, so items sharing a position keep their item order: positions 2, 1, 2 for
    // items 1, 2, 3 list them as 2, 1, 3.
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
        return items.Item(a).OrderIndex < items.Item(b).OrderIndex;
    });
    for (int row = 0; row < static_cast<int>(order.size()); ++row) {
        const sched::ReportItem& item = items.Item(order[static_cast<size_t>(row)]);
        grid.SetTextMatrix(row, kTextCol, item.ItemText);
        grid.SetRowData(row, vb::Variant(order[static_cast<size_t>(row)]));
        grid.SetCellChecked(row, kCheckCol, item.Enabled ? jxgrid::gridChecked : jxgrid::gridUnchecked);
    }
    grdreport_->AutoSize(kCheckCol, kTextCol);
    const double rowHeight = grid.Rows() > 0 ? grid.RowHeight(0) : grid.DefaultRowHeight();
    // The panel is as high as the two labels and all rows plus 300 twips for the gaps. With labels
    // of 390 and 240 and ten rows of 255, that makes 3480.
    panelHeight_ = jxqt::PixelsToTwips(lblOrder_->height()) + grid.Rows() * rowHeight +
                   jxqt::PixelsToTwips(lblType_->height()) + 300;
    panelWidth_ = jxqt::PixelsToTwips(lblOrder_->width()) + 150;
    const QPoint topLeft = pos();
    setFixedSize(jxqt::TwipsToPixels(2 * panelWidth_ + 150),
                 jxqt::TwipsToPixels(jxqt::PixelsToTwips(cmdHelpOptions_->height()) + panelHeight_ + 600));
    move(topLeft);
    // A widget that is not yet visible gets its resize event only before it is shown, so the
    // layout is done by hand here.
    Form_Resize();
    if (grid.Rows() > 0) grdreport_->Select(0, kTextCol, 0, kTextCol);
    // An empty list makes no selection, and the arrows would otherwise stay enabled.
    EnableArrows();
}

void frmColumnPicker::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Form_Resize();
}

// Places the controls from the stored panel sizes. The order matters: the list sits below the type
// label, the ORDER label below the list, the arrows on the ORDER label, and Done takes its height
// from Help.
void frmColumnPicker::Form_Resize() {
    const double w = panelWidth_;
    const double h = panelHeight_;
    fraGrid_->setGeometry(jxqt::TwipsToPixels(50), jxqt::TwipsToPixels(25), jxqt::TwipsToPixels(w),
                          jxqt::TwipsToPixels(h));
    fraInfo_->setGeometry(jxqt::TwipsToPixels(jxqt::PixelsToTwips(fraGrid_->width()) + 50),
                          jxqt::TwipsToPixels(25), jxqt::TwipsToPixels(w), jxqt::TwipsToPixels(h));
    lblType_->setGeometry(jxqt::TwipsToPixels(75), jxqt::TwipsToPixels(150), jxqt::TwipsToPixels(w - 150),
                          lblType_->height());
    const jxgrid::GridModel& grid = grdreport_->Model();
    const double rowHeight = grid.Rows() > 0 ? grid.RowHeight(0) : grid.DefaultRowHeight();
    // The height covers all rows and two pixels more, as there is no scroll bar to reach a row
    // that does not fit.
    grdreport_->setGeometry(jxqt::TwipsToPixels(75), lblType_->y() + lblType_->height(), lblOrder_->width(),
                            jxqt::TwipsToPixels(grid.Rows() * rowHeight) + 2);
    lblOrder_->move(jxqt::TwipsToPixels(75),
                    grdreport_->y() + grdreport_->height() + jxqt::TwipsToPixels(50));
    cmdOrderDown_->move(lblOrder_->x() + jxqt::TwipsToPixels(30), lblOrder_->y() + jxqt::TwipsToPixels(30));
    // The arrow ends at 1560 + 400 = 1960 twips, still inside the label's width of 2250.
    cmdOrderUp_->move(lblOrder_->x() + jxqt::TwipsToPixels(1560), lblOrder_->y() + jxqt::TwipsToPixels(30));
    lblINfo_->setGeometry(jxqt::TwipsToPixels(150), jxqt::TwipsToPixels(300),
                          fraInfo_->width() - jxqt::TwipsToPixels(300),
                          fraInfo_->height() - jxqt::TwipsToPixels(600));
    const int inner = height();
    cmdHelpOptions_->move(jxqt::TwipsToPixels(75),
                          inner - (cmdHelpOptions_->height() + jxqt::TwipsToPixels(50)));
    cmdDone_->move(width() - (cmdDone_->width() + jxqt::TwipsToPixels(75)), cmdHelpOptions_->y());
    grdreport_->AutoSize(kCheckCol, kTextCol);
}

// Both arrows are off when no row is current or the list has a single row.
void frmColumnPicker::EnableArrows() {
    const int row = grdreport_->Row();
    cmdOrderUp_->setEnabled(row > 0);
    cmdOrderDown_->setEnabled(row >= 0 && row + 1 < grdreport_->Model().Rows());
}

// Exchanges text, item number and tick, but not colours. If the number stayed behind,
// cmdDone_Click would give the position and tick to the wrong item.
void frmColumnPicker::SwapRows(int a, int b) {
    jxgrid::GridModel& grid = grdreport_->Model();
    const std::string text = grid.TextMatrix(a, kTextCol);
    const vb::Variant data = grid.RowData(a);
    const int checked = grid.CellChecked(a, kCheckCol);
    grid.SetTextMatrix(a, kTextCol, grid.TextMatrix(b, kTextCol));
    grid.SetRowData(a, grid.RowData(b));
    grid.SetCellChecked(a, kCheckCol, grid.CellChecked(b, kCheckCol));
    grid.SetTextMatrix(b, kTextCol, text);
    grid.SetRowData(b, data);
    grid.SetCellChecked(b, kCheckCol, checked);
}

void frmColumnPicker::PaintRow(int row, uint32_t color) {
    jxgrid::GridModel& grid = grdreport_->Model();
    for (int col = 0; col < grid.Cols(); ++col) grid.SetBackColor(row, col, color);
}

// Decides what a press does before the grid handles it. Beside the tick column any button starts a
// row drag; in the tick column the left button flips the tick. Setting cancel keeps the grid from
// adding its own handling.
void frmColumnPicker::BeforeMouseDown(int button, int x, int y, bool& cancel) {
    const jxgrid::Grid::Hit hit = grdreport_->HitTest(QPoint(x, y));
    // A press outside the cells is left to the grid.
    if (hit.row < 0 || hit.col < 0) return;
    if (hit.col != kCheckCol) {
        cancel = true;
        grdreport_->Select(hit.row, kCheckCol, hit.row, kCheckCol);
        // Painted before the drag starts, so the row stands out while it moves; MouseUp and
        // AfterMoveRow take the colour off.
        PaintRow(hit.row, kDragged);
        grdreport_->DragRow(hit.row);
        return;
    }
    // Other buttons on the tick column leave cancel untouched.
    if (button == kLeftButton) {
        cancel = true;
        grdreport_->Select(hit.row, kCheckCol, hit.row, kCheckCol);
        grdreport_->Model().FlipChecked(hit.row, kCheckCol);
    }
}

// Copies the list back into the items. Positions are numbered afresh from 1, so gaps and
// duplicates that were there before are gone afterwards.
void frmColumnPicker::cmdDone_Click() {
    const jxgrid::GridModel& grid = grdreport_->Model();
    sched::ReportItems& items = model_->getReportItems();
    for (int row = 0; row < grid.Rows(); ++row) {
        // The item is found by the number kept in the row, not by the row's index: with item 3 in
        // row 0, item 3 gets position 1.
        sched::ReportItem& item = items.Item(ItemOf(grid, row));
        item.OrderIndex = row + 1;
        item.Enabled = grid.CellChecked(row, kCheckCol) == jxgrid::gridChecked;
    }
    // Called after the loop, so that the list of shown columns is made from the new positions and
    // ticks of every item.
    model_->setSelectedList();
    flags_.*design_.changed = true;
    // Comes last, because closing also has the dialog deleted.
    close();
}

// The model is shared with the scheduler, so Done changes the scheduler's own column choice.
frmColumnPicker* NewLogColumnPicker(sched::JXScheduler& scheduler, QWidget* owner) {
    return new frmColumnPicker(kLogPicker, scheduler.flags, scheduler.objReport, owner);
}

frmColumnPicker* NewStatusColumnPicker(sched::JXScheduler& scheduler, QWidget* owner) {
    return new frmColumnPicker(kStatusPicker, scheduler.flags, scheduler.objTaskGrid, owner);
}

}  // namespace sched::qt
