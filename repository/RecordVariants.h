#pragma once
// How the grid's cell records cross the script boundary, where there are no record types: a record
// travels as an array of its fields in declaration order, (Value, Attribute, Excluded) for a cell
// and (USL, UCL, UWL, TGT, LWL, LCL, LSL) for its limits.
#include "platform/vb/Variant.h"
#include "repository/DataValue.h"

namespace jxrep {

vb::Variant RecordToVariant(const DataValueType& cell);
vb::Variant RecordToVariant(const DataValueLimits& limits);
// Anything but an array of exactly the record's fields raises 13 (type mismatch).
DataValueType DataValueFromVariant(const vb::Variant& record);
DataValueLimits DataLimitsFromVariant(const vb::Variant& record);

}  // namespace jxrep
