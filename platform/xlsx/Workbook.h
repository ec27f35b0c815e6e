#pragma once
// Excel workbooks (.xlsx) as files: reading a workbook's sheets and values, and writing a new
// workbook of one sheet. Failures raise vb::Error (321 for a file that is no readable workbook).
#include <string>
#include <string_view>
#include <vector>

#include "platform/vb/Variant.h"

namespace xlsx {

enum class SheetKind { Worksheet, Chartsheet };

struct Sheet {
    std::string name;
    SheetKind kind = SheetKind::Worksheet;
    // Rows and columns from 0 (cell A1 at [0][0]), up to the last cell that holds a value: texts,
    // numbers (Double) and booleans; a cell without a value is Empty.
    std::vector<std::vector<vb::Variant>> cells;
    std::vector<bool> hiddenRows;  // per row of `cells`
    int32_t lastRow = 0;           // 1-based; 0 for an empty sheet
    int32_t lastColumn = 0;
};

struct Workbook {
    std::vector<Sheet> sheets;
    size_t activeSheet = 0;  // the sheet shown when the workbook was saved
};

Workbook ReadWorkbook(std::string_view path);

// Cells [row][column] from 0. Every cell is written as text in the text format "@", columns fitted
// to their longest text; written beside `path` and renamed over it.
void WriteWorkbook(std::string_view path, const std::vector<std::vector<std::string>>& cells);

}  // namespace xlsx
