#pragma once
// Conversions from a result column's template settings to the repository's codes and formats.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/vb/Variant.h"

namespace jxselect {

// The largest and smallest value a length and number of decimals allow ("999.99" and "-99.99");
// 5 when the decimals leave no place for the point.
void SetFieldRange(int16_t length, int16_t decimals, double& minimum, double& maximum);
// The number format of a numeric column ("####0.00"); empty for the other type codes.
std::string GetColumnFormat(int32_t typeCode, int16_t length, int16_t decimals);
// Template type letter to the repository's type code; 0 for anything else.
int32_t GetFieldTypeCode(std::string_view letter);
// Limit flag letter to the repository's limit type; 0 for anything else.
int32_t GetLimitTypeCode(std::string_view letter);
// 0 for an empty, blank, null or non-numeric value, else the value as a double.
double GetDoubleValue(const vb::Variant& value);

}  // namespace jxselect
