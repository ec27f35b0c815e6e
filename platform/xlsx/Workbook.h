#pragma once
// Excel workbooks (.xlsx) as files: reading a workbook's sheets and values, and writing a new
// workbook of one sheet. Failures raise vb::Error (321 for a file that is no readable workbook).
// A workbook is outside input: formulas are never evaluated (their cached values are read), and
// a document type declaration, a part larger than its declared size or 2 GiB, or a cell beyond
// XFD1048576 makes the file unreadable.
#include <string>
#include <string_view>
#include <vector>

#include "platform/vb/Variant.h"

namespace xlsx {

enum class SheetKind { Worksheet, Chartsheet };

inline constexpr int32_t kMaxRows = 1048576;
inline constexpr int32_t kMaxColumns = 16384;

// The saved selection of a sheet: how many cells it covers and the place of its first area.
struct Selection {
    int64_t cellCount = 1;
    int32_t firstRow = 1;
    int32_t firstColumn = 1;
    int32_t rowCount = 1;
    int32_t columnCount = 1;
};

struct DefinedName {
    std::string name;
    int32_t localSheet = -1;  // index into Workbook::sheets, -1 for a workbook-level name
    std::string refersTo;     // the reference text as stored, without a leading "="
};

struct Sheet {
    std::string name;
    SheetKind kind = SheetKind::Worksheet;
    std::string part;  // the sheet's part inside the package ("xl/worksheets/sheet1.xml")
    // Rows and columns from 0 (cell A1 at [0][0]), up to the last cell that holds a value: texts,
    // numbers (Double), booleans and error cells; with ReadOptions::typedCells also dates (Date) and
    // errors as ErrorValue (the sheet function's error code plus 0x800A0000). A cell without a
    // value is Empty.
    std::vector<std::vector<vb::Variant>> cells;
    std::vector<bool> hiddenRows;  // per row of `cells`
    int32_t lastRow = 0;           // 1-based; 0 for an empty sheet
    int32_t lastColumn = 0;
    // The last used cell as the spreadsheet keeps it: cells without a value but with a format count.
    int32_t usedLastRow = 0;
    int32_t usedLastColumn = 0;
    Selection selection;
};

struct Workbook {
    std::vector<Sheet> sheets;
    size_t activeSheet = 0;  // the sheet shown when the workbook was saved
    std::vector<DefinedName> names;
};

struct ReadOptions {
    // Numbers whose style is a date or time format read as Date, error cells as ErrorValue; without
    // it they read as Double and as the error's text ("#N/A").
    bool typedCells = false;
};

Workbook ReadWorkbook(std::string_view path, ReadOptions options = {});

// Cells [row][column] from 0. Every cell is written as text in the text format "@", columns fitted
// to their longest text; written beside `path` (a StagedReplacement: a killed export's file is left
// for the cleaner of replacements) and renamed over it, with the rights of the file it replaces, only
// once it is whole on the disk. A failure raises the file layer's error (a full disk: "Disk full").
void WriteWorkbook(std::string_view path, const std::vector<std::vector<std::string>>& cells);

}  // namespace xlsx
