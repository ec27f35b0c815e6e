/*
 * Translates between the core's DeviceRow and the cells, check states and row data of the grid.
 * Init lays out the columns that the other methods address by number, so it must run before the
 * first Append. The grid itself is the only store: RowAt rebuilds a row from what Append, SetCheck
 * and ToggleCheck left there, and a row number holds only until a row above it is removed.
 */
#include "sync/qt/DeviceList.h"

#include "platform/vb/Conversions.h"

namespace jxsync::qt {

namespace {
constexpr const char* kTitleCaption = "Template Title";
constexpr const char* kViewCaption = "View Name";
constexpr int kColumns = 4;
constexpr uint32_t kBlack = jxsync::RGB(0, 0, 0);
constexpr uint32_t kWhite = jxsync::RGB(255, 255, 255);
constexpr uint32_t kFixedBack = jxsync::RGB(165, 210, 210);
constexpr uint32_t kCellBack = jxsync::RGB(0, 168, 168);
// Room for the check box however narrow the texts.
constexpr int kCheckColumnTwips = 360;

// None leaves the switch and shares the final return, so a value outside the enum also shows no
// check box.
int GridCheck(jxsync::RowCheck check) {
    switch (check) {
        case jxsync::RowCheck::Checked: return jxgrid::gridChecked;
        case jxsync::RowCheck::Unchecked: return jxgrid::gridUnchecked;
        case jxsync::RowCheck::None: break;
    }
    return jxgrid::gridNoCheckbox;
}

// The reverse of GridCheck; a state that is neither checked nor unchecked reads as None.
jxsync::RowCheck RowCheckOf(int state) {
    if (state == jxgrid::gridChecked) return jxsync::RowCheck::Checked;
    if (state == jxgrid::gridUnchecked) return jxsync::RowCheck::Unchecked;
    return jxsync::RowCheck::None;
}
}  // namespace

void DeviceList::Init() {
    jxgrid::GridModel& model = grid_.Model();
    model.Clear();
    model.SetRows(1);
    model.SetCols(kColumns);
    model.SetFixedRows(1);
    model.SetFixedCols(1);
    model.SetColHidden(kKeyColumn, true);
    model.SetColWidthMin(0, kCheckColumnTwips);
    jxgrid::GridLook& look = grid_.Look();
    look.backColorFixed = kFixedBack;
    look.foreColorFixed = kBlack;
    look.backColor = kCellBack;
    look.foreColor = kBlack;
    look.backColorSel = kBlack;
    look.foreColorSel = kWhite;
    // The colours above are written straight into the look, so the grid is told once, after the
    // last of them.
    grid_.LookChanged();
    model.SetTextMatrix(0, 1, kTitleCaption);
    model.SetTextMatrix(0, 2, kViewCaption);
}

int32_t DeviceList::Append(const jxsync::DeviceRow& row, bool outline) {
    jxgrid::GridModel& model = grid_.Model();
    // Taken before the grid grows, the old row count is the new row's number: with only the header
    // there, Rows() is 1 and the first device row becomes row 1.
    const int r = model.Rows();
    model.SetRows(r + 1);
    model.SetTextMatrix(r, 1, row.Title);
    model.SetTextMatrix(r, 2, row.Detail);
    model.SetTextMatrix(r, kKeyColumn, row.Key);
    // Only a record row stores TemplateKey. One passed in with an outline row is dropped, and
    // RowAt gives it back empty.
    if (outline)
        model.SetIsNode(r, true);
    else
        model.SetRowData(r, vb::Variant(row.TemplateKey));
    model.SetCellChecked(r, 0, GridCheck(row.Check));
    return r;
}

void DeviceList::FitColumns() {
    grid_.AutoSize(0, kColumns - 1);
}

// The header is left out, so the count is also the number of the last device row: four grid rows
// give 3, and rows 1 to 3 can be read.
int32_t DeviceList::RowCount() const {
    return grid_.Model().Rows() - 1;
}

bool DeviceList::IsTemplateRow(int32_t row) const {
    return grid_.Model().IsNode(row);
}

jxsync::DeviceRow DeviceList::RowAt(int32_t row) const {
    const jxgrid::GridModel& model = grid_.Model();
    jxsync::DeviceRow cells;
    cells.Key = model.TextMatrix(row, kKeyColumn);
    // Row data is read only where Append wrote it; on a template row TemplateKey stays empty,
    // which is how the core tells the two kinds apart.
    if (!model.IsNode(row)) cells.TemplateKey = vb::CStr(model.RowData(row));
    cells.Check = RowCheckOf(model.CellChecked(row, 0));
    cells.Title = model.TextMatrix(row, 1);
    cells.Detail = model.TextMatrix(row, 2);
    return cells;
}

void DeviceList::SetCheck(int32_t row, jxsync::RowCheck check) {
    grid_.Model().SetCellChecked(row, 0, GridCheck(check));
}

void DeviceList::SetColour(int32_t row, uint32_t colour, int32_t fromColumn) {
    jxgrid::GridModel& model = grid_.Model();
    // Runs through the hidden key column too: from column 1, columns 1, 2 and 3 are painted and
    // the check box cell keeps its colour.
    for (int col = fromColumn; col < model.Cols(); ++col) {
        model.SetBackColor(row, col, colour);
        model.SetForeColor(row, col, kBlack);
    }
}

uint32_t DeviceList::Colour(int32_t row, int32_t column) const {
    return grid_.Model().Format(row, column).backColor;
}

void DeviceList::Remove(const std::string& Key) {
    const jxgrid::GridModel& model = grid_.Model();
    // Starts below the header, so a key equal to header text cannot remove it. Returning at the
    // first match also ends the loop before the shifted rows are read; a later row with the same
    // key stays, and an unknown key changes nothing.
    for (int r = model.FixedRows(); r < model.Rows(); ++r)
        if (model.TextMatrix(r, kKeyColumn) == Key) return grid_.RemoveItem(r);
}

void DeviceList::ToggleCheck(int32_t row) {
    // Rows appended with RowCheck::None have no box, and a click must not give them one.
    if (grid_.Model().CellChecked(row, 0) != jxgrid::gridNoCheckbox) grid_.Model().FlipChecked(row, 0);
}

}  // namespace jxsync::qt
