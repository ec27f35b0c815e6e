#pragma once
// The .INF file beside a table that names the indexes to open with it.
#include <string>
#include <string_view>
#include <vector>

namespace dbase {

// "[dBase III]", an empty line, then "NDX1=" and each index file name (no folder); CR LF lines.
std::string IndexListText(const std::vector<std::string>& indexFiles);
// Written beside the old file and renamed over it.
void WriteIndexList(std::string_view path, const std::vector<std::string>& indexFiles);
// The index file names listed, in order (NDX1, NDX2, ...); none for a missing file.
std::vector<std::string> ReadIndexList(std::string_view path);

}  // namespace dbase
