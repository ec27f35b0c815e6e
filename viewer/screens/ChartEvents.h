#pragma once
// The chart events' rules that need no window: the Compare screen's range markers and the record
// panel's text.
#include <cstdint>
#include <string>

#include "repository/jxTibSelections.h"

namespace viewer {

// BeforeSelectionChange of ControlChart1 (chart 1, range 3) or ControlChart2 (chart 2, range 4) on
// the Compare screen; tibIndex 0 is a range's start marker, 1 its end. True when the move is
// accepted; an accepted start of chart 1 moves range 2's start, an end of chart 2 range 2's end.
// `sameField`: both charts show one variable.
bool AcceptCompareMarker(int chart, int16_t tibIndex, int32_t newIndex, bool sameField,
                         jxrep::jxTibSelections& ranges);

// "Record 17 of 294".
std::string RecordInfoText(int32_t record, int32_t total);

// The arrow keys on a chart: the record to move the cursor to, 0 for none.
int32_t ArrowKeyRecord(int16_t keyCode, int32_t currentRecord, int32_t recordCount);

}  // namespace viewer
