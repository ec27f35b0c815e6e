#pragma once
// A variable's value read straight from a record's bytes, as GetTypedValue gives it for the record
// in the buffer: scans that write every record's values read them without loading each record.
#include "engine/FieldLayout.h"
#include "engine/RecordText.h"
#include "platform/vb/Variant.h"

namespace jxaccess {

// Variable `index` (1 and above) of `record`, `field` being its layout entry (null when it names
// none): 1 the date with its century; numeric fields a Double, Null when blank; other fields their
// text trimmed; the empty text for no field, Null for no date field.
vb::Variant TypedFieldValue(RecordBytes record, const FieldLayoutEntry* field, int index);
// The value of a numeric field other than the date: a Double, Null when blank.
vb::Variant NumericFieldValue(RecordBytes record, const FieldLayoutEntry& field);

}  // namespace jxaccess
