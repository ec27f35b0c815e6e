#pragma once
// Time-stamped measurements (stamp, category, value) turned into a wide table: one row per run of
// equal stamps, one column per category, each cell the category's last value so far.
#include <functional>
#include <memory>

#include "tool/database/DbRecordset.h"

namespace jxtool {

// The table, or nullptr for no input or an input without rows. Column 0 is the stamp cut to whole
// seconds; categories are compared exactly and appear in the order they first came; numbers are
// stored as doubles, other values as text; a Null value changes nothing; a category without a value
// yet shows "". A category that is empty or names the stamp column raises 5 with the input left
// open. The input is closed at the end; `betweenRows` runs after each input row.
std::shared_ptr<DbRecordset> TransposeRecords(const std::shared_ptr<DbRecordset>& input,
                                              const std::function<void()>& betweenRows);

}  // namespace jxtool
