/*
 * Shows a directory's caption and file list for editing, while dir_ holds the entries, the change
 * flag and the saving. Each grid row carries the index of its entry as row data, so the two stay
 * linked when rows are dragged into another order. Edits raise the change flag through
 * ChangeFlagOn, and closeEvent consults it before letting the window go. The file commands use
 * dir_ directly and need a directory attached; ChangeFlagOn and closeEvent also work without one.
 */
#include "setup/hub/qt/frmDIR.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMenuBar>
#include <QResizeEvent>

#include "dialogs/qt/OpenDialog.h"
#include "platform/fs/Path.h"
#include "platform/qt/AboutBox.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/qt/WindowPlacement.h"
#include "platform/qt/grid/Grid.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "setup/appl/FileDialogs.h"
#include "setup/hub/SetupRegistry.h"

namespace jxsetup::qt {
namespace {

constexpr std::string_view kSaveQuestion = "Do you wish to save your Changes?";
constexpr std::string_view kSaveQuestionTitle = "Save Chages?";
constexpr std::string_view kAccessItems = "R (Read Only)|W (Read/Write)";
// Colours hold red in the lowest byte, so 0x000000FF is red and not blue.
constexpr uint32_t kWhite = 0x00FFFFFF;
constexpr uint32_t kRed = 0x000000FF;
constexpr int kTitleCol = 0;
constexpr int kAccessCol = 1;
constexpr int kFileCol = 2;

QFont Bold(QFont font) {
    font.setBold(true);
    return font;
}

}  // namespace

// The grid and both buttons start as null because they are created in the body as children of the
// frame. Qt's parents then delete the controls along with the window.
frmDIR::frmDIR(QWidget* owner)
    : QMainWindow(owner),
      lblCaption(new QLabel(QStringLiteral("DIR Caption:"))),
      txtDIRCaption(new QLineEdit),
      fraFiles(new QGroupBox(QStringLiteral("File List"))),
      grdFiles(nullptr),
      cmdAdd(nullptr),
      cmdDelete(nullptr),
      mnuSave(nullptr) {
    setObjectName(QStringLiteral("frmDIR"));
    setWindowTitle(QStringLiteral("JX Directory Editor"));
    setWindowModality(Qt::ApplicationModal);
    // Closing only hides the window, so ShowModal can still ask isVisible() afterwards and the
    // object lives until its owner deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* central = new QWidget(this);
    setCentralWidget(central);
    lblCaption->setParent(central);
    txtDIRCaption->setParent(central);
    fraFiles->setParent(central);
    grdFiles = new jxgrid::Grid(fraFiles);
    cmdAdd = new QPushButton(QStringLiteral("Add File"), fraFiles);
    cmdDelete = new QPushButton(QStringLiteral("Remove File"), fraFiles);
    for (QWidget* bold :
         {static_cast<QWidget*>(lblCaption), static_cast<QWidget*>(txtDIRCaption),
          static_cast<QWidget*>(fraFiles), static_cast<QWidget*>(cmdAdd), static_cast<QWidget*>(cmdDelete)})
        bold->setFont(Bold(bold->font()));
    lblCaption->resize(jxqt::TwipsToPixels(1335), jxqt::TwipsToPixels(300));
    txtDIRCaption->resize(txtDIRCaption->width(), jxqt::TwipsToPixels(375));
    cmdAdd->resize(jxqt::TwipsToPixels(1300), jxqt::TwipsToPixels(375));
    cmdDelete->resize(jxqt::TwipsToPixels(1470), jxqt::TwipsToPixels(375));
    cmdDelete->setEnabled(false);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Open"), this, [this] { OpenCommand(); });
    file->addSeparator();
    mnuSave = file->addAction(QStringLiteral("&Save"), this, [this] { dir_->Save(); });
    file->addAction(QStringLiteral("Save  &As..."), this, [this] { dir_->SaveAs(); });
    file->addSeparator();
    file->addAction(QStringLiteral("E&xit"), this, [this] { close(); });
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&About"), this, [this] {
        jxqt::ShowAbout(this, jxqt::SuiteAbout(QStringLiteral("JX Setup"), jxqt::kAboutLargeTitlePoints));
    });

    jxgrid::GridModel& model = grdFiles->Model();
    // Row 0 holds the headings and stays fixed; files start at row 1. Hence the tests for rows
    // above 0 and the subtraction in RowCount.
    model.SetCols(3);
    model.SetRows(1);
    model.SetFixedRows(1);
    model.SetFixedCols(0);
    model.SetTextMatrix(0, kTitleCol, "Application Title");
    model.SetTextMatrix(0, kAccessCol, "Access Rights");
    model.SetTextMatrix(0, kFileCol, "Filename");
    // An empty list shows its headings whole too.
    AutoSizeColumns();
    model.SetColEditor(kAccessCol, {jxgrid::EditorKind::List, std::string(kAccessItems), 0, ""});
    grdFiles->SetEditable(true);
    grdFiles->setToolTip(QStringLiteral("Note: You can drag/drop files to reorder them"));
    // Entering an access cell opens its list at once and already counts as a change. The IsEditing
    // test keeps an edit in progress from being started again. The heading row can't be removed,
    // so the button is off there.
    grdFiles->RowColChange.Connect([this] {
        cmdDelete->setEnabled(grdFiles->Row() > 0);
        if (grdFiles->Row() > 0 && grdFiles->Col() == kAccessCol && !grdFiles->IsEditing()) {
            grdFiles->EditCell();
            grdFiles->ShowComboList();
            ChangeFlagOn();
        }
    });
    grdFiles->BeforeMouseDown.Connect(
        [this](int, int, int, int, bool&) { PressOnCell(grdFiles->MouseRow(), grdFiles->MouseCol()); });
    // The file name may have been edited, so the row's colour is worked out anew.
    grdFiles->AfterEdit.Connect([this](int row, int) { RecolourRow(row); });
    grdFiles->KeyPressEdit.Connect([this](int, int, int&) { ChangeFlagOn(); });
    connect(txtDIRCaption, &QLineEdit::textChanged, this, [this] { ChangeFlagOn(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { AddFiles(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { RemoveFile(); });

    resize(jxqt::TwipsToPixels(6588), jxqt::TwipsToPixels(6720));
    // The form name goes only into the trace: the placement comes from the one window key that all
    // forms share. The fields are passed by name because WindowValues has another order, height
    // first.
    const WindowValues values = ReadWindowValues("frmDIR");
    jxqt::ApplyPlacement(*this, {values.left, values.top, values.width, values.height, values.state}, {});
}

frmDIR::~frmDIR() = default;

void frmDIR::ChangeFlagOn() {
    // Handlers can fire while no directory is attached, when there is nothing to mark.
    if (dir_) dir_->setChangeFlag(true);
}

// Works from top to bottom, each control placed from the ones before it, so the order of the steps
// matters. Sizes are held at 0 or more for a window smaller than its margins.
void frmDIR::Layout() {
    const int inner = centralWidget()->width();
    const int innerHeight = centralWidget()->height();
    lblCaption->move(jxqt::TwipsToPixels(150), jxqt::TwipsToPixels(210));
    const int labelRight = lblCaption->x() + lblCaption->width();
    // The box starts 25 twips after the label, and taking off 175 leaves a right margin of 150.
    txtDIRCaption->setGeometry(labelRight + jxqt::TwipsToPixels(25), jxqt::TwipsToPixels(150),
                               std::max(inner - (labelRight + jxqt::TwipsToPixels(175)), 0),
                               txtDIRCaption->height());
    const int captionBottom = txtDIRCaption->y() + txtDIRCaption->height();
    fraFiles->setGeometry(jxqt::TwipsToPixels(150), captionBottom + jxqt::TwipsToPixels(100),
                          std::max(inner - jxqt::TwipsToPixels(300), 0),
                          std::max(innerHeight - (captionBottom + jxqt::TwipsToPixels(200)), 0));
    // The 450 twips are 250 above the grid, 100 between grid and buttons, and 100 below the
    // buttons.
    grdFiles->setGeometry(jxqt::TwipsToPixels(150), jxqt::TwipsToPixels(250),
                          std::max(fraFiles->width() - jxqt::TwipsToPixels(300), 0),
                          std::max(fraFiles->height() - (cmdAdd->height() + jxqt::TwipsToPixels(450)), 0));
    // A quarter of the free width goes left of the first button and two quarters between them.
    // With a frame of 500 pixels and an Add button of 100 the gap is 75, so the buttons start at
    // 75 and 325. The second button is wider, which makes the right margin slightly smaller.
    const int gap = std::max((fraFiles->width() - 2 * cmdAdd->width()) / 4, 0);
    cmdAdd->move(gap, grdFiles->y() + grdFiles->height() + jxqt::TwipsToPixels(100));
    cmdDelete->move(cmdAdd->x() + cmdAdd->width() + 2 * gap, cmdAdd->y());
}

void frmDIR::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!isMinimized()) Layout();
}

void frmDIR::AddFiles() {
    jxdlg::qt::OpenDialog dialog;
    dialog.setAppTitle("JXDirectory");
    dialog.setInitialPath(dir_->Path());
    dialog.setMultiSelect(true);
    dialog.ShowOpen();
    const std::string chosen = dialog.FileName();
    if (chosen.empty()) return;
    // Several chosen files arrive as one text parted by "|", and each becomes an entry of its own.
    for (const std::string& part : vb::Split(chosen, "|")) dir_->AddEntry(part);
}

void frmDIR::RemoveFile() {
    const int row = grdFiles->Row();
    if (row < 1) return;
    // Read before the row is removed, as the index goes with it. The row number won't do, since
    // dragging changes the order of rows but not their data.
    const int index = vb::CLng(grdFiles->Model().RowData(row));
    dir_->RemoveEntry(index);
    grdFiles->RemoveItem(row);
    jxgrid::GridModel& model = grdFiles->Model();
    // Entries behind the removed one move down by one, so their rows must follow. With row data 2,
    // 0, 3, 1, removing the last row (index 1) leaves 2, 0, 3, which becomes 1, 0, 2.
    for (int r = 1; r < model.Rows(); ++r) {
        const int data = vb::CLng(model.RowData(r));
        if (data >= index) model.SetRowData(r, vb::Variant(static_cast<int32_t>(data - 1)));
    }
}

void frmDIR::PressOnCell(int row, int column) {
    // Only the title column starts a drag; a press in the other columns is left to selecting and
    // editing.
    if (row < 1 || column != kTitleCol) return;
    grdFiles->Select(row, kTitleCol, row, kTitleCol);
    grdFiles->DragRow(row);
    ChangeFlagOn();
}

void frmDIR::SetRowColour(int row, bool missing) {
    for (int c = 0; c < 3; ++c) grdFiles->Model().SetBackColor(row, c, missing ? kRed : kWhite);
}

void frmDIR::RecolourRow(int row) {
    const std::string file = grdFiles->Model().TextMatrix(row, kFileCol);
    const std::vector<std::string> found = files::FindFiles(file);
    // A row is red when its file name is empty or the search finds no such file.
    SetRowColour(row, file.empty() || found.empty());
}

bool frmDIR::OpenCommand() {
    if (dir_->ChangeFlag()) {
        const int answer =
            ui::MsgBox(std::string(kSaveQuestion), ui::vbYesNo, std::string(kSaveQuestionTitle));
        if (answer == ui::vbYes && !dir_->Save()) return false;
    } else if (!dir_->Save()) {
        return false;
    }
    // close() runs closeEvent and returns false when that ignores the event, so true means the
    // window really closed.
    return close();
}

void frmDIR::closeEvent(QCloseEvent* event) {
    if (dir_ && dir_->ChangeFlag()) {
        const int answer =
            ui::MsgBox(std::string(kSaveQuestion), ui::vbYesNoCancel, std::string(kSaveQuestionTitle));
        // Cancel and a failed save both keep the window open with its changes; No closes without
        // saving.
        if (answer == ui::vbCancel || (answer == ui::vbYes && !dir_->Save())) {
            event->ignore();
            return;
        }
    }
    const jxqt::WindowPlacement placement = jxqt::PlacementOf(*this);
    // Reached only once the window is sure to close. The braces must follow the order of
    // WindowValues: height, width, top, left, state.
    WriteWindowValues(
        "frmDIR", {placement.height, placement.width, placement.top, placement.left, placement.windowState});
    QMainWindow::closeEvent(event);
}

std::string frmDIR::CaptionText() const {
    return jxqt::ToAnsi(txtDIRCaption->text());
}

void frmDIR::SetCaptionText(const std::string& caption) {
    // QLineEdit sends textChanged only when the text differs, so an equal caption raises the flag
    // by hand. Either way the flag is on after this call if a directory is attached.
    if (txtDIRCaption->text() == jxqt::FromAnsi(caption))
        ChangeFlagOn();  // the box's change handler runs on every load
    else
        txtDIRCaption->setText(jxqt::FromAnsi(caption));
}

void frmDIR::FocusCaption() {
    txtDIRCaption->setFocus(Qt::OtherFocusReason);
}

int frmDIR::RowCount() const {
    return grdFiles->Model().Rows() - 1;
}

// Rows count from 1 here; 0 would return the headings.
DirRow frmDIR::Row(int row) const {
    const jxgrid::GridModel& model = grdFiles->Model();
    return {model.TextMatrix(row, kTitleCol), model.TextMatrix(row, kAccessCol),
            model.TextMatrix(row, kFileCol)};
}

// Tabs part the cells, so a tab inside a title would push the later texts one column on. The new
// row is the last one, and `rowData` must be the index of its entry, as RemoveFile relies on it.
void frmDIR::AddRow(const DirRow& row, int rowData, bool missing) {
    grdFiles->AddItem(row.title + "\t" + row.access + "\t" + row.filename);
    const int r = grdFiles->Model().Rows() - 1;
    grdFiles->Model().SetRowData(r, vb::Variant(static_cast<int32_t>(rowData)));
    SetRowColour(r, missing);
}

void frmDIR::AutoSizeColumns() {
    grdFiles->AutoSize(0, 2);
}

void frmDIR::SelectCell(int row, int column) {
    grdFiles->Select(row, column, row, column);
}

void frmDIR::SetSaveEnabled(bool enabled) {
    mnuSave->setEnabled(enabled);
}

void frmDIR::ShowModal() {
    show();
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;  // nobody to close it
    // Holds the caller here until the window is hidden, while events are still handled; waiting
    // for events keeps the loop from using the processor when idle.
    QEventLoop loop;
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    while (isVisible()) loop.processEvents(QEventLoop::WaitForMoreEvents);
}

std::optional<SaveChoice> frmDIR::ShowSave(const std::string& defaultName, const std::string& folder) {
    const jxappl::FileDialogResult result =
        jxappl::ShowSave(static_cast<uint64_t>(winId()), defaultName, std::string(kSaveDirTitle), folder,
                         std::string(kDirFilter), "", true);
    // The chosen name is read from index 1, so the list needs two elements even for a single file.
    // Anything less is answered like a cancelled dialog.
    if (result.Cancelled || result.Count < 1 || result.FileNames.size() < 2) return std::nullopt;
    return SaveChoice{result.Path, result.FileNames[1]};
}

}  // namespace jxsetup::qt
