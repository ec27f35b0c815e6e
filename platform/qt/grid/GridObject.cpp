/*
 * Relays script calls to the live grid: each property or method ends in a call on the grid or on
 * its model. BuildMembers ties script names to accessor pairs and small lambdas, and Members keeps
 * the one resulting table for all objects. The way to the grid leads through View(), which tests
 * its lifetime first, and Model() builds on that. The colour and alignment properties also pass
 * through Selected(), so they need a current cell.
 */
#include "platform/qt/grid/GridObject.h"

#include <optional>

#include "platform/com/Properties.h"
#include "platform/qt/grid/Grid.h"
#include "platform/vb/Error.h"

namespace jxgrid {

// The weak reference observes the grid's lifetime without prolonging it, so a script may hold this
// object longer than the grid exists.
GridObject::GridObject(Grid& grid) : grid_(&grid), alive_(grid.Lifetime()) {}

// grid_ is a plain pointer that dangles once the grid is gone, so alive_ has to be tested before
// it is dereferenced. New members should come through here or Model() and not use grid_ directly.
Grid& GridObject::View() const {
    if (alive_.expired()) throw vb::Error(vb::err::InvalidProcedureCall);
    return *grid_;
}

GridModel& GridObject::Model() const {
    return View().Model();
}

int32_t GridObject::Rows() const {
    return Model().Rows();
}

void GridObject::setRows(int32_t rows) {
    Model().SetRows(rows);
}

int32_t GridObject::Cols() const {
    return Model().Cols();
}

void GridObject::setCols(int32_t cols) {
    Model().SetCols(cols);
}

int32_t GridObject::FixedRows() const {
    return Model().FixedRows();
}

void GridObject::setFixedRows(int32_t rows) {
    Model().SetFixedRows(rows);
}

int32_t GridObject::FixedCols() const {
    return Model().FixedCols();
}

void GridObject::setFixedCols(int32_t cols) {
    Model().SetFixedCols(cols);
}

// The current cell, the selection, the scroll position and Redraw are kept by the grid rather than
// the model, so these accessors stop at View().
int32_t GridObject::Row() const {
    return View().Row();
}

void GridObject::setRow(int32_t row) {
    View().SetRow(row);
}

int32_t GridObject::Col() const {
    return View().Col();
}

void GridObject::setCol(int32_t col) {
    View().SetCol(col);
}

int32_t GridObject::RowSel() const {
    return View().RowSel();
}

void GridObject::setRowSel(int32_t row) {
    View().SetRowSel(row);
}

int32_t GridObject::ColSel() const {
    return View().ColSel();
}

void GridObject::setColSel(int32_t col) {
    View().SetColSel(col);
}

int32_t GridObject::TopRow() const {
    return View().TopRow();
}

void GridObject::setTopRow(int32_t row) {
    View().SetTopRow(row);
}

int32_t GridObject::LeftCol() const {
    return View().LeftCol();
}

void GridObject::setLeftCol(int32_t col) {
    View().SetLeftCol(col);
}

bool GridObject::Redraw() const {
    return View().Redraw();
}

void GridObject::setRedraw(bool redraw) {
    View().SetRedraw(redraw);
}

// A negative current row means that there is no current cell. Getters use this as well as setters,
// so even reading a colour raises then.
CellRange GridObject::Selected() const {
    if (View().Row() < 0) throw vb::Error(vb::err::InvalidProcedureCall);
    return View().Selection();
}

// Colours reach scripts as Longs: a system colour's high bit makes it negative.
int32_t GridObject::CellBackColor() const {
    // One cell, the selection's row1 and col1, answers for the whole range, even where the
    // selected cells differ.
    const CellRange s = Selected();
    return static_cast<int32_t>(Model().Format(s.row1, s.col1).backColor);
}

void GridObject::setCellBackColor(int32_t color) {
    // The cast keeps the bits: a script's -2147483633 is stored as 0x8000000F, and the getter
    // turns it back into the same negative number. Only this field is assigned, so the lambda
    // leaves the rest of the format alone.
    Model().FormatRange(Selected(), [color](CellFormat& f) { f.backColor = static_cast<uint32_t>(color); });
}

int32_t GridObject::CellForeColor() const {
    const CellRange s = Selected();
    return static_cast<int32_t>(Model().Format(s.row1, s.col1).foreColor);
}

void GridObject::setCellForeColor(int32_t color) {
    Model().FormatRange(Selected(), [color](CellFormat& f) { f.foreColor = static_cast<uint32_t>(color); });
}

int32_t GridObject::CellAlignment() const {
    const CellRange s = Selected();
    // Unlike the colour getters, this asks the model for the alignment in effect instead of
    // reading the format's own field.
    return Model().EffectiveAlignment(s.row1, s.col1);
}

void GridObject::setCellAlignment(int32_t alignment) {
    // Both end values are accepted. The test comes before Selected(), so a bad value raises
    // InvalidPropertyValue even when there is no current cell.
    if (alignment < gridAlignLeftTop || alignment > gridAlignGeneral)
        throw vb::Error(vb::err::InvalidPropertyValue);
    Model().FormatRange(Selected(), [alignment](CellFormat& f) { f.alignment = alignment; });
}

com::MemberTable<GridObject> GridObject::BuildMembers() {
    using G = GridObject;
    static const com::PropertyTable<G> properties{
        com::Accessed<int32_t, G>("Rows", &G::Rows, &G::setRows),
        com::Accessed<int32_t, G>("Cols", &G::Cols, &G::setCols),
        com::Accessed<int32_t, G>("FixedRows", &G::FixedRows, &G::setFixedRows),
        com::Accessed<int32_t, G>("FixedCols", &G::FixedCols, &G::setFixedCols),
        com::Accessed<int32_t, G>("Row", &G::Row, &G::setRow),
        com::Accessed<int32_t, G>("Col", &G::Col, &G::setCol),
        com::Accessed<int32_t, G>("RowSel", &G::RowSel, &G::setRowSel),
        com::Accessed<int32_t, G>("ColSel", &G::ColSel, &G::setColSel),
        com::Accessed<int32_t, G>("TopRow", &G::TopRow, &G::setTopRow),
        com::Accessed<int32_t, G>("LeftCol", &G::LeftCol, &G::setLeftCol),
        com::Accessed<bool, G>("Redraw", &G::Redraw, &G::setRedraw),
        com::Accessed<int32_t, G>("CellBackColor", &G::CellBackColor, &G::setCellBackColor),
        com::Accessed<int32_t, G>("CellForeColor", &G::CellForeColor, &G::setCellForeColor),
        com::Accessed<int32_t, G>("CellAlignment", &G::CellAlignment, &G::setCellAlignment),
    };
    com::MemberTable<G> t("Grid");
    for (const auto& p : properties) com::AddScriptMember(t, p);
    // Members with index arguments, which a property row cannot describe.
    t.Property(
        "TextMatrix", [](G& g, int32_t row, int32_t col) { return g.Model().TextMatrix(row, col); },
        [](G& g, int32_t row, int32_t col, const std::string& text) {
            g.Model().SetTextMatrix(row, col, text);
        });
    t.Property(
        "ColWidth", [](G& g, int32_t col) { return g.Model().ColWidth(col); },
        [](G& g, int32_t col, int32_t twips) { g.Model().SetColWidth(col, twips); });
    t.Property(
        "RowHeight", [](G& g, int32_t row) { return g.Model().RowHeight(row); },
        [](G& g, int32_t row, int32_t twips) { g.Model().SetRowHeight(row, twips); });
    t.Property(
        "RowHidden", [](G& g, int32_t row) { return g.Model().RowHidden(row); },
        [](G& g, int32_t row, bool hidden) { g.Model().SetRowHidden(row, hidden); });
    t.Property(
        "ColHidden", [](G& g, int32_t col) { return g.Model().ColHidden(col); },
        [](G& g, int32_t col, bool hidden) { g.Model().SetColHidden(col, hidden); });
    // Reading needs a cell to ask about, so it takes the first row below the fixed ones: row 1
    // when FixedRows is 1. Writing sets the column's alignment.
    t.Property(
        "ColAlignment",
        [](G& g, int32_t col) { return g.Model().EffectiveAlignment(g.Model().FixedRows(), col); },
        [](G& g, int32_t col, int32_t alignment) { g.Model().SetColAlignment(col, alignment); });
    // Leaving out col2 sizes a single column: a call with just 2 becomes AutoSize(2, 2, true, 0).
    // The unnamed third argument is not read, but it keeps extraTwips in fourth place.
    t.Method("AutoSize", [](G& g, int32_t col1, std::optional<int32_t> col2, std::optional<bool>,
                            std::optional<int32_t> extraTwips) {
        g.View().AutoSize(col1, col2.value_or(col1), true, extraTwips.value_or(0));
    });
    // A missing position is handed on as -1. Adding, removing and clearing go to the grid, while
    // the indexed properties above go straight to the model.
    t.Method("AddItem", [](G& g, const std::string& items, std::optional<int32_t> position) {
        g.View().AddItem(items, position.value_or(-1));
    });
    t.Method("RemoveItem", [](G& g, int32_t row) { g.View().RemoveItem(row); });
    t.Method("Clear", [](G& g, std::optional<int32_t> where, std::optional<int32_t> what) {
        g.View().Clear(static_cast<ClearWhere>(where.value_or(gridClearEverywhere)),
                       static_cast<ClearWhat>(what.value_or(gridClearEverything)));
    });
    return t;
}

// The table is built on the first call and then shared. That works because its entries receive the
// object as an argument and hold no state of any one grid.
const com::MemberTable<GridObject>& GridObject::Members() {
    static const com::MemberTable<GridObject> table = BuildMembers();
    return table;
}

}  // namespace jxgrid
