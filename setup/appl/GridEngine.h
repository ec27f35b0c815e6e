#pragma once
// The Grid View's content: one row of texts per variable, the texts it was filled with (to mark
// what changed), the end of a cell edit, and the write-back into the variables.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "setup/appl/EditorState.h"
#include "setup/appl/GridCells.h"
#include "setup/appl/GridColumns.h"
#include "setup/appl/RowCells.h"

namespace jxappl {

inline constexpr uint32_t kChangedCellColor = 0x54FCFC;  // RGB(252, 252, 84)

using GridRowTexts = std::array<std::string, kGridColumns>;

// What row `row` shows for `field`; columns that do not apply to its type are empty.
GridRowTexts RowTexts(const jxaccess::Field& field, int row);

// The limit method codes by LimitMethod (0 to 5); "" for any other value.
std::string LimitMethodCode(int32_t method);

class GridEngine {
public:
    GridEngine(EditorState& state, GridCells& grid, std::function<void(bool)> setDirty)
        : state_(state), grid_(grid), setDirty_(std::move(setDirty)) {}

    // Row 0 stays empty.
    std::vector<GridRowTexts> arrSavedGrid;

    // Rows 1 to N and arrSavedGrid; the caller has sized and emptied the grid.
    void Load_Grid_Data();
    bool IsCellChanged(int row, int col) const;
    // The text the user left in a cell: upper-cased, formatted and marked as its column says.
    void EndEdit(int row, int col);
    // The cell back to its text when the grid was filled, unmarked.
    void Revert_Cell(int row, int col);
    void Write_Row(int16_t row);
    // Every row validated, then every row written; on a failure `openFailingCell` runs and nothing
    // is written.
    bool Save_Grid(const std::function<void()>& openFailingCell);
    void SetDirty(bool dirty) { setDirty_(dirty); }

private:
    std::string Cell(int row, int col) const { return grid_.TextMatrix(row, col); }
    void WriteRow(const RowCells& cells);

    EditorState& state_;
    GridCells& grid_;
    std::function<void(bool)> setDirty_;
};

}  // namespace jxappl
