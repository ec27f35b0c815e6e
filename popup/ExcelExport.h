#pragma once
// Exporting the open popup to a workbook: a header row (KEY, the questions, "last question|first
// field name", the other field names), then one row per deepest answer with its key, the texts of
// its levels and its companion values, in the order of the editor's Data View.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "popup/ExcelEditor.h"
#include "popup/PopupClass.h"

namespace popup {

// The file choice of the import and the export.
inline constexpr std::string_view kWorkbookFilter = "Excel Workbook (*.xlsx)|*.xlsx";

// Cells [row][column], both from 1 (index 0 unused).
using ExportArray = std::vector<std::vector<std::string>>;

// Writes a new workbook of one sheet holding the cells as text; raises vb::Error and leaves an
// existing file as it was when it cannot.
class WorkbookWriter {
public:
    virtual ~WorkbookWriter() = default;
    virtual void Write(const std::string& path, const ExportArray& cells) = 0;
};

// Raises (75, naming the file and why) when the workbook may not be written at `path`: the rule of
// every file a user names for a program's output (no file of an application nor of the system, no
// FIFO, no folder, of one name), and a read-only file is not replaced.
void RefuseWorkbookTarget(const std::string& path);

// Writes one Data View item into row ExportRow + 1 of the array (an upper item only its text).
void BuildExcelArray(PopupClass& popup, PopupItem& item, ExportArray& array, int32_t& exportRow);
// Writes the array to `path`; on failure shows a message naming the file and the error and answers false.
bool ExportDatatoExcel(const ExportArray& array, const std::string& path, WorkbookWriter& writer);
// The export button: checks, asks for the workbook file, builds the array and writes it. False when
// nothing was written.
bool ExportPopup(ExcelEditor& editor, PopupClass& popup, WorkbookWriter& writer);

}  // namespace popup
