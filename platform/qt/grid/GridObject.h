#pragma once
// The grid as scripts see it (a form hands it to them as `Form.Grid`): its counts, texts, sizes,
// colours, current cell and rows. A member called after the grid's window is gone raises 5.
// This header stays free of Qt: Qt's keyword macros (slots) would break the member table's templates.
#include <memory>

#include "platform/com/MemberTable.h"

namespace jxgrid {

class Grid;
class GridModel;
struct CellRange;

class GridObject : public com::Dispatchable<GridObject> {
public:
    explicit GridObject(Grid& grid);
    static const com::MemberTable<GridObject>& Members();

    // Properties held by the grid and its model.
    int32_t Rows() const;
    void setRows(int32_t rows);
    int32_t Cols() const;
    void setCols(int32_t cols);
    int32_t FixedRows() const;
    void setFixedRows(int32_t rows);
    int32_t FixedCols() const;
    void setFixedCols(int32_t cols);
    int32_t Row() const;
    void setRow(int32_t row);
    int32_t Col() const;
    void setCol(int32_t col);
    int32_t RowSel() const;
    void setRowSel(int32_t row);
    int32_t ColSel() const;
    void setColSel(int32_t col);
    int32_t TopRow() const;
    void setTopRow(int32_t row);
    int32_t LeftCol() const;
    void setLeftCol(int32_t col);
    bool Redraw() const;
    void setRedraw(bool redraw);
    // The current cell's colours and alignment; setting them formats the whole selection.
    int32_t CellBackColor() const;
    void setCellBackColor(int32_t color);
    int32_t CellForeColor() const;
    void setCellForeColor(int32_t color);
    int32_t CellAlignment() const;
    void setCellAlignment(int32_t alignment);

private:
    static com::MemberTable<GridObject> BuildMembers();
    Grid& View() const;
    GridModel& Model() const;
    // The selection, or raises 5 when there is no current cell.
    CellRange Selected() const;

    Grid* grid_;
    std::weak_ptr<const void> alive_;  // expires with the grid's window
};

}  // namespace jxgrid
