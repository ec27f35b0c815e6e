#pragma once
// The filter rows that the Trieto screen's filters add to the current view.
#include <cstdint>

namespace jxselect {
class WhereTypes;
}

namespace viewer {

// Removes every row beyond the first `viewRows` (the rows the view itself had when it was last
// executed), so no added filter stays in the view after a refresh.
void RemoveAddedFilterRows(jxselect::WhereTypes& where, int32_t viewRows);

}  // namespace viewer
