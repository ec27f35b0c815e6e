#pragma once
// dBase III single-key indexes (.NDX form): a 512-byte header block, then B-tree blocks of
// 512 bytes, leaves holding every key with its record number in ascending key order.
#include <string>
#include <string_view>

#include "platform/dbase/Table.h"

namespace dbase {

inline constexpr size_t kIndexBlockSize = 512;

// The index of the live rows of a character column, keyed by its full width; `expression` is the
// key expression written into the header (the column's name).
std::string IndexBytes(const Table& table, size_t column);
// Written beside the old file and renamed over it.
void WriteIndex(std::string_view path, const Table& table, size_t column);

}  // namespace dbase
