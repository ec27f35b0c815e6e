/*
 * Shifts a record number by the difference in lengths: 21 + 98 - 100 gives 19.
 */
#include "viewer/screens/SummarySymbols.h"

namespace viewer {

int32_t SummarySymbolCursor(int32_t chartRecords, int32_t Index, int32_t applicationRecords) {
    return chartRecords + Index - applicationRecords;
}

}  // namespace viewer
