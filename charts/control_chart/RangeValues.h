#pragma once
// The spread the range chart plots per record: the moving range of a plain field, the subgroup
// range of a field calculated over a subgroup of fields.
#include <cstdint>
#include <vector>

#include "repository/JxRepository.h"

namespace jxcharts {

// The first and last column of a subgroup field's members ("V3" .. "V7" gives 3 and 7); a member
// text that is no field number raises 13, a field without members 9.
void SubgroupColumns(const jxrep::jxDataField& field, int32_t& first, int32_t& last);

// Values has one entry per record (index 0 is record 1), the null value where a record has none;
// Max is the largest, or the null value. With no records Values is left as it was.
void LoadRangeValues(const jxrep::JxRepository& repository, jxrep::jxDataField& field, int32_t fieldIndex,
                     std::vector<double>& Values, double& Max);

// A cell's value counts when it is not empty and reads as a number.
bool IsNumericCell(const vb::Variant& value);

}  // namespace jxcharts
