#pragma once
// Importing a popup from a worksheet: the sheet is read, checked against the popup import rules
// with a message for each rule it breaks, and its rows replace the answer tree of the popup; the
// levels and fields stay or are rebuilt from the header row.
#include <cstdint>
#include <string>

#include "popup/ExcelEditor.h"
#include "popup/ImportTree.h"
#include "popup/PopupClass.h"
#include "popup/SpreadsheetSource.h"

namespace popup {

inline constexpr std::string_view kImportSentinel = "Some String That Should Never Happenvomtrasid64";

struct UsedRange {
    int32_t rows = 0;
    int32_t columns = 0;
};

// The import button with the sheet already chosen: applies a changed design first, imports and
// reloads the editor. True when the popup now holds the sheet's answers.
bool ImportCommand(ExcelEditor& editor, PopupClass& popup, SpreadsheetSource& source);
// The import button's first step: a changed design is checked and applied; false ends the command.
bool ApplyDesignBeforeImport(ExcelEditor& editor);
// The import once the design is applied: progress window, ExcelImport, reload of the editor.
bool RunImport(ExcelEditor& editor, PopupClass& popup, SpreadsheetSource& source);

bool ExcelImport(ImportState& state, PopupClass& popup, SpreadsheetSource& source);
bool GetExcelBounds(ImportState& state, SpreadsheetSource& source);
// From A1 to the last row and column that hold a value.
UsedRange RealUsedRange(const xlsx::Sheet& sheet);
bool ScanExcelData(ImportState& state);
bool ScanNoKey(ImportState& state);
bool ScanWithKey(ImportState& state);
int32_t PromptForLevels(ImportState& state);
bool ValidateExcel(ImportState& state, int16_t levels, int16_t values);
// 1 "A", 26 "Z", 27 "AA", 53 "BA".
std::string ExcelColumnName(int32_t column);
void ReFormatJXPopup(ImportState& state, PopupClass& popup);

}  // namespace popup
