#pragma once
// The merged data: the records of every source, in shifted stamp order, written into the target
// application that WriteNewTemplate made.
#include <vector>

#include "platform/vb/Variant.h"

namespace jxmerge {

// One slot per target variable, from index 1: Empty (unset), a text, a number or Null.
using RecordSlots = std::vector<vb::Variant>;

// Whether `current` must start a new record rather than fold into `previous`.
bool RecordDiffers(const RecordSlots& current, const RecordSlots& previous);
// Fills the current record's empty slots (unset, "" or Null) from the previous record.
void FoldInto(RecordSlots& current, const RecordSlots& previous);

// A source's stamp moved by its shift, at whole seconds.
double ShiftedStamp(double stamp, double timeShift);

// Raises the first error of an engine, an export or a value conversion, after deleting the
// temporary applications it made. An export that failed stops the merge.
void WriteNewDataFile();

}  // namespace jxmerge
