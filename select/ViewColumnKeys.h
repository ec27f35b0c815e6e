#pragma once
// The [FIELD] keys of a result column: which keys each type letter writes, in order, and how each
// key's value is written and read.
#include <string>
#include <string_view>
#include <vector>

#include "select/ViewCollections.h"

namespace jxselect {

// The keys a column of that type letter writes; none for an unknown letter.
const std::vector<std::string_view>& ColumnKeysOf(std::string_view typeLetter);

// The key's value of a column. Numeric columns write their extremes and limits in pictures.
std::string EncodeColumnKey(std::string_view key, ResultFieldType& column);
// A limit key writes a line of its own form; true for USL, UCL, UWL, TGT, LWL, LCL and LSL.
bool IsLimitKey(std::string_view key);
// The flag and the value text of a limit key.
std::string LimitFlagOf(std::string_view key, ResultFieldType& column);

bool IsColumnKey(std::string_view key);
// Reads one key of the column other than NAME; false when the key is none of the column keys.
bool DecodeColumnKey(std::string_view key, std::string_view value, ResultFieldType& column);

}  // namespace jxselect
