#pragma once
// Small shared functions of the repository: number masks, display names of field types and
// methods, and the folder of the system's global files.
#include <cstdint>
#include <string>

namespace jxrep::basConstants {

// The display mask of a column of Length characters with Decimals digits after the point
// (6, 2 gives "##0.00"); empty when Length < 1, Decimals < 0 or Decimals >= Length.
std::string GetFormatString(int16_t Length, int16_t Decimals);

// "DateTime" .. "Calculated"; empty for any other number.
std::string GetFieldTypeName(int32_t FieldType);
// "Population" .. "High Average"; empty for any other number.
std::string GetLimitMethodName(int32_t LimitMethod);
// "Calc. Target" for 1, "Fixed Target" for everything else.
std::string GetTargetMethodName(int32_t TargetMethod);

// The folder of the global files as the file layer names it; empty when it cannot be had.
std::string GetSystemDir();

}  // namespace jxrep::basConstants
