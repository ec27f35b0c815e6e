/*
 * Lays out the entry grid and the details pane beside it from the EntryState handed to each call.
 * SetupGrid rebuilds the grid with one row per entry below the header, puts the cursor on the
 * first entry that takes input and finishes with DisplayVarInfo. DisplayVarInfo brings the frame
 * for the entry's type into the splitter's second pane, moves the one info grid into it and adds
 * the limits for numeric types. The remaining methods read a cell, open an entry, or set the save
 * button, pointer and focus.
 */
#include "controls/update/qt/EntryGridScreen.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QSplitter>

#include "controls/update/EntryColors.h"
#include "controls/update/EntryPanels.h"
#include "controls/update/UpdateRoutines.h"
#include "controls/update/qt/JXupdateControl.h"
#include "platform/qt/Units.h"
#include "platform/qt/grid/Grid.h"

namespace jxupdate::qt {
namespace {

constexpr const char* kSetupGrid = "SetupGrid";
constexpr int kDecimalSeparatorItem = 14;
constexpr int kEntryGridScreenValueCol = 2;
constexpr int kEntryPanePercent = 60;

}  // namespace

void EntryGridScreen::ShowPanes(bool visible) {
    control_.Splitter()->setVisible(visible);
}

// The cell's text must be set beforehand: the value colour comes from the stored Value, but the
// due mark is judged from the cell. KeepBack and a negative due colour both mean that the existing
// colour stays.
void EntryGridScreen::ColourValueCell(const EntryState& state, int m) {
    auto& model = control_.Grid().Model();
    const int32_t c = ValueColor(state, m, state.EntryAt(m).Value);
    const CellColors colors = ValueCellColors(state.Colors, state.ClassicColor, c);
    model.SetForeColor(m, kEntryGridScreenValueCol, static_cast<uint32_t>(colors.Text));
    if (!colors.KeepBack) model.SetBackColor(m, kEntryGridScreenValueCol, static_cast<uint32_t>(colors.Back));
    const int32_t due = ShowDueColor(state.EntryAt(m), model.TextMatrix(m, kEntryGridScreenValueCol));
    if (due >= 0) model.SetForeColor(m, 0, static_cast<uint32_t>(due));
}

void EntryGridScreen::SetupGrid(EntryState& state) {
    DebugPrint(kSetupGrid, "Started");
    ShowPanes(true);
    auto& grid = control_.Grid();
    auto& model = grid.Model();
    grid.SetEditable(true);
    grid.SetSelectionMode(jxgrid::gridSelectionFree);
    grid.SetFocusRect(jxgrid::gridFocusNone);
    grid.Clear();
    // Samples belong to the record being entered: every record starts without any.
    control_.AvgGrid().SetTag(vb::Variant(std::string()));
    // Changing rows and columns can move the grid's cursor and so run Grid_EnterCell, which writes
    // CurrentEntry. The value is therefore saved here and put back once the size is final.
    const int32_t kept = state.CurrentEntry;
    model.SetCols(3);
    model.SetFixedCols(2);
    model.SetFixedRows(1);
    // Dropping to the header alone first makes every entry row new. With 5 entries the grid then
    // gets 6 rows, so row m is entry m throughout.
    model.SetRows(1);
    model.SetRows(state.EntryCount() + 1);
    state.CurrentEntry = kept;
    DebugPrint(kSetupGrid, "CurGridRow=" + std::to_string(state.CurrentEntry));
    model.SetTextMatrix(0, 0, "");
    model.SetTextMatrix(0, 1, "Variable");
    model.SetTextMatrix(0, 2, "Value");
    for (int m = 1; m <= state.EntryCount(); ++m) {
        DebugPrint(kSetupGrid, "Processing V" + std::to_string(m) + "/" + std::to_string(state.EntryCount()));
        const EntryInfo& e = state.EntryAt(m);
        model.SetTextMatrix(m, 0, std::to_string(e.RepCol));
        std::string name = e.Name;
        // The format hint follows RepCol, not the row number m, so it stays with its variable
        // wherever that is listed.
        if (e.RepCol == 1) name += "  YYYY-MM-DD";
        if (e.RepCol == 2) name += "  HH:MM:SS";
        model.SetTextMatrix(m, 1, name);
        model.SetTextMatrix(m, kEntryGridScreenValueCol, e.Value);
        ColourValueCell(state, m);
    }
    grid.AutoSize(0, 1);
    const int half = jxqt::PixelsToWholeTwips(grid.width()) / 2;
    // The first two columns may take at most half the grid. With a half of 3000 twips and widths
    // of 400 and 2900, column 1 is cut to 2600.
    if (model.ColWidth(0) + model.ColWidth(1) > half) model.SetColWidth(1, half - model.ColWidth(0));
    auto& look = grid.Look();
    look.backColorSel = static_cast<uint32_t>(state.Colors.NeutralColor);
    look.foreColorSel = static_cast<uint32_t>(state.Colors.HighlightColor);
    look.backColor = static_cast<uint32_t>(state.Colors.GridBackColor);
    look.backColorFixed = static_cast<uint32_t>(state.Colors.GridBackColor);
    for (int c = 0; c <= 2; ++c) {
        model.SetBackColor(0, c, static_cast<uint32_t>(state.Colors.HighlightColor));
        model.SetForeColor(0, c, static_cast<uint32_t>(state.Colors.NeutralColor));
    }
    grid.LookChanged();
    const int total = control_.Splitter()->width();
    // The second size is the remainder, not a rounded 40 percent, so nothing is lost: 333 pixels
    // split into 199 and 134.
    control_.Splitter()->setSizes({total * kEntryPanePercent / 100, total - total * kEntryPanePercent / 100});
    grid.SetExtendLastCol(true);
    control_.ResizePanes();
    // Moves the start past protected entries before the cursor is placed: from 1, with 1 and 2
    // protected, it becomes 3. The last entry ends the search even if it is protected.
    while (state.HasEntry(state.CurrentEntry) && state.EntryAt(state.CurrentEntry).Required == "P" &&
           state.CurrentEntry < state.EntryCount())
        ++state.CurrentEntry;
    // A record without entries selects nothing.
    if (state.HasEntry(state.CurrentEntry))
        grid.Select(state.CurrentEntry, kEntryGridScreenValueCol, state.CurrentEntry,
                    kEntryGridScreenValueCol);
    DebugPrint(kSetupGrid, "Before UpdateCurrentCol: " + std::to_string(state.CurrentEntry));
    state.UpdateCurrentCol();
    if (grid.isEnabled() && grid.isVisible()) grid.setFocus();
    DebugPrint(kSetupGrid, "Before DisplayVarInfo");
    DisplayVarInfo(state, state.CurrentEntry);
    DebugPrint(kSetupGrid, "Ended");
}

// A type with no frame of its own leaves the pane unchanged.
void EntryGridScreen::ShowInfoFrame(const std::string& fieldType) {
    QSplitter* splitter = control_.Splitter();
    QGroupBox* frame = fieldType == "P"                       ? control_.fraPopup()
                       : fieldType == "N" || fieldType == "A" ? control_.fraNumeric()
                       : fieldType == "T"                     ? control_.fraText()
                                                              : nullptr;
    if (!frame) return;
    if (splitter->count() > 1 && splitter->widget(1) != frame) {
        // Pane sizes are read before the swap and set again afterwards, so a division the operator
        // has dragged survives.
        const QList<int> sizes = splitter->sizes();
        splitter->widget(1)->hide();
        splitter->replaceWidget(1, frame);
        // A pane that is hidden while the sizes are set gets no width.
        frame->show();
        splitter->setSizes(sizes);
    }
    auto& info = control_.GridInfo();
    // Qt hides a widget and moves it to the origin when it gets a new parent, so the position is
    // saved first and show is called afterwards.
    const QPoint at = info.pos();
    info.setParent(frame);
    info.move(at);
    info.show();
    frame->show();
    // The averaging sub-grid only shows while an average is being entered.
    for (QWidget* w : {static_cast<QWidget*>(&control_.AvgGrid()), static_cast<QWidget*>(control_.cmdAvgOk()),
                       static_cast<QWidget*>(control_.cmdAvgCancel())})
        w->hide();
    control_.ResizePanes();
}

// The frame is brought in first, because the info grid filled below is moved into it there.
void EntryGridScreen::DisplayVarInfo(const EntryState& state, int row) {
    if (!state.HasEntry(row)) return;
    const EntryInfo& e = state.EntryAt(row);
    ShowInfoFrame(e.FieldType);
    for (QGroupBox* frame : {control_.fraNumeric(), control_.fraText(), control_.fraPopup()})
        frame->setTitle(QString());
    auto& info = control_.GridInfo();
    auto& model = info.Model();
    model.SetFixedRows(0);
    model.SetFixedCols(0);
    model.SetRows(4);
    model.SetCols(1);
    info.SetEditable(false);
    info.SetHighLight(jxgrid::gridHighlightNever);
    info.SetExtendLastCol(true);
    const auto lines = InfoLines(FactsOfEntry(state, row), GetLocaleText(kDecimalSeparatorItem));
    // InfoLines must supply at least four lines, one for each row set above.
    for (int r = 0; r < 4; ++r) model.SetTextMatrix(r, 0, lines[static_cast<size_t>(r)]);
    model.SetForeColor(0, 0, static_cast<uint32_t>(kDueBlue));
    model.SetBackColor(0, 0, static_cast<uint32_t>(state.Colors.HighlightColor));
    info.AutoSize(0, 0);
    if (e.FieldType == "N" || e.FieldType == "A") ShowLimits(state, row);
}

// Also called by Grid_EnterCell when the cursor reaches a numeric entry.
void EntryGridScreen::ShowLimits(const EntryState& state, int m) {
    auto& grid = control_.GridLimits();
    auto& model = grid.Model();
    model.SetFixedRows(0);
    model.SetFixedCols(0);
    model.SetRows(kLimitRows);
    model.SetCols(2);
    grid.SetEditable(false);
    grid.SetHighLight(jxgrid::gridHighlightNever);
    const auto rows = LimitRows(state, m);
    const uint32_t back = grid.Look().backColor;
    for (int r = 0; r < kLimitRows; ++r) {
        const LimitRow& row = rows[static_cast<size_t>(r)];
        model.SetTextMatrix(r, 0, row.Label);
        model.SetTextMatrix(r, 1, row.Text);
        model.SetCellAlignment(r, 0, jxgrid::gridAlignCenterCenter);
        model.SetCellAlignment(r, 1, jxgrid::gridAlignLeftCenter);
        // The background is written even for rows without a colour of their own, or the mark of
        // the previously shown entry would remain.
        model.SetBackColor(r, 1, row.Back >= 0 ? static_cast<uint32_t>(row.Back) : back);
    }
    grid.AutoSize(0, 0);
    grid.AutoSize(1, 1);
}

// Returns what the cell shows now, which can differ from the entry's Value after typing.
std::string EntryGridScreen::CellText(const EntryState& /*state*/, int m) const {
    return control_.Grid().Model().TextMatrix(m, kEntryGridScreenValueCol);
}

// EditCell takes no position and works on the cursor's cell, so Select has to come first. The
// details are shown explicitly, which also covers a cursor already standing on m.
void EntryGridScreen::EditEntry(EntryState& state, int m) {
    auto& grid = control_.Grid();
    grid.Select(m, kEntryGridScreenValueCol, m, kEntryGridScreenValueCol);
    DisplayVarInfo(state, m);
    grid.EditCell();
}

void EntryGridScreen::SetSaveEnabled(bool enabled) {
    control_.cmdSave()->setEnabled(enabled);
}

// Calls are not counted: one call with false ends the wait pointer however often true was passed.
void EntryGridScreen::SetBusyPointer(bool busy) {
    if (busy)
        control_.setCursor(Qt::WaitCursor);
    else
        control_.unsetCursor();
}

void EntryGridScreen::FocusGrid() {
    control_.Grid().setFocus();
}

}  // namespace jxupdate::qt
