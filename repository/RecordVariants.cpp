/*
 * Converts cell values and limit sets to one-dimensional Variant arrays and back. Fields are known
 * by position alone, so writing and reading must keep the same order and count.
 */
#include "repository/RecordVariants.h"

#include <array>
#include <vector>

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

namespace jxrep {

namespace {

// This order is the array layout for both directions: USL comes first and LSL last. Reordering it
// changes the meaning of arrays already handed out.
constexpr std::array<double DataValueLimits::*, 7> LimitFields = {
    &DataValueLimits::USL, &DataValueLimits::UCL, &DataValueLimits::UWL, &DataValueLimits::TGT,
    &DataValueLimits::LWL, &DataValueLimits::LCL, &DataValueLimits::LSL};

// Raises a type mismatch unless the record is a one-dimensional array of exactly count elements,
// so callers can index without checks. The reference points into the record's own array and must
// not outlive it.
const std::vector<vb::Variant>& FieldsOf(const vb::Variant& record, size_t count) {
    const vb::SafeArray* array = record.AsArray();
    if (!array || array->bounds.size() != 1 || array->data.size() != count)
        throw vb::Error(vb::err::TypeMismatch);
    return array->data;
}

}  // namespace

vb::Variant RecordToVariant(const DataValueType& cell) {
    return vb::Variant::MakeArray({cell.Value, vb::Variant(cell.Attribute), vb::Variant(cell.Excluded)});
}

vb::Variant RecordToVariant(const DataValueLimits& limits) {
    std::vector<vb::Variant> fields;
    for (double DataValueLimits::*field : LimitFields) fields.emplace_back(limits.*field);
    return vb::Variant::MakeArray(std::move(fields));
}

DataValueType DataValueFromVariant(const vb::Variant& record) {
    const std::vector<vb::Variant>& fields = FieldsOf(record, 3);
    return DataValueType{fields[0], vb::CLng(fields[1]), vb::CBool(fields[2])};
}

DataValueLimits DataLimitsFromVariant(const vb::Variant& record) {
    const std::vector<vb::Variant>& fields = FieldsOf(record, LimitFields.size());
    DataValueLimits limits;
    for (size_t i = 0; i < LimitFields.size(); ++i) limits.*LimitFields[i] = vb::CDbl(fields[i]);
    return limits;
}

}  // namespace jxrep
