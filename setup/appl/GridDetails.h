#pragma once
// The Grid View's rows as variable copies for the Variable Information dialog, and those copies
// written back into the rows with the marks an edit would give.
#include "setup/appl/EditorState.h"
#include "setup/appl/GridEngine.h"

namespace jxappl {

// arrGridFields rebuilt: entry r a new Field read from every column of row r, whatever its type.
// A cell its member cannot take reads as 0.
void Load_GridFields(EditorState& state, const GridCells& grid);
// Every entry back into its row (the columns of its type), then every cell marked or unmarked.
void Save_GridVarInfo(EditorState& state, GridCells& grid, GridEngine& engine);

}  // namespace jxappl
