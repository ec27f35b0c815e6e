/*
 * Runs the log sheet on the window's grid. InitLogSheet binds a fresh data source, then builds and
 * sizes the headings; the constructor publishes it and the other entry points through the frame.
 * The current record and field are 1-based and live in the viewer state, while grid rows and
 * columns are 0-based and start with the heading rows. The click handlers change the viewer state
 * first, then ShowLogSheetRecord moves grid, repository and navigation list to it;
 * VSFlexGrid1_RowColChange carries a changed column back.
 */
#include "viewer/screens/qt/LogSheet.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "charts/chart_module/Scale.h"
#include "charts/navigation/qt/Navigation.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/Text.h"
#include "platform/qt/grid/Grid.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"
#include "viewer/screens/FlexDataSource.h"
#include "viewer/screens/LogSheetCells.h"
#include "viewer/screens/qt/LogSheetDrawing.h"
#include "viewer/screens/qt/ScreenSet.h"
#include "viewer/screens/qt/ScreenSplash.h"
#include "viewer/shell/FieldHelpers.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/qt/ScreenHelpers.h"
#include "viewer/shell/qt/frmMain.h"

namespace viewer::qt {
namespace {

constexpr const char* kModule = "frmMain";
constexpr const char* kLogSheetInitProcedure = "InitLogSheet";
constexpr const char* kBuilding = "Building Log Sheet";
constexpr const char* kCopied = "Log sheet data successfully copied to the clipboard.";
constexpr const char* kCopyTitle = "Copy Log Sheet";
// Row 0 holds the field names, row 1 the targets and row 2 the labels or formats.
constexpr int kTargetRow = 1;
constexpr int kLabelRow = 2;
constexpr int kProgressSteps = 7;
constexpr int kExtraWidthTwips = 120;
constexpr int kRightButton = 2;
constexpr int kHomeKey = 36;
constexpr int32_t kEditRecord = 2;
constexpr int32_t kTipBackColor = 0xFFFFFF;
constexpr int32_t kTipDelay = 300;
constexpr int32_t kTipVisibleTime = -1;
constexpr int kHeaderLinePaddingPixels = 4;

// The texts of the heading rows of `col`, one line each, for measuring the column: the limits
// and format rows may be wider than the name.
std::string HeadingLines(const jxgrid::GridModel& model, int col) {
    std::string lines = model.TextMatrix(0, col);
    for (int row = 1; row < model.FixedRows(); ++row) lines += "\r\n" + model.TextMatrix(row, col);
    return lines;
}

// Counts line feeds plus one, so an empty text is one line and two texts joined by "\r\n" are two.
int Lines(const std::string& text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Editing needs an open repository and a selection that is not read-only; otherwise double click
// and right click do nothing.
bool Writable(const ViewerState& viewer) {
    return viewer.repository && viewer.select && !viewer.select->ReadOnly();
}

// Runs one step and drops any standard exception, so that the steps after it still run. What the
// step changed before it failed stays changed.
void Ignoring(const std::function<void()>& statement) {
    try {
        statement();
    } catch (const std::exception&) {
    }
}

// Finds the item by the field number it carries, not by its place in the collection, which counts
// from 1. Returns null if no item carries the field.
jxcharts::NavigationItemPtr ItemOfField(jxcharts::NavigationItems& items, int32_t field) {
    for (int32_t i = 1; i <= items.Count(); ++i) {
        jxcharts::NavigationItemPtr item = items.Item(vb::Variant(i));
        if (item->RelativeIndex() == field) return item;
    }
    return nullptr;
}

}  // namespace

LogSheet::LogSheet(ScreenSet& screens, ViewerState& viewer)
    : QObject(&screens), screens_(screens), viewer_(viewer), grid_(&Grid()) {
    jxgrid::Grid& grid = Grid();
    InstallLogSheetDrawing(grid, viewer_, [this] { return viewer_.classicColor; });
    // Without tracking, Qt reports moves only while a button is held down, and the cell tips would
    // not follow a free mouse.
    grid.viewport()->setMouseTracking(true);
    connections_.push_back(grid.DblClick.Subscribe([this] { VSFlexGrid1_DblClick(); }));
    connections_.push_back(
        grid.MouseUp.Subscribe([this](int button, int, int, int) { VSFlexGrid1_MouseUp(button); }));
    connections_.push_back(
        grid.MouseMove.Subscribe([this](int, int, int x, int y) { VSFlexGrid1_MouseMove(x, y); }));
    connections_.push_back(grid.RowColChange.Subscribe([this] { VSFlexGrid1_RowColChange(); }));
    connections_.push_back(
        grid.KeyDown.Subscribe([this](int& keyCode, int) { VSFlexGrid1_KeyDown(keyCode); }));

    ScreenEntryPoints& entries = screens_.Frame().screens;
    // These functions capture the sheet, so they may be called only while it exists.
    entries.InitLogSheet = [this] { InitLogSheet(); };
    entries.ShowLogSheetRecord = [this] { ShowLogSheetRecord(); };
    entries.SetLogSheetColumnWidths = [this] { SetLogSheetColumnWidths(); };
    entries.CopyLogSheet = [this](bool headers) { CopyLogSheet(headers); };
}

LogSheet::~LogSheet() {
    // The screens that own this sheet are gone by now: only the grid, if it is still there, is
    // touched.
    if (grid_) grid_->Model().SetDataSource(nullptr);
}

jxgrid::Grid& LogSheet::Grid() {
    return screens_.Window().VSFlexGrid1();
}

void LogSheet::UpdateRuleTip() {
    screens_.UpdateRuleTip();
}

void LogSheet::InitLogSheet() {
    frmMain& window = screens_.Window();
    MainFrame& frame = screens_.Frame();
    trace::DebugPrint(kModule, kLogSheetInitProcedure, "Begin InitLogSheet");
    frame.state.waitCursor = true;
    frame.state.Button("Range").enabled = false;
    window.Sync();
    try {
        // The splash lives inside the try block, so an error destroys it before the message box
        // opens.
        ScreenSplash splash(window, 0, kProgressSteps);
        splash.Step(kBuilding, 0);
        viewer_.logHeaderRows = 1;
        splash.Step(1);
        screens_.LoadNavigationItems();
        splash.Step(2);

        jxgrid::Grid& grid = Grid();
        jxgrid::GridModel& model = grid.Model();
        // The model must drop the old source before the next line destroys it.
        model.SetDataSource(nullptr);
        source_ = std::make_unique<FlexDataSource>(viewer_);
        jxrep::JxRepository& repository = *viewer_.repository;
        const int32_t fields = repository.Fields()->Count();
        model.SetFixedCols(0);
        model.SetCols(fields);
        model.SetRows(kLogSheetFixedRows);
        model.SetFixedRows(kLogSheetFixedRows);
        // The leading locked fields stay in view while scrolling. The count is capped at the
        // fields there are: 5 locked out of 3 gives 3.
        model.SetFrozenCols(std::min(repository.LockVar(), fields));
        // Binding names the last fixed row after the source's (empty) field names: the headers follow it.
        model.SetDataSource(source_.get());
        BuildHeaders();
        // Hidden rather than removed, so the label row and the first record row keep their numbers
        // whether targets show or not.
        model.SetRowHidden(kTargetRow, !viewer_.showTarget);
        splash.Step(3);
        FitHeaderHeights();
        splash.Step(4);
        FitColumnWidths(kExtraWidthTwips);
        splash.Step(5);
        // A missing or outdated field moves to the first column after the locked ones: with 2
        // locked fields out of 10 it becomes 3. If all 10 are locked, 11 is brought back to 10,
        // and with no fields it ends at 0.
        if (viewer_.currentField == 0 || viewer_.currentField > fields) {
            viewer_.currentField = repository.LockVar() + 1;
            if (viewer_.currentField > fields) viewer_.currentField = fields;
        }
        // Numeric columns are right-aligned, so stretching one would carry its values to the far
        // edge of the grid. The test for fields comes first because FieldAt needs a field to look
        // up.
        grid.SetExtendLastCol(fields > 0 &&
                              !jxcharts::IsNumericField(repository.FieldAt(fields)->FieldType()));
        splash.Step(6);
        UpdateRuleTip();
        splash.Step(kProgressSteps);
    } catch (const vb::Error& e) {
        ui::MsgBox("Error: " + std::to_string(e.Number()) + "\r\n" + e.Description(), ui::vbExclamation,
                   kLogSheetInitProcedure);
    } catch (const std::exception& e) {
        ui::MsgBox(std::string("Error: 0\r\n") + e.what(), ui::vbExclamation, kLogSheetInitProcedure);
    }
    // Reached after success and after both handlers, so a failed build also gives back an enabled
    // window and the normal cursor.
    window.setEnabled(true);
    Grid().SetHighLight(jxgrid::gridHighlightAlways);
    frame.state.waitCursor = false;
    window.Sync();
    trace::DebugPrint(kModule, kLogSheetInitProcedure, "End InitLogSheet");
}

void LogSheet::BuildHeaders() {
    jxrep::JxRepository& repository = *viewer_.repository;
    jxgrid::GridModel& model = Grid().Model();
    const int32_t fields = repository.Fields()->Count();
    // Without fields the range below would end at column -1.
    if (fields == 0) return;
    // The range is formatted first, since the label cells replace this alignment with their own
    // further down.
    model.FormatRange({0, 0, kLogSheetFixedRows - 1, fields - 1}, [](jxgrid::CellFormat& format) {
        format.alignment = jxgrid::gridAlignCenterTop;
        format.backColor = kLogSheetHeaderBackColor;
    });
    const uint32_t targetColor = static_cast<uint32_t>(repository.ApplicationColors()->TargetColor());
    for (int32_t col = 0; col < fields; ++col) {
        // Grid columns count from 0 and repository fields from 1.
        const LogSheetHeader header = LogSheetHeaderOf(repository, col + 1);
        model.SetTextMatrix(0, col, header.Name);
        // This is for the record cells; the heading cells have an alignment of their own. The log
        // sheet's cell drawing also reads it to choose the side of the text.
        model.SetColAlignment(col,
                              header.Numeric ? jxgrid::gridAlignRightCenter : jxgrid::gridAlignLeftCenter);
        if (header.ShowsTarget) {
            model.SetTextMatrix(kTargetRow, col, header.Target);
            model.SetForeColor(kTargetRow, col, targetColor);
        }
        model.SetTextMatrix(kLabelRow, col, header.Label);
        model.SetForeColor(kLabelRow, col, 0);
        model.SetCellAlignment(
            kLabelRow, col,
            header.LabelIsFormat ? jxgrid::gridAlignLeftCenter : jxgrid::gridAlignCenterCenter);
    }
}

// Each heading row gets the height of its cell with the most lines, so the texts must be written
// before. With 3 lines of 15 pixels, 4 pixels of padding and 15 twips per pixel, the row is (45 +
// 4) * 15 = 735 twips high.
void LogSheet::FitHeaderHeights() {
    jxgrid::Grid& grid = Grid();
    jxgrid::GridModel& model = grid.Model();
    const double twipsPerPixel = screens_.Window().TwipsPerPixelY();
    const int lineHeight = QFontMetrics(grid.font()).lineSpacing();
    for (int row = 0; row < kLogSheetFixedRows; ++row) {
        int lines = 1;
        for (int col = 0; col < model.Cols(); ++col)
            lines = std::max(lines, Lines(model.TextMatrix(row, col)));
        model.SetRowHeight(row,
                           static_cast<int>((lines * lineHeight + kHeaderLinePaddingPixels) * twipsPerPixel));
    }
}

// Fits to the bare width, without the 120 twips that InitLogSheet adds when it builds the sheet.
void LogSheet::SetLogSheetColumnWidths() {
    FitColumnWidths(0);
}

void LogSheet::FitColumnWidths(int extraTwips) {
    jxgrid::Grid& grid = Grid();
    jxgrid::GridModel& model = grid.Model();
    const TextMeasure measure = TwipsMeasure(screens_.Window());
    // The width is measured in the window's font; a desktop that draws the grid's headings in a
    // wider face would cut them, so no column is narrower than its heading lines in the grid.
    std::vector<double> headings(static_cast<size_t>(model.Cols()), 0.0);
    grid.WidenToLines(0, model.FixedRows() - 1, headings);
    for (int col = 0; col < model.Cols(); ++col) {
        const double width =
            GetColumnWidth(*viewer_.repository, measure, HeadingLines(model, col), col + 1) + extraTwips;
        // Rounded up so that a fraction of a twip does not cut the text: a width of 1200.2 over
        // headings of 1150 gives 1201.
        model.SetColWidth(col,
                          static_cast<int>(std::ceil(std::max(width, headings[static_cast<size_t>(col)]))));
    }
}

// Brings grid, repository, navigation list and record display to the viewer's current record and
// field. Each step is guarded by itself, so a failure in one does not keep the later ones from
// running.
void LogSheet::ShowLogSheetRecord() {
    MainFrame& frame = screens_.Frame();
    if (!viewer_.repository) return;
    jxrep::JxRepository& repository = *viewer_.repository;
    jxgrid::Grid& grid = Grid();
    const int fixed = grid.Model().FixedRows();
    Ignoring([&] {
        // With no current record on either side, the last record becomes current; in an empty
        // repository it stays 0 and the method returns below.
        if (viewer_.currentRecord == 0 && repository.CurrentRecord() == 0) {
            repository.setCurrentRecord(repository.RecordCount());
            viewer_.currentRecord = repository.CurrentRecord();
        }
    });
    if (viewer_.currentRecord == 0) return;
    int row = 0;
    Ignoring([&] {
        // The record is cut to the rows the grid has, then derived again from the row. With 3
        // fixed rows and 8 rows in all, record 10 gives min(12, 7) = 7, which is record 5.
        row = std::min(fixed + viewer_.currentRecord - 1, grid.Model().Rows() - 1);
        viewer_.currentField = std::min(viewer_.currentField, grid.Model().Cols());
        viewer_.currentRecord = row - fixed + 1;
    });
    Ignoring([&] { repository.setCurrentRecord(viewer_.currentRecord); });
    Ignoring([&] { repository.setCurrentField(viewer_.currentField); });
    Ignoring([&] {
        const int col = viewer_.currentField - 1;
        // The viewer's field is settled by now, so a RowColChange raised by this call finds the
        // column equal to it and leaves it alone.
        grid.Select(row, col, row, col);
        grid.ShowCell(row, col);
        grid.setFocus();
    });
    Ignoring([&] {
        jxcharts::qt::Navigation& navigation = screens_.Window().Navigation1();
        navigation.setSelectedItem(ItemOfField(*navigation.NavigationItems(), viewer_.currentField));
    });
    Ignoring([&] { frame.ShowRecordInfo(); });
    Ignoring([&] { UpdateRuleTip(); });
    screens_.Window().Sync();
}

void LogSheet::CopyLogSheet(bool includeHeaders) {
    jxqt::ClearClipboard();
    jxqt::SetClipboardText(LogSheetCopyText(viewer_, includeHeaders, viewer_.logHeaderRows));
    ui::MsgBox(kCopied, ui::vbInformation, kCopyTitle);
}

void LogSheet::VSFlexGrid1_DblClick() {
    if (!Writable(viewer_)) return;
    jxgrid::Grid& grid = Grid();
    const int fixed = grid.Model().FixedRows();
    // Clicks beside the cells or on the heading rows open nothing.
    if (grid.MouseCol() < 0 || grid.MouseRow() < fixed) return;
    MainFrame& frame = screens_.Frame();
    viewer_.currentRecord = grid.MouseRow() - fixed + 1;
    viewer_.currentField = grid.MouseCol() + 1;
    // Makes the clicked record current before the edit command runs. With 3 fixed rows, a click on
    // grid row 5 gives record 3.
    ShowLogSheetRecord();
    frame.RecordCommand(kEditRecord);
    screens_.Window().Sync();
}

void LogSheet::VSFlexGrid1_MouseUp(int button) {
    if (button != kRightButton || !Writable(viewer_)) return;
    jxgrid::Grid& grid = Grid();
    const int fixed = grid.Model().FixedRows();
    // Row 0 opens no menu. A heading row below it does, but changes only the field and keeps the
    // current record.
    if (grid.MouseCol() < 0 || grid.MouseRow() < 1) return;
    viewer_.currentField = grid.MouseCol() + 1;
    if (grid.MouseRow() >= fixed) viewer_.currentRecord = grid.MouseRow() - fixed + 1;
    ShowLogSheetRecord();
    ShowRecordMenu();
}

void LogSheet::ShowRecordMenu() {
    frmMain& window = screens_.Window();
    MainFrame& frame = window.Frame();
    jxgrid::Grid& grid = Grid();
    const bool records = viewer_.repository->RecordCount() != 0;
    for (const char* item : {"mnuDeleteRecord", "mnuEditRecord", "mnuCopyRecord", "mnuInsertRecord"})
        frame.state.Menu(item).enabled = records;
    // Passes the enabled states on to the window before the menu opens. Without records, all four
    // commands are off.
    window.Sync();
    const QRect cell = grid.CellRect(grid.Row(), grid.Col());
    // The menu opens under the current cell, or at the mouse pointer when that cell has no visible
    // rectangle.
    const QPoint at =
        grid.Row() >= 0 && !cell.isEmpty() ? grid.viewport()->mapToGlobal(cell.bottomLeft()) : QCursor::pos();
    if (frame.refreshWatch) frame.refreshWatch->setEnabled(false);
    if (frame.screens.ruleTipHide) frame.screens.ruleTipHide();
    auto* menu = window.findChild<QMenu*>("mnuUpdate");
    if (!menu) return;
    // The watch is off only while the menu is open, whether a command ran or not.
    QObject::connect(
        menu, &QMenu::aboutToHide, this,
        [this] {
            MainFrame& shown = screens_.Frame();
            if (shown.refreshWatch) shown.refreshWatch->setEnabled(true);
            UpdateRuleTip();
        },
        Qt::SingleShotConnection);
    // popup() returns at once, so the watch cannot be turned on again after this line and waits
    // for aboutToHide. The menu is reused, and the single-shot connection keeps handlers from
    // piling up with each opening.
    menu->popup(at);
}

void LogSheet::VSFlexGrid1_RowColChange() {
    MainFrame& frame = screens_.Frame();
    jxgrid::Grid& grid = Grid();
    jxcharts::qt::Navigation& navigation = screens_.Window().Navigation1();
    jxcharts::NavigationItems& items = *navigation.NavigationItems();
    if (items.Count() > 0 && viewer_.currentField > 0) {
        // The grid's column is taken over only while the navigation list has a selected item and
        // the column really differs: column 4 makes field 5 current.
        if (navigation.SelectedItem() && grid.ColSel() + 1 != viewer_.currentField && grid.ColSel() >= 0) {
            viewer_.currentField = grid.ColSel() + 1;
            if (viewer_.repository) viewer_.repository->setCurrentField(viewer_.currentField);
            viewer_.navigationIndex = navigation.SelectedItem()->CollectionIndex();
        }
        navigation.setSelectedItem(ItemOfField(items, viewer_.currentField));
    }
    if (viewer_.repository) {
        viewer_.repository->setCurrentRecord(viewer_.currentRecord);
        frame.ShowRecordInfo();
    }
    screens_.SetMethodPanel();
    UpdateRuleTip();
}

void LogSheet::VSFlexGrid1_MouseMove(int x, int y) {
    jxgrid::Grid& grid = Grid();
    // The grid raises the move before it updates its own mouse cell.
    const jxgrid::Grid::Hit hit = grid.HitTest({x, y});
    const int row = hit.row;
    const int col = hit.col;
    // Moves within one cell end here, so the tip is not removed and set again at each pixel.
    if (row == lastTipRow_ && col == lastTipCol_) return;
    lastTipRow_ = row;
    lastTipCol_ = col;
    QWidget* tipWindow = grid.viewport();
    if (row <= 0 || col <= 0) {
        toolTip_.DelToolTip(tipWindow, -1);
        return;
    }
    toolTip_.setBkColor(kTipBackColor);
    toolTip_.setDelayTime(kTipDelay);
    toolTip_.setVisibleTime(kTipVisibleTime);
    toolTip_.setStyle(jxqt::cToolTip::BalloonStyle);
    // The old tip goes before the checks below, so a cell that needs none does not keep its
    // neighbour's.
    toolTip_.DelToolTip(tipWindow, -1);
    const QRect cell = grid.CellRect(row, col);
    if (cell.isEmpty()) return;
    // The width of a scroll bar is taken off, since text beneath it cannot be read.
    const int visible = grid.width() - grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const std::string text = grid.Model().TextMatrix(row, col);
    const int textWidth = grid.TextWidth(vb::Trim(text), screens_.Window().font());
    // The trimmed text is measured, so trailing blanks alone bring up no tip; the tip itself shows
    // the text as stored.
    if (LogSheetTipDue(cell.left(), cell.width(), textWidth, visible)) {
        toolTip_.setAlwaysOnTop(false);
        toolTip_.SetToolTipObj(tipWindow, text, false);
    }
}

// Home goes to the first column that is not frozen instead of column 0: with 2 frozen columns that
// is index 2, the third one. The grid gets 0 back in place of the key.
void LogSheet::VSFlexGrid1_KeyDown(int& keyCode) {
    if (keyCode != kHomeKey) return;
    jxgrid::Grid& grid = Grid();
    grid.SetColSel(grid.Model().FrozenCols());
    keyCode = 0;
}

}  // namespace viewer::qt
