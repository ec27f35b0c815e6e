/*
 * Cuts a view's filter rows back to a given count by removing the last one repeatedly.
 */
#include "viewer/shell/FilterRows.h"

#include <algorithm>

#include "select/ViewCollections.h"

namespace viewer {

void RemoveAddedFilterRows(jxselect::WhereTypes& where, int32_t viewRows) {
    // A negative count is taken as 0, so the loop ends once the collection is empty.
    const int32_t keep = std::max<int32_t>(0, viewRows);
    while (where.Count() > keep) where.Remove(vb::Variant(where.Count()));
}

}  // namespace viewer
