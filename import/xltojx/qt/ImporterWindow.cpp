/*
 * Builds the importer's window and keeps three things in step: the settings boxes, the importer's
 * state and the grid. Start loads the settings and the sheet, fills the boxes from the state and
 * shows the first layout. From then on a choice in a box runs a handler, which may adjust a
 * dependent box and then calls ApplySpreadsheetSettings; that copies the boxes to the state,
 * analyses the layout and refreshes the grid. mInitialize mutes the handlers while the program
 * itself changes the boxes.
 */
#include "import/xltojx/qt/ImporterWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

#include "import/xltojx/ColumnLetters.h"
#include "import/xltojx/qt/DataBlockBox.h"
#include "platform/fs/Folders.h"
#include "platform/fs/Path.h"
#include "platform/qt/LabelRoom.h"
#include "platform/qt/Units.h"
#include "platform/qt/grid/Grid.h"
#include "platform/ui/Ui.h"

namespace xltojx::qt {
namespace {

// Window sizes are in twips: at 96 dpi 9255 by 5775 becomes 617 by 385 pixels.
inline constexpr int kWindowWidth = 9255;
inline constexpr int kWindowHeight = 5775;
inline constexpr int kGridGap = 50;
inline constexpr const char* kHelpKeyword = "[Enter a keyword]";
inline constexpr const char* kControlFont = "MS Sans Serif";
inline constexpr double kControlPoints = 8;
// Columns are fitted to their header and the first lines; a long sheet is not measured whole.
inline constexpr int kMeasuredLines = 200;
// In pixels, unlike the twip sizes above: FitColumns adds it to a measured text width before
// converting.
inline constexpr int kCellPadding = 8;

// Adding items to an empty combo box selects the first one and emits currentIndexChanged, so
// callers need mInitialize set to keep the handlers quiet.
void Fill(QComboBox& box, const std::vector<std::string>& entries) {
    QStringList items;
    items.reserve(static_cast<qsizetype>(entries.size()));
    for (const auto& entry : entries) items << QString::fromStdString(entry);
    box.clear();
    box.addItems(items);
}

}  // namespace

// source_ keeps a reference to state_.Layout, so state_ has to be declared before source_ in the
// class. The BusyPointer callback captures this window and lives in its own member, so it does not
// outlast it.
JXXLTOJX::JXXLTOJX(WindowSetup setup, QWidget* parent)
    : QMainWindow(parent), setup_(std::move(setup)), source_(state_.Layout) {
    setObjectName("JXXLTOJX");
    setWindowTitle(kWindowCaption);
    BuildControls();
    BuildMenus();
    resize(jxqt::TwipsToPixels(kWindowWidth), jxqt::TwipsToPixels(kWindowHeight));
    state_.BusyPointer = [this](bool busy) { Busy(busy); };
}

JXXLTOJX::~JXXLTOJX() {
    // The grid is a child widget and is deleted by the base class only after source_ is gone;
    // detaching here keeps it from holding a pointer to a destroyed source.
    grid_->Model().SetDataSource(nullptr);
}

void JXXLTOJX::BuildControls() {
    QFont controls(kControlFont);
    controls.setPointSizeF(kControlPoints);
    setFont(controls);
    auto* inner = new QWidget(this);
    setCentralWidget(inner);
    grid_ = new jxgrid::Grid(inner);
    grid_->setObjectName("Grid");
    grid_->setGeometry(jxqt::TwipsRect(0, 0, 6615, 5775));
    grid_->Model().SetRows(1);
    grid_->Model().SetCols(3);
    grid_->Model().SetFixedRows(1);
    grid_->Model().SetFixedCols(0);

    fraOptions_ = new QGroupBox("Spreadsheet Settings", inner);
    fraOptions_->setObjectName("fraOptions");
    fraOptions_->setGeometry(jxqt::TwipsRect(6720, 0, 2535, 2655));
    const auto label = [&](const char* name, const char* caption, int top) {
        auto* l = new QLabel(caption, fraOptions_);
        l->setObjectName(name);
        l->setGeometry(jxqt::TwipsRect(120, top, 1095, 315));
        return l;
    };
    const auto list = [&](const char* name, int top) {
        auto* box = new QComboBox(fraOptions_);
        box->setObjectName(name);
        box->setGeometry(jxqt::TwipsRect(1080, top, 1335, 315));
        return box;
    };
    QLabel* headerRow = label("Label1", "Header Row", 360);
    cboHeaderRow_ = list("cboHeaderRow", 360);
    QLabel* dateCol = label("Label2", "Date Col", 720);
    cboDateCol_ = list("cboDateCol", 720);
    QLabel* timeCol = label("Label3", "Time Col", 1080);
    cboTimeCol_ = list("cboTimeCol", 1080);
    const auto dataBox = [&](const char* name, DataBox which, QRect place) {
        // The box asks for its entries each time it opens, so the list follows the state at that
        // moment and needs no refill when another setting changes.
        auto* box = new DataBlockBox(fraOptions_, [this, which] { return DataBoxList(state_, which); });
        box->setObjectName(name);
        box->setGeometry(place);
        // DataBlockBox blocks its signals while the program sets its text, so this fires for
        // choices from the list.
        connect(box, &QComboBox::currentIndexChanged, this, [this] { OnDataBlockChoice(); });
        return box;
    };
    QLabel* dataBegins = label("Label5", "Data Begins", 1440);
    cboDataBegCol_ = dataBox("cboDataBegCol", DataBox::BegCol, jxqt::TwipsRect(1080, 1440, 615, 315));
    cboDataBegRow_ = dataBox("cboDataBegRow", DataBox::BegRow, jxqt::TwipsRect(1680, 1440, 735, 315));
    QLabel* dataEnds = label("Label7", "Data Ends", 1800);
    cboDataEndCol_ = dataBox("cboDataEndCol", DataBox::EndCol, jxqt::TwipsRect(1080, 1800, 615, 315));
    cboDataEndRow_ = dataBox("cboDataEndRow", DataBox::EndRow, jxqt::TwipsRect(1680, 1800, 735, 315));
    // Runs once all five label and box pairs have their geometry. For the data block only the
    // column box is paired, as the row box sits to its right.
    jxqt::MakeRoomForLabels({{headerRow, cboHeaderRow_},
                             {dateCol, cboDateCol_},
                             {timeCol, cboTimeCol_},
                             {dataBegins, cboDataBegCol_},
                             {dataEnds, cboDataEndCol_}});
    cmdReset_ = new QPushButton("Reset", fraOptions_);
    cmdReset_->setObjectName("cmdReset");
    cmdReset_->setGeometry(jxqt::TwipsRect(1080, 2160, 1335, 375));
    connect(cboHeaderRow_, &QComboBox::currentIndexChanged, this, [this] { OnHeaderChoice(); });
    connect(cboDateCol_, &QComboBox::currentIndexChanged, this, [this] { OnColumnChoice(); });
    connect(cboTimeCol_, &QComboBox::currentIndexChanged, this, [this] { OnColumnChoice(); });
    connect(cmdReset_, &QPushButton::clicked, this, [this] { Reset(); });

    fraFunctions_ = new QGroupBox("Functions", inner);
    fraFunctions_->setObjectName("fraFunctions");
    fraFunctions_->setGeometry(jxqt::TwipsRect(6720, 3000, 2535, 2775));
    // Takes a member function, so that each button and the menu entry of the same caption run the
    // same code.
    const auto button = [&](const char* name, const char* caption, int top, void (JXXLTOJX::*action)()) {
        auto* b = new QPushButton(caption, fraFunctions_);
        b->setObjectName(name);
        b->setGeometry(jxqt::TwipsRect(120, top, 2295, 375));
        connect(b, &QPushButton::clicked, this, action);
        return b;
    };
    cmdJX_ = button("cmdJX", "Preview in Jexline", 360, &JXXLTOJX::Preview);
    cmdSaveAs_ = button("cmdSaveAs", "Save as ...", 960, &JXXLTOJX::SaveAs);
    cmdSaveAsJXSetup_ =
        button("cmdSaveAsJXSetup", "Save then Go To JX Setup", 1560, &JXXLTOJX::SaveThenGoToSetup);
    cmdSaveAsJX_ = button("cmdSaveAsJX", "Save then Go To JX", 2160, &JXXLTOJX::SaveThenGoToViewer);
}

void JXXLTOJX::BuildMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("mnuFile");
    const auto entry = [&](QMenu* menu, const char* name, const char* caption, auto action) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, action);
        return a;
    };
    entry(file, "mnuJX", "Preview in Jexline", [this] { Preview(); });
    entry(file, "mnuSaveAs", "Save as ...", [this] { SaveAs(); });
    entry(file, "mnuSaveAsJXSetup", "Save then Go To JX Setup", [this] { SaveThenGoToSetup(); });
    entry(file, "mnuSaveAsJX", "Save then Go To JX", [this] { SaveThenGoToViewer(); });
    // Exit goes through close(), so closeEvent saves the settings just as it does for the window's
    // close button.
    mnuExit_ = entry(file, "mnuExit", "Exit", [this] { close(); });
    QMenu* help = menuBar()->addMenu("&Help");
    help->setObjectName("mnuHelp");
    mnuHelpContents_ =
        entry(help, "mnuHelpContents", "Contents", [this] { ShowHelp(ui::HelpCommand::contents); });
    mnuHelpIndex_ =
        entry(help, "mnuHelpIndex", "Index", [this] { ShowHelp(ui::HelpCommand::keyword, kHelpKeyword); });
    help->addSeparator();
    mnuHelpAbout_ = entry(help, "mnuHelpAbout", "About JXXLTOJX", [this] { ShowAbout(); });
}

// The settings file is looked for beside the running program, not in setup_.programFolder, which
// locates the viewer and the editor.
std::string JXXLTOJX::SettingsPath() const {
    return files::WithTrailingSeparator(files::ProgramDirectory()) + setup_.baseName + ".ini";
}

std::string JXXLTOJX::HelpPath() const {
    return files::WithTrailingSeparator(files::ProgramDirectory()) + setup_.baseName + ".hlp";
}

// Order matters here: the settings are read before the sheet, and the lists are filled after it
// because their lengths come from the sheet's rows and columns. When reading fails, mInitialize
// stays true and the window is not shown by this call.
bool JXXLTOJX::Start(WorksheetSource& source) {
    // Taken once, before ShowLayout changes the row. ShowLayout doubles this stored height, so
    // repeated calls keep giving twice the original rather than growing: 240 stays at 480 and does
    // not become 960.
    mCellHeight = grid_->Model().RowHeight(0);
    mInitialize = true;
    state_.ReadINIfile(SettingsPath());
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool read = state_.ReadActiveSheet(source);
    if (read) {
        FillSettingsLists();
        // Cleared only after the lists are filled and the saved choices selected; otherwise each
        // of those steps would start an analysis with half the boxes set.
        mInitialize = false;
        ApplySpreadsheetSettings();
    }
    QApplication::restoreOverrideCursor();
    return read;
}

void JXXLTOJX::FillSettingsLists() {
    Fill(*cboHeaderRow_, HeaderList(state_.mDataRows));
    const std::vector<std::string> columns = ColumnList(state_.mDataCols);
    Fill(*cboDateCol_, columns);
    Fill(*cboTimeCol_, columns);
    // The list index itself is the stored setting, so a header row of 3 selects entry 3. An index
    // beyond the list selects nothing (-1), which ApplySpreadsheetSettings reads back as 0.
    cboHeaderRow_->setCurrentIndex(state_.mHeaderRow);
    cboDateCol_->setCurrentIndex(state_.mDateCol);
    cboTimeCol_->setCurrentIndex(state_.mTimeCol);
    ShowDataBlock();
}

// Copies the state to the four boxes; ApplySpreadsheetSettings does the reverse. Whoever changes
// the block in the state must call this first, or the old box texts overwrite the change.
void JXXLTOJX::ShowDataBlock() {
    cboDataBegRow_->SetText(std::to_string(state_.mDataBegRow));
    cboDataBegCol_->SetText(ColumnLetters(state_.mDataBegCol));
    cboDataEndRow_->SetText(std::to_string(state_.mDataEndRow));
    cboDataEndCol_->SetText(ColumnLetters(state_.mDataEndCol));
}

// Takes every setting from the boxes, overwriting what the state held, then analyses and shows the
// result. Each change of a setting ends here, so that the state, the layout and the grid agree
// afterwards.
void JXXLTOJX::ApplySpreadsheetSettings() {
    setCursor(Qt::WaitCursor);
    // A combo box without a selection answers -1, which is raised to 0 before it is stored.
    state_.mHeaderRow = std::max(cboHeaderRow_->currentIndex(), 0);
    state_.mDateCol = std::max(cboDateCol_->currentIndex(), 0);
    state_.mTimeCol = std::max(cboTimeCol_->currentIndex(), 0);
    state_.mDataBegCol = ColumnNumber(cboDataBegCol_->Text());
    state_.mDataBegRow = LeadingWholeNumber(cboDataBegRow_->Text());
    state_.mDataEndCol = ColumnNumber(cboDataEndCol_->Text());
    state_.mDataEndRow = LeadingWholeNumber(cboDataEndRow_->Text());
    state_.AnalyseLayout();
    ShowLayout();
    unsetCursor();
}

void JXXLTOJX::ShowLayout() {
    jxgrid::GridModel& model = grid_->Model();
    // The source is detached while the column count and the list of visible lines change, so the
    // grid does not read a mix of old and new. Refresh must run before it is attached again, as
    // the analysis has replaced the lines.
    model.SetDataSource(nullptr);
    model.SetCols(state_.Layout.Columns());
    source_.Refresh();
    model.SetDataSource(&source_);
    // The sheet's row numbers stay in view like a fixed column.
    model.SetFrozenCols(1);
    // Double height because a column heading may hold a line break, as FitColumns also allows for.
    model.SetRowHeight(0, 2 * mCellHeight);
    FitColumns();
    // The window first appears here, called from Start, so it opens with its grid already filled.
    if (!isVisible()) show();
    grid_->setFocus();
    grid_->viewport()->update();
}

// Sets each column to its widest measured text plus padding. With a widest text of 92 pixels the
// column gets 100, which is 1500 twips at 96 dpi. It reads through source_, so Refresh must have
// run; a wider text after the measured lines does not widen the column.
void JXXLTOJX::FitColumns() {
    jxgrid::GridModel& model = grid_->Model();
    const QFontMetrics metrics(grid_->Look().font);
    const double dpi = jxqt::ScreenDpi();
    const int lines = std::min(source_.RecordCount(), kMeasuredLines);
    for (int col = 0; col < source_.FieldCount(); ++col) {
        int widest = 0;
        // A heading is measured line by line, since its parts stand under each other and the
        // widest one decides.
        for (const QString& part : QString::fromStdString(source_.FieldName(col)).split("\r\n"))
            widest = std::max(widest, metrics.horizontalAdvance(part));
        for (int record = 0; record < lines; ++record)
            widest = std::max(widest,
                              metrics.horizontalAdvance(QString::fromStdString(source_.Data(col, record))));
        model.SetColWidth(col, static_cast<int>(jxqt::PixelsToTwips(widest + kCellPadding, dpi)));
    }
}

void JXXLTOJX::OnHeaderChoice() {
    if (mInitialize) return;
    grid_->setFocus();
    // The state still holds the previous header row at this point, so the rule sees both the old
    // settings and the new choice. Without a result, the row box keeps its text.
    if (const auto row = DataBeginRowAfterHeader(state_, std::max(cboHeaderRow_->currentIndex(), 0))) {
        mInitialize = true;
        cboDataBegRow_->SetText(std::to_string(*row));
        mInitialize = false;
    }
    ApplySpreadsheetSettings();
}

void JXXLTOJX::OnColumnChoice() {
    if (mInitialize) return;
    grid_->setFocus();
    // Both columns are passed whichever box changed, so one handler serves the two boxes.
    const int32_t date = std::max(cboDateCol_->currentIndex(), 0),
                  time = std::max(cboTimeCol_->currentIndex(), 0);
    if (const auto col = DataBeginColAfterColumns(state_, date, time)) {
        mInitialize = true;
        cboDataBegCol_->SetText(ColumnLetters(*col));
        mInitialize = false;
    }
    ApplySpreadsheetSettings();
}

void JXXLTOJX::OnDataBlockChoice() {
    if (mInitialize) return;
    grid_->setFocus();
    ApplySpreadsheetSettings();
}

void JXXLTOJX::Reset() {
    // Each setCurrentIndex below would otherwise run a handler and analyse the sheet again; muted,
    // the reset costs one analysis at the end.
    mInitialize = true;
    cboHeaderRow_->setCurrentIndex(0);
    cboDateCol_->setCurrentIndex(0);
    cboTimeCol_->setCurrentIndex(0);
    // The block becomes the whole sheet: with 500 rows and 12 columns it runs from row 1, column 1
    // to row 500, column 12.
    state_.mDataBegRow = state_.mDataBegCol = 1;
    state_.mDataEndRow = state_.mDataRows;
    state_.mDataEndCol = state_.mDataCols;
    ShowDataBlock();
    mInitialize = false;
    grid_->setFocus();
    ApplySpreadsheetSettings();
}

void JXXLTOJX::closeEvent(QCloseEvent* event) {
    state_.SaveINIfile(SettingsPath());
    event->accept();
}

void JXXLTOJX::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Until BuildControls has set a central widget there is nothing to place, and a minimized
    // window has no useful size.
    if (isMinimized() || !centralWidget()) return;
    const QSize inner = centralWidget()->size();
    // The frames keep their size and height position and follow the right edge; the grid takes the
    // width left of them, less the gap. At 96 dpi an inner width of 617 puts the 169 pixel frame
    // at 448. In a very narrow window the grid's width stops at 0.
    fraOptions_->move(inner.width() - fraOptions_->width(), fraOptions_->y());
    fraFunctions_->move(inner.width() - fraFunctions_->width(), fraFunctions_->y());
    grid_->setGeometry(0, 0, std::max(fraOptions_->x() - jxqt::TwipsToPixels(kGridGap), 0), inner.height());
}

}  // namespace xltojx::qt
