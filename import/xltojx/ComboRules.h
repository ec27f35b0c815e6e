#pragma once
// What the Spreadsheet Settings boxes hold and how a choice moves the data block's beginning.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "import/xltojx/Importer.h"

namespace xltojx {

inline constexpr const char* kNoneEntry = "None";

enum class DataBox { BegCol, BegRow, EndCol, EndRow };

// "None", then "1" .. rows.
std::vector<std::string> HeaderList(int32_t rows);
// "None", then "A" .. the letters of cols.
std::vector<std::string> ColumnList(int32_t cols);
// The list a data-block box gets when it opens.
std::vector<std::string> DataBoxList(const Importer& state, DataBox box);

// The new first data row after the header choice h (0 = none), when the choice moves it: the data
// began below the header or at the old header's next row.
std::optional<int32_t> DataBeginRowAfterHeader(const Importer& state, int32_t h);
// The new first data column after the date and time choices as the lists now stand, when they move it.
std::optional<int32_t> DataBeginColAfterColumns(const Importer& state, int32_t date, int32_t time);

// The whole number a text begins with, rounded; 0 when none, when negative or beyond 32 bits.
int32_t LeadingWholeNumber(std::string_view text);

}  // namespace xltojx
