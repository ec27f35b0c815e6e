/*
 * Runs the capture dialog: a grid with a row per sample and a column per field, and two small bars
 * that move to the current row. The Send bar asks the device for data and the Accept bar settles
 * what came in; which one is visible is the state that keys, clicks and OK test. The grid's text
 * is the working copy. OK and Cancel copy it to the owner and then call setCancel, which closes
 * the dialog through Unload. SetupForm sizes the grid from the owner's settings and must run
 * before the dialog is shown.
 */
#include "tool/qt/frmJXRS232.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "platform/qt/QtDialogs.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/SerialPort.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/qt/grid/Grid.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "tool/qt/RS232.h"

namespace jxtool::qt {
namespace {

constexpr const char* kDesignCaption = "Jexline RS232 Program";
constexpr const char* kCaptionPrefix = "JXRS232 - ";
constexpr const char* kTitle = "JXRS232";
constexpr const char* kInstructions = "Instructions";
constexpr const char* kKeyHelp = "Press SPACE to get data, ENTER to accept, ESCape to reject";
constexpr const char* kSimple = "Simple";
constexpr const char* kAdvanced = "Advanced";
constexpr const char* kSampleHeader = "Sample";
constexpr const char* kPendingSample = "Please Accept/Reject current Sample before continuing";
constexpr const char* kMinimumPrefix = "A minimum of ";
constexpr const char* kMinimumSuffix = " samples must be taken";
constexpr const char* kAcceptTip = "Accept current data stream";
constexpr const char* kRejectTip = "Reject current data stream";
constexpr const char* kSendText = " GET ";
constexpr const char* kSendTip = "Send command to device to receive data";
constexpr const char* kPropertyRows[] = {"Field Name", "Field Type", "Find Text", "Occurance", "Start",
                                         "Length",     "Required",   "Min Value", "Max Value"};
constexpr const char* kPropertyHeaders[] = {"Property", "Value"};
// Red is in the lowest byte, then green, then blue, the reverse of the usual web notation.
constexpr uint32_t kSampleColor = 0xA8A800;  // RGB(0, 168, 168)

// Places in twips: the window and its controls as laid out.
constexpr int kWindowWidth = 8790;
constexpr int kNotesTop = 120, kNotesWidth = 8775, kNotesHeight = 2055;
constexpr int kLabelLeft = 120, kLabelTop = 240, kLabelWidth = 8535, kLabelHeight = 1695;
constexpr int kGridTop = 2280, kGridWidth = 8775, kGridHeight = 3735;
constexpr int kBarWidth = 780, kBarHeight = 330, kBarMargin = 50;
constexpr int kNotesGap = 200, kGridGap = 100;
constexpr int kOkLeft = 5760, kCancelLeft = 7320, kButtonTop = 6120, kButtonWidth = 1332, kButtonHeight = 492;
constexpr int kDebugFrameTop = 6720, kDebugFrameWidth = 8775, kDebugFrameHeight = 1695;
constexpr int kDebugGridLeft = 120, kDebugGridTop = 240, kDebugGridWidth = 8535, kDebugGridHeight = 1335;
// One header and the nine entries of kPropertyRows. A new entry needs this count raised and a
// value at the same position in ShowFieldProperties.
constexpr int kPropertiesRowsShown = 10;
constexpr int kAutoSizeMargin = 90;  // twips beside the widest text of a column
// The layout's window heights count the caption bar and the borders, which lie outside the client
// area here; this much of them is left below the controls.
constexpr int kBelowControls = 55;
// The key help may run on to just before OK, so that it shows whole in any font.
constexpr int kKeyHelpWidth = kOkLeft - 120 - 60;

QFont NotesFont() {
    QFont font("MS Sans Serif");
    font.setPointSize(12);
    font.setBold(true);
    return font;
}

// Buttons stand in the order of the calls, and the bar must already have its layout. The text is
// used only when the style supplies no icon.
QToolButton* BarButton(QWidget* bar, const char* key, const QString& text, const QIcon& icon,
                       const char* tip) {
    auto* button = new QToolButton(bar);
    button->setObjectName(key);
    if (icon.isNull())
        button->setText(text);
    else
        button->setIcon(icon);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    bar->layout()->addWidget(button);
    return button;
}

// The bar belongs to no outer layout, so PlaceBar can move it freely over the grid; its filled
// background keeps the cells from showing through.
QWidget* Bar(QWidget* parent, const char* name) {
    auto* bar = new QWidget(parent);
    bar->setObjectName(name);
    bar->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    bar->resize(jxqt::TwipsToPixels(kBarWidth), jxqt::TwipsToPixels(kBarHeight));
    bar->hide();
    return bar;
}

std::string Trimmed(const std::string& text) {
    return vb::Trim(text);
}

}  // namespace

frmJXRS232::frmJXRS232(RS232& owner)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      owner_(owner),
      port_(jxqt::NewSerialPort()) {
    setObjectName("frmJXRS232");
    setWindowTitle(kDesignCaption);
    BuildControls();
    // A break that arrives while collecting_ is set goes to a flag of its own, so breakFlag_ is
    // not set by this handler in the middle of a collection.
    port_->SetBreakHandler([this] {
        if (collecting_)
            breakDuringTick_ = true;
        else
            breakFlag_ = true;
    });
    // This is the height of the simple view, 6720 + 55 = 6775 twips; ShowView adds the debug
    // frame.
    setFixedSize(jxqt::TwipsToPixels(kWindowWidth), jxqt::TwipsToPixels(kDebugFrameTop + kBelowControls));
    move(jxqt::CentredPosition(size(), nullptr));
    // This runs inside the owner's constructor, before its window_ is set, so ApplyDefaults must
    // not use the window.
    owner_.ApplyDefaults();
    tbrAccept_->hide();
    tbrSend_->hide();
}

frmJXRS232::~frmJXRS232() = default;

// The controls are made once, as children that Qt deletes with the dialog; SetupForm only fills
// and rearranges them for a capture.
void frmJXRS232::BuildControls() {
    fraNotes_ = new QGroupBox(kInstructions, this);
    fraNotes_->setObjectName("fraNotes");
    fraNotes_->setGeometry(jxqt::TwipsRect(0, kNotesTop, kNotesWidth, kNotesHeight));
    lblNotes_ = new QLabel(fraNotes_);
    lblNotes_->setObjectName("lblNotes");
    lblNotes_->setFont(NotesFont());
    lblNotes_->setWordWrap(true);
    lblNotes_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblNotes_->setGeometry(jxqt::TwipsRect(kLabelLeft, kLabelTop, kLabelWidth, kLabelHeight));

    grid_ = new jxgrid::Grid(this);
    grid_->setObjectName("Grid");
    grid_->setGeometry(jxqt::TwipsRect(0, kGridTop, kGridWidth, kGridHeight));
    grid_->Click.Connect([this] { GridClicked(); });
    grid_->MouseDown.Connect([this](int button, int, int x, int y) { GridMouseDown(button, x, y); });

    label1_ = new QLabel(kKeyHelp, this);
    label1_->setObjectName("Label1");
    label1_->setGeometry(jxqt::TwipsRect(120, kButtonTop, kKeyHelpWidth, 255));
    cmdDebug_ = new QPushButton(kSimple, this);
    cmdDebug_->setObjectName("cmdDebug");
    cmdDebug_->setGeometry(jxqt::TwipsRect(0, 6360, 1695, 375));
    cmdOk_ = new QPushButton("Ok", this);
    cmdOk_->setObjectName("cmdOk");
    cmdOk_->setGeometry(jxqt::TwipsRect(kOkLeft, kButtonTop, kButtonWidth, kButtonHeight));
    cmdCancel_ = new QPushButton("Cancel", this);
    cmdCancel_->setObjectName("cmdCancel");
    cmdCancel_->setGeometry(jxqt::TwipsRect(kCancelLeft, kButtonTop, kButtonWidth, kButtonHeight));
    // Enter and Escape belong to the samples, never to a default button.
    for (QPushButton* button : {cmdDebug_, cmdOk_, cmdCancel_}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(cmdDebug_, &QPushButton::clicked, this, [this] { ToggleView(); });
    connect(cmdOk_, &QPushButton::clicked, this, [this] { OkClicked(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { CancelClicked(); });

    fraDebugWindow_ = new QGroupBox(this);
    fraDebugWindow_->setObjectName("fraDebugWindow");
    fraDebugWindow_->setGeometry(jxqt::TwipsRect(0, kDebugFrameTop, kDebugFrameWidth, kDebugFrameHeight));
    fraDebugWindow_->hide();
    debugGrid_ = new jxgrid::Grid(fraDebugWindow_);
    debugGrid_->setObjectName("DebugGrid");
    debugGrid_->setGeometry(
        jxqt::TwipsRect(kDebugGridLeft, kDebugGridTop, kDebugGridWidth, kDebugGridHeight));
    // Its four rows always fit: only the characters scroll.
    debugGrid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    properties_ = new jxgrid::Grid(this);
    properties_->setObjectName("Properties");
    properties_->setGeometry(jxqt::TwipsRect(9000, 1920, 2775, 3855));
    properties_->hide();
    properties_->Click.Connect([this] { properties_->hide(); });
    properties_->LostFocus.Connect([this] { properties_->hide(); });

    tbrAccept_ = Bar(this, "tbrAccept");
    const QStyle* look = style();
    connect(
        BarButton(tbrAccept_, "Accept", "OK", look->standardIcon(QStyle::SP_DialogApplyButton), kAcceptTip),
        &QToolButton::clicked, this, [this] { AcceptSample(); });
    connect(
        BarButton(tbrAccept_, "Reject", "X", look->standardIcon(QStyle::SP_DialogCancelButton), kRejectTip),
        &QToolButton::clicked, this, [this] { RejectSample(); });
    tbrSend_ = Bar(this, "tbrSend");
    connect(BarButton(tbrSend_, "Send", kSendText, QIcon(), kSendTip), &QToolButton::clicked, this,
            [this] { RequestData(); });

    // This comes last because findChildren returns only what exists by now. It searches all
    // levels, so the window's keys work whichever of these controls has the focus.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

// The steps build on each other: the notes settle where the grid begins, and the column widths are
// measured from the texts BuildSampleGrid wrote. The current row starts at 1 because row 0 holds
// the headings.
void frmJXRS232::SetupForm() {
    setWindowTitle(jxqt::FromAnsi(kCaptionPrefix + owner_.Device()));
    LayOutNotes();
    BuildSampleGrid();
    FormatSampleGrid();
    currentRow_ = 1;
    SetupDebugGrid();
    ShowView(owner_.DebugWindow());
    if (owner_.DebugWindow()) move(jxqt::CentredPosition(size(), nullptr));
}

void frmJXRS232::LayOutNotes() {
    // A bar character in the notes stands for a line break, so "a|b" shows on two lines.
    const std::string notes = vb::Replace(owner_.Notes(), "|", "\r\n");
    lblNotes_->setText(jxqt::FromAnsi(notes));
    int gridTop = kNotesTop;
    if (!notes.empty()) {
        // The label keeps its width, and its height becomes what the wrapped text needs; the frame
        // then follows the label.
        const int labelHeight = lblNotes_->heightForWidth(lblNotes_->width());
        lblNotes_->resize(lblNotes_->width(), labelHeight);
        fraNotes_->resize(fraNotes_->width(), lblNotes_->y() + labelHeight + jxqt::TwipsToPixels(kNotesGap));
        fraNotes_->show();
        // The value -1 means that the grid goes below the notes frame. Without notes the frame is
        // hidden and the grid starts at the frame's own top.
        gridTop = -1;
    } else {
        fraNotes_->hide();
    }
    // Qt's bottom() is top + height - 1, hence the + 1: a frame at 8 with height 100 has bottom
    // 107, and the first free pixel is 108.
    const int top = gridTop < 0 ? fraNotes_->geometry().bottom() + 1 + jxqt::TwipsToPixels(kGridGap)
                                : jxqt::TwipsToPixels(gridTop);
    const int bottom = jxqt::TwipsToPixels(kButtonTop) - jxqt::TwipsToPixels(kGridGap);
    // Long notes can push the top past the bottom; the height then becomes 0 instead of negative.
    grid_->setGeometry(0, top, jxqt::TwipsToPixels(kGridWidth), std::max(0, bottom - top));
}

// Column 0 leaves room for the bars, column 1 holds the sample number, and field f stands in
// column 1 + f. Five samples of three fields make 6 rows and 5 columns, headings included.
void frmJXRS232::BuildSampleGrid() {
    jxgrid::GridModel& model = grid_->Model();
    const int32_t fields = owner_.Fields()->Count();
    // Redrawing stays off until the grid is complete, so the half-built states are not painted; it
    // must be turned on again at the end.
    grid_->SetRedraw(false);
    model.Clear();
    model.SetRows(owner_.MaxSamples() + 1);
    model.SetCols(2 + fields);
    model.SetFixedRows(1);
    model.SetFixedCols(1);
    grid_->Look().backColor = kSampleColor;
    QFont font = grid_->Look().font;
    font.setPointSize(12);
    font.setBold(true);
    grid_->Look().font = font;
    grid_->LookChanged();
    model.SetTextMatrix(0, 0, "");
    model.SetTextMatrix(0, 1, kSampleHeader);
    for (int32_t f = 1; f <= fields; ++f) model.SetTextMatrix(0, 1 + f, owner_.Fields()->At(f).Name());
    for (int row = 1; row < model.Rows(); ++row) model.SetTextMatrix(row, 1, std::to_string(row));
    // A bar and its margin fit exactly: 780 + 50 = 830 twips wide and 330 + 50 = 380 high.
    model.SetColWidth(0, kBarWidth + kBarMargin);
    for (int row = 0; row < model.Rows(); ++row) model.SetRowHeight(row, kBarHeight + kBarMargin);
    model.FormatRange({0, 0, model.Rows() - 1, model.Cols() - 1},
                      [](jxgrid::CellFormat& f) { f.bold = true; });
    grid_->SetRow(1);
    grid_->SetCol(1);
    grid_->SetRedraw(true);
}

void frmJXRS232::FormatSampleGrid() {
    jxgrid::GridModel& model = grid_->Model();
    model.SetColAlignment(0, jxgrid::gridAlignCenterCenter);
    model.SetColAlignment(1, jxgrid::gridAlignCenterCenter);
    for (int32_t f = 1; f <= owner_.Fields()->Count(); ++f)
        model.SetColAlignment(1 + f, owner_.Fields()->At(f).IsNumeric() ? jxgrid::gridAlignRightCenter
                                                                        : jxgrid::gridAlignLeftCenter);
    // The headings get their own alignment, so they stay centred over columns aligned left or
    // right.
    for (int col = 0; col < model.Cols(); ++col)
        model.SetCellAlignment(0, col, jxgrid::gridAlignCenterCenter);
    // Column 0 is left out, because its width is set by the bars and not by any text.
    grid_->AutoSize(1, model.Cols() - 1, true, kAutoSizeMargin);
}

void frmJXRS232::SetupDebugGrid() {
    jxgrid::GridModel& model = debugGrid_->Model();
    // The fixed rows and columns go first, so that none remain when the column count drops to 0.
    model.SetFixedRows(0);
    model.SetFixedCols(0);
    model.SetRows(4);
    model.SetCols(0);
}

void frmJXRS232::ToggleView() {
    // The button names the view it leads to, so its text doubles as the state: "Advanced" means
    // that the simple view is showing.
    ShowView(cmdDebug_->text() == kAdvanced);
}

void frmJXRS232::ShowView(bool advanced) {
    // A click leaves the focus on the view button, where Space would press it again instead of
    // only asking for data; the grid takes it back.
    if (grid_->isVisible()) grid_->setFocus();
    fraDebugWindow_->setVisible(advanced);
    cmdDebug_->setText(advanced ? kSimple : kAdvanced);
    // The advanced view is 6720 + 1695 + 55 = 8470 twips high.
    setFixedSize(jxqt::TwipsToPixels(kWindowWidth),
                 jxqt::TwipsToPixels(kDebugFrameTop + (advanced ? kDebugFrameHeight : 0) + kBelowControls));
    // The choice is written back to the owner, so the next Display opens in the view the user
    // left.
    owner_.setDebugWindow(advanced);
}

void frmJXRS232::ShowModal() {
    jxqt::RunModal(*this);
}

// Reached through the owner's setCancel for OK and Cancel alike. The dialog's result is Accepted
// either way, since the outcome is held in the owner's flag. Communication stops before the window
// closes.
void frmJXRS232::Unload() {
    StopCommunication();
    properties_->hide();
    done(QDialog::Accepted);
}

void frmJXRS232::PlaceBar(QWidget* bar) {
    const QRect cell = grid_->CellRect(currentRow_, 0);
    // The cell's place is relative to the grid's viewport, while the bars are children of the
    // dialog, so the point has to be converted.
    const QPoint corner = grid_->viewport()->mapTo(this, cell.topLeft());
    bar->move(corner + QPoint(jxqt::TwipsToPixels(kBarMargin), jxqt::TwipsToPixels(kBarMargin)));
    bar->raise();
}

void frmJXRS232::ShowSendButton() {
    PlaceBar(tbrSend_);
    tbrAccept_->hide();
    tbrSend_->show();
    // Painted at once, because with AutoSend the request follows before the event loop could draw
    // the bar.
    tbrSend_->repaint();
    if (owner_.AutoSend()) RequestData();
}

void frmJXRS232::ShowAcceptButtons() {
    PlaceBar(tbrAccept_);
    tbrSend_->hide();
    tbrAccept_->show();
    tbrAccept_->repaint();
    // With AutoAccept the sample is settled here, and this bar is hidden again before the function
    // returns.
    if (owner_.AutoAccept()) AcceptSample();
}

void frmJXRS232::AcceptSample() {
    // Hidden first, because OkClicked refuses to go on while this bar is visible.
    tbrAccept_->hide();
    // Accepting the last row counts as OK. With 3 samples, row 2 moves on to row 3, and row 3 ends
    // the capture if the minimum is met.
    if (currentRow_ >= owner_.MaxSamples()) {
        OkClicked();
        return;
    }
    ++currentRow_;
    grid_->SetRow(currentRow_);
    if (!grid_->RowIsVisible(currentRow_)) grid_->ShowCell(currentRow_, 1);
    ShowSendButton();
}

// The row stays current and is emptied, so the same sample can be taken again.
void frmJXRS232::RejectSample() {
    tbrAccept_->hide();
    grid_->SetRow(currentRow_);
    ClearSampleRow(currentRow_);
    ShowSendButton();
}

void frmJXRS232::ClearSampleRow(int row) {
    jxgrid::GridModel& model = grid_->Model();
    for (int col = 2; col < model.Cols(); ++col) model.SetTextMatrix(row, col, "");
}

// A row counts once, at its first cell that is not blank. Rows can be filled in any order, since
// the user may click one: with rows 1 and 3 filled the result is 2.
int frmJXRS232::FilledSamples() const {
    const jxgrid::GridModel& model = grid_->Model();
    int filled = 0;
    for (int row = 1; row <= owner_.MaxSamples(); ++row)
        for (int col = 2; col < model.Cols(); ++col)
            if (!Trimmed(model.TextMatrix(row, col)).empty()) {
                ++filled;
                break;
            }
    return filled;
}

void frmJXRS232::OkClicked() {
    if (tbrAccept_->isVisible()) {
        ui::MsgBox(kPendingSample, ui::vbOKOnly | ui::vbExclamation, kTitle);
        return;
    }
    if (FilledSamples() < owner_.MinSamples()) {
        ui::MsgBox(kMinimumPrefix + std::to_string(owner_.MinSamples()) + kMinimumSuffix,
                   ui::vbOKOnly | ui::vbExclamation, kTitle);
        return;
    }
    SaveSamples();
    // Set before the owner closes the window, so that a reject() arriving during the close is not
    // taken for a Cancel.
    closing_ = true;
    owner_.setCancel(false);
}

void frmJXRS232::CancelClicked() {
    // The samples are emptied and still stored. After a cancel, Value therefore finds an empty
    // string or Null for each field instead of raising an error.
    for (int row = 1; row <= owner_.MaxSamples(); ++row) ClearSampleRow(row);
    SaveSamples();
    closing_ = true;
    owner_.setCancel(true);
}

void frmJXRS232::reject() {
    // A request to close the window does the same as the Cancel button. The base class is not
    // called, because the close comes through setCancel and Unload.
    if (!closing_ && isVisible()) CancelClicked();
}

void frmJXRS232::SaveSamples() {
    const jxgrid::GridModel& model = grid_->Model();
    for (int row = 1; row <= owner_.MaxSamples(); ++row)
        for (int32_t f = 1; f <= owner_.Fields()->Count(); ++f) {
            const std::string text = Trimmed(model.TextMatrix(row, 1 + f));
            vb::Variant value(text);
            // A numeric field is stored as a double, or as Null when its text is blank or not a
            // number: "12.5" gives 12.5 and "n/a" gives Null. Other fields keep the trimmed text.
            if (owner_.Fields()->At(f).IsNumeric())
                value = !text.empty() && vb::IsNumeric(value) ? vb::Variant(vb::CDbl(value))
                                                              : vb::Variant::Null();
            owner_.StoreValue(row, f, std::move(value));
        }
}

// A click chooses the row for the next reading. While a reading waits for Accept or Reject, the
// selection goes back to its row, so the reading cannot be left undecided.
void frmJXRS232::GridClicked() {
    grid_->SetCol(1);
    if (tbrAccept_->isVisible()) {
        grid_->SetRow(currentRow_);
        return;
    }
    // A click on the headings selects no sample.
    if (grid_->Row() < 1) return;
    currentRow_ = grid_->Row();
    ShowSendButton();
}

void frmJXRS232::GridMouseDown(int button, int x, int y) {
    constexpr int kRightButton = 2;
    const int col = grid_->HitTest(QPoint(x, y)).col;
    // Column 4 is field 3. Columns 0 and 1 give -1 and 0, which match no field, so a press there
    // only closes the pop-up.
    const int field = col - 1;
    if (button == kRightButton && field >= 1 && field <= owner_.Fields()->Count())
        ShowFieldProperties(field, x, y);
    else
        properties_->hide();
}

void frmJXRS232::ShowFieldProperties(int field, int x, int y) {
    const Field& f = owner_.Fields()->At(field);
    const std::string values[] = {f.Name(),
                                  f.FieldType(),
                                  f.FindText(),
                                  vb::CStr(vb::Variant(f.FindCount())),
                                  vb::CStr(vb::Variant(f.Start())),
                                  vb::CStr(vb::Variant(f.Length())),
                                  f.Required() ? "True" : "False",
                                  vb::CStr(vb::Variant(f.MinValue())),
                                  vb::CStr(vb::Variant(f.MaxValue()))};
    jxgrid::GridModel& model = properties_->Model();
    model.SetRows(kPropertiesRowsShown);
    model.SetCols(2);
    model.SetFixedRows(1);
    model.SetFixedCols(0);
    model.SetTextMatrix(0, 0, kPropertyHeaders[0]);
    model.SetTextMatrix(0, 1, kPropertyHeaders[1]);
    for (int i = 0; i < static_cast<int>(std::size(kPropertyRows)); ++i) {
        model.SetTextMatrix(i + 1, 0, kPropertyRows[i]);
        model.SetTextMatrix(i + 1, 1, values[i]);
    }
    model.FormatRange({0, 0, model.Rows() - 1, 1},
                      [](jxgrid::CellFormat& c) { c.alignment = jxgrid::gridAlignLeftCenter; });
    properties_->AutoSize(0, 1);
    // The model gives its sizes in twips and resize takes pixels, so each column is converted
    // before adding. The height takes row 0 as the measure for all ten rows.
    const int width = jxqt::TwipsToPixels(model.ColWidth(0)) + jxqt::TwipsToPixels(model.ColWidth(1)) + 3;
    const int height = kPropertiesRowsShown * jxqt::TwipsToPixels(model.RowHeight(0)) + 3;
    properties_->resize(width, height);
    // The press is given in the grid's viewport, but the pop-up is a child of the dialog and is
    // placed in its coordinates.
    properties_->move(grid_->viewport()->mapTo(this, QPoint(x, y)));
    properties_->show();
    properties_->raise();
    // The grid takes the focus once the press that opened the pop-up is handled: the pop-up takes
    // it after that.
    QMetaObject::invokeMethod(
        properties_, [this] { properties_->setFocus(); }, Qt::QueuedConnection);
    grid_->SetCol(1);
}

// Sees a key before the control it is meant for. The key is acted on but not consumed here, so the
// control receives it as well.
bool frmJXRS232::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && FirstSight(watched, event))
        WindowKey(static_cast<QKeyEvent*>(event)->key());
    // The remembered address is dropped at the release, because a later press may be a new event
    // at the same address.
    if (event->type() == QEvent::KeyRelease) lastKeyEvent_ = nullptr;
    return QDialog::eventFilter(watched, event);
}

void frmJXRS232::keyPressEvent(QKeyEvent* event) {
    // Keys that the controls leave unhandled arrive here after the filter has seen them;
    // FirstSight keeps them from acting twice.
    if (FirstSight(this, event)) WindowKey(event->key());
    // Escape would close the window: here it only rejects a reading.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

void frmJXRS232::keyReleaseEvent(QKeyEvent* event) {
    lastKeyEvent_ = nullptr;
    QDialog::keyReleaseEvent(event);
}

// A key a control leaves goes on to the controls around it with the same event: the window acts
// on it once, where it arrived first.
bool frmJXRS232::FirstSight(QObject* receiver, const QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(receiver);
    // The address alone proves nothing, since a new event can reuse it, so the receiver must also
    // enclose the first target. A key seen at a button and then at its bar is skipped at the bar.
    // A widget is not its own ancestor, so a repeated press on the same control counts as new.
    if (event == lastKeyEvent_ && lastKeyTarget_ && widget && widget->isAncestorOf(lastKeyTarget_))
        return false;
    lastKeyEvent_ = event;
    lastKeyTarget_ = widget;
    return true;
}

// The visible bar decides what a key may do: Enter and Escape need a reading waiting for a
// decision, and Space needs the Send bar. Delete and Backspace empty the current row in either
// state.
void frmJXRS232::WindowKey(int key) {
    switch (key) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete: ClearSampleRow(currentRow_); break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (tbrAccept_->isVisible()) AcceptSample();
            break;
        case Qt::Key_Escape:
            if (tbrAccept_->isVisible()) RejectSample();
            break;
        case Qt::Key_Space:
            if (tbrSend_->isVisible()) RequestData();
            break;
        default: break;
    }
}

}  // namespace jxtool::qt
