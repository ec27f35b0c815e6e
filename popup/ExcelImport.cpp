/*
 * Reads the active sheet of a spreadsheet into an ImportState, checks it rule by rule and, when it
 * passes, replaces the popup's answers with its rows. The visible rows go to SheetData with the
 * header as row 1, the data rows from there to ImportMatrix, and these into an answer tree in
 * memory that is copied into the popup last. ExcelImport drives the stages; each relies on counts
 * the one before left in the state, so their order is fixed. A broken rule shows a message and
 * returns false before the popup is written.
 */
#include "popup/ExcelImport.h"

#include <algorithm>
#include <limits>
#include <map>
#include <unordered_map>

#include "platform/fs/Folders.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "popup/LevelCount.h"

namespace popup {
namespace {

// Shown after each refusal of GetExcelBounds, on top of the message that the refusal has already
// shown itself.
inline constexpr std::string_view kFailedToConnect =
    "JXPopup Failed to connect to the Active Excel Spreadsheet. Please make sure the Data you wish to import "
    "is "
    "open in Microsoft Excel and is the Selected Sheet.";
inline constexpr std::string_view kNoExcel =
    "JXPopup could not detect a loaded copy of Microsoft Excel. Please load Microsoft Excel before "
    "continuing.";
inline constexpr std::string_view kNoWorkbook =
    "JXPopup could not detect an open Excel Workbook.  Please load a Workbook before continuing.";
inline constexpr std::string_view kNoWorksheet =
    "JXPopup could not detect an open Excel Worksheet.  Please load a Worksheet before continuing.";
inline constexpr std::string_view kTwoRowsInSheet =
    "JXPopup requires an Excel Worksheet with at least 2 rows of data.";
inline constexpr std::string_view kTwoRowsRead =
    "Excel Source must contain at least 2 rows of data. Please refer to JXPopup Excel Import Rules in Help.";
inline constexpr std::string_view kInvalidExcelData = "Invalid Excel Data";
inline constexpr std::string_view kInconsistentKeys =
    "Inconsistent Key Values. Keys must either all be numeric, of the same length or all blank. Please refer "
    "to "
    "JXPopup Excel Import Rules in Help.";
inline constexpr std::string_view kInvalidKeyData = "Invalid Key Data";
inline constexpr std::string_view kFirstKeyNotNumeric =
    "First Key not numeric. A non numerical character was found in the first key cell. Please refer to "
    "JXPopup "
    "Excel Import Rules in Help.";
inline constexpr std::string_view kKeyNotNumericTitle = "Key Not Numeric";
inline constexpr std::string_view kFirstKeyOdd =
    "The First Key does not conform to JXPopup Key Standards. The Keys must be an even number lenght and "
    "numeric. Please refer to JXPopup Excel Import Rules in Help.";
inline constexpr std::string_view kInvalidKeyLengthTitle = "Invalid Key Length";
// The row number follows, then kHelpSuffix.
inline constexpr std::string_view kRowKeyNotNumeric =
    "Key Not Numeric. A non numerical character was found in the key on row ";
inline constexpr std::string_view kHelpSuffix = ". Please refer to JXPopup Excel Import Rules in Help.";
inline constexpr std::string_view kRowKeyLength = "Invalid Key Length found. The Key in Row ";
inline constexpr std::string_view kRowKeyLengthEnd =
    " is not the same lenght as your first key. Please ensure the keys are all the same length. Please refer "
    "to "
    "JXPopup Excel Import Rules in Help.";
inline constexpr std::string_view kBlankLevelInKeyed =
    "Blank Level Data Found. PLease make sure that all Level columns contain data. Please refer to JXPopup "
    "Excel Import Rules in Help.";
// Starts two messages: after the row number comes either kDuplicateKeyEnd, or kBlankLevelCol with
// a column name and kBlankLevelEnd.
inline constexpr std::string_view kExcelRow = "The Excel Row: ";
inline constexpr std::string_view kDuplicateKeyEnd =
    " contains a Key that is already assigned. Please ensure that the keys are unique. Please refer to "
    "JXPopup "
    "Excel Import Rules in Help.";
inline constexpr std::string_view kDuplicateKeyTitle = "Duplicate Key found";
inline constexpr std::string_view kMissingColumn =
    "Missing Companion Data Column. JXPopup needs at least 1 companion Data Column after the Level Columns.  "
    "Please refer to JXPopup Excel Import Rules in Help.  ";
inline constexpr std::string_view kMissingColumnTitle = "Missing Data Column";
inline constexpr std::string_view kStructureTitle = "Data Structure Differences Detected";
inline constexpr std::string_view kBlankLevelCol = " Col: ";
inline constexpr std::string_view kBlankLevelEnd =
    " contains blank Level Data . Please ensure that all level columns contain data. Please refer to JXPopup "
    "Excel Import Rules in Help.";
inline constexpr std::string_view kIdenticalRows = "The Excel Rows: ";
inline constexpr std::string_view kIdenticalRowsEnd =
    " contain identical data.  Please ensure each record contains unique data.";
inline constexpr std::string_view kIdenticalTitle = "Identical Data Found";
inline constexpr std::string_view kUnexpected =
    "An Unexpected error occured while trying to import the excel Data. ";
inline constexpr std::string_view kErrorTitle = "Error";
inline constexpr std::string_view kCrLf = "\r\n";
inline constexpr int kHelpStyle = ui::vbOKOnly | ui::vbMsgBoxHelpButton;
inline constexpr std::string_view kRulesHelpFile = "jxPOpup2Excel.hlp";
inline constexpr int32_t kRulesHelpContext = 1;

// A sheet check's message, whose Help button shows the import rules.
void RuleMessage(const std::string& prompt, const std::string& title) {
    ui::HelpRequest rules;
    rules.file = files::ProgramDirectory() + "/" + std::string(kRulesHelpFile);
    rules.command = ui::HelpCommand::context;
    rules.context = kRulesHelpContext;
    ui::MsgBox(prompt, kHelpStyle, title, rules);
}

void Trace(std::string_view procedure, std::string_view message) {
    trace::DebugPrint(kImportModule, procedure, message);
}

// The row loops count in 16 bits, as the sheets they were written for did.
int16_t Narrow(int64_t value) {
    // 32767 still passes; 32768 raises Overflow, which ends the import with the general message of
    // ExcelImport instead of wrapping to a negative count.
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        throw vb::Error(vb::err::Overflow, std::string(kImportModule));
    return static_cast<int16_t>(value);
}

// The checks work on trimmed text, so a cell of spaces counts as blank and " 0102" as a key of
// four digits. The tree builders store the untrimmed CellText.
std::string TrimmedText(const vb::Variant& cell) {
    return vb::Trim(CellText(cell));
}

bool Numeric(const std::string& text) {
    return !text.empty() && vb::IsNumeric(vb::Variant(text));
}

// Gives the false that its callers return, so that a refusal is traced and returned in one
// expression.
bool Failed(std::string_view procedure) {
    Trace(procedure, "failed Validation");
    return false;
}

// Row and column count from 1 here, while the vectors of the sheet count from 0. Rows may differ
// in length: a position outside the stored cells reads as an Empty cell, so callers can walk the
// full rectangle of the used range.
const vb::Variant& SourceCell(const xlsx::Sheet& sheet, int32_t row, int32_t column) {
    static const vb::Variant empty;
    if (row < 1 || static_cast<size_t>(row) > sheet.cells.size()) return empty;
    const auto& cells = sheet.cells[static_cast<size_t>(row) - 1];
    if (column < 1 || static_cast<size_t>(column) > cells.size()) return empty;
    return cells[static_cast<size_t>(column) - 1];
}

// A row past the end of hiddenRows counts as visible, so that list may be shorter than the sheet.
bool RowHidden(const xlsx::Sheet& sheet, int32_t row) {
    return row >= 1 && static_cast<size_t>(row) <= sheet.hiddenRows.size() &&
           sheet.hiddenRows[static_cast<size_t>(row) - 1];
}

std::string StructureQuestion(const ImportState& state) {
    const std::string crlf(kCrLf);
    return "The Data structure found in JXPopup is different from the Data structure in the active Excel "
           "Sheet." +
           crlf + crlf + "*****LEVEL DETAIL*****" + crlf +
           "JXPopup Levels: " + std::to_string(state.PopupLevelCount) + crlf +
           "Excel Levels:   " + std::to_string(state.ExcelLevels) + crlf + crlf +
           "*****COMPANION DATA DETAIL*****" + crlf +
           "JXPopup Companion Data Fields: " + std::to_string(state.PopupValueCount) + crlf +
           "Excel Companion Data Fields:   " + std::to_string(state.ExcelValueCount) + crlf + crlf +
           "Do you wish JXPopup to use its structure and override the Excel structure?" + crlf +
           "Answering NO will force JXPopup to recreate it's structure using the Excel structure";
}

// Step 7: true with KeepPopupStructure set; false when the user cancelled.
bool CompareStructure(ImportState& state) {
    // Stays true when both structures have the same counts or the user answers Yes. ImportRows
    // takes its level and value counts from this choice, and ReFormatJXPopup rebuilds the popup
    // only when it is false.
    state.KeepPopupStructure = true;
    // A popup without levels or without companion fields has no structure to keep, so the sheet's
    // is taken without asking.
    if (state.PopupValueCount == 0 || state.PopupLevelCount == 0) {
        state.KeepPopupStructure = false;
        return true;
    }
    // Only the counts are compared, not the names: a popup of 2 levels and 3 fields takes a sheet
    // of 2 levels and 3 fields without a question, even if its headers read differently.
    if (state.PopupValueCount == state.ExcelValueCount && state.PopupLevelCount == state.ExcelLevels)
        return true;
    switch (ui::MsgBox(StructureQuestion(state), ui::vbYesNoCancel, std::string(kStructureTitle))) {
        case ui::vbYes: return true;
        case ui::vbNo: state.KeepPopupStructure = false; return true;
        default: return false;
    }
}

// Step 8: the data ends before the last row whose key and first level are blank.
void FindStopRow(ImportState& state) {
    // The bound is taken before the loop because the loop lowers SheetRowCount. Without a break
    // the last blank row decides: with 10 rows and blanks in rows 5 and 8 the count becomes 4 and
    // then 7. The test trims, so it also finds rows of mere spaces, which GetExcelBounds does not
    // treat as blank.
    const int32_t rows = Narrow(state.SheetRowCount);
    for (int32_t r = 2; r <= rows; ++r) {
        Trace("ExcelImport", "Scan for Stop Row");
        if (TrimmedText(state.SheetCell(r, 1)).empty() && TrimmedText(state.SheetCell(r, 2)).empty())
            state.SheetRowCount = r - 1;
    }
}

// Steps 11 to 13: the data rows of SheetData into ImportMatrix, renumbered from 1.
void CopyDataRows(ImportState& state) {
    // With the header alone there is nothing to import; the error raised here is shown by
    // ExcelImport.
    if (state.SheetRowCount <= 1) throw vb::Error(vb::err::SubscriptOutOfRange, std::string(kImportModule));
    const size_t columns = static_cast<size_t>(state.SheetColumnCount);
    // Row 0 and column 0 stay unused, so the size equals the sheet's row count: 6 sheet rows give
    // indexes 0 to 5, with the 5 data rows in 1 to 5.
    state.ImportMatrix.assign(static_cast<size_t>(state.SheetRowCount),
                              std::vector<vb::Variant>(columns + 1));
    ui::CurrentProgress().Step(2);
    Trace("ExcelImport", "Copy Array");
    for (int32_t r = 2; r <= state.SheetRowCount; ++r) {
        if (CellText(state.SheetCell(r, 1)).empty() && CellText(state.SheetCell(r, 2)).empty()) break;
        // Sheet row r becomes matrix row r - 1, which is why messages about matrix rows add 1
        // again.
        auto& target = state.ImportMatrix[static_cast<size_t>(r) - 1];
        for (size_t c = 1; c <= columns; ++c) target[c] = state.SheetCell(r, static_cast<int32_t>(c));
    }
    ui::CurrentProgress().Step(3);
    // From here on SheetRowCount counts the data rows without the header. SheetData keeps the
    // header, and ReFormatJXPopup still reads the names from its row 1.
    state.SheetRowCount = static_cast<int32_t>(state.ImportMatrix.size()) - 1;
    ui::CurrentProgress().Step(4);
}

// The number of characters of the longest text a column's cells give the popup.
int16_t LongestText(const ImportState& state, int32_t column, bool levelText) {
    // The text is measured in the form the tree builders store: CellText for level columns,
    // ValueText for the companion columns. Measuring another form could give a field length that
    // does not fit its values.
    size_t longest = 0;
    for (int32_t r = 1; r <= state.SheetRowCount; ++r) {
        const vb::Variant& cell = state.Cell(r, column);
        longest = std::max(longest, (levelText ? CellText(cell) : ValueText(cell)).size());
    }
    return Narrow(static_cast<int64_t>(longest));
}

// The state outlives the import, so the trees would stay in memory until the next one. After
// AutoGenKeys both pointers hold the same tree, so both have to be dropped.
void ReleaseTrees(ImportState& state) {
    state.ImportItems.reset();
    state.RenumberedItems.reset();
}

// Without a key column the rows are regrouped first, because ImportNokey starts a new answer
// whenever a level's text differs from the row before. AutoGenKeys comes last, as it needs the
// finished tree to count siblings. With a key column the sheet's own keys place the answers and
// the row order does not matter for finding a parent.
bool BuildTree(ImportState& state) {
    if (state.NoKeyColumn) {
        ReorderMatrix(state);
        if (!ImportNokey(state)) return false;
        AutoGenKeys(state);
        return true;
    }
    return ImportWithkey(state);
}

void WriteIntoPopup(ImportState& state, PopupClass& popup) {
    // The first change this import makes to the popup; the checks that can refuse the sheet have
    // all passed by now.
    ReFormatJXPopup(state, popup);
    // The selection is dropped before the list is cleared, so that it does not go on pointing to
    // an answer that has left the popup.
    popup.SetSelectedItemObject(nullptr);
    popup.Items()->Clear();
    ui::CurrentProgress().SetCaption("Copying Data to JXPopup");
    ui::DoEvents();
    ui::CurrentProgress().SetMaximum(2);
    ui::CurrentProgress().SetMinimum(0);
    ui::CurrentProgress().SetValue(1);
    CopyItems(state, popup, nullptr, nullptr);
    ui::CurrentProgress().SetValue(2);
    Trace("ExcelImport", "Success");
}

// Steps 3 to 17; errors reach the handler of ExcelImport.
bool ImportRows(ImportState& state, PopupClass& popup) {
    // A list left in the state is emptied, since both tree builders add to whatever ImportItems
    // holds.
    if (state.ImportItems)
        state.ImportItems->Clear();
    else
        state.ImportItems = std::make_shared<PopupItems>();
    state.PopupLevelCount = Narrow(popup.LevelList()->Count());
    // The first field is the key, as ReFormatJXPopup creates it, so it is not counted as a
    // companion field; a popup without fields gives 0 and not -1.
    state.PopupValueCount = Narrow(std::max(popup.Fields()->Count() - 1, 0));
    if (!ScanExcelData(state)) return false;
    // The key column is not subtracted because the last level's column also serves as the first
    // companion field. With 3 levels and 6 columns, A is the key, B to D are the levels and D to F
    // the 3 values.
    state.ExcelValueCount = state.SheetColumnCount - state.ExcelLevels;
    if (!CompareStructure(state)) return false;
    // Keys of another depth than the kept levels would give answers of the wrong depth and keys of
    // the wrong length in the next save.
    if (state.KeepPopupStructure && !state.NoKeyColumn && state.ExcelLevels != state.PopupLevelCount) {
        // A sheet without keys passes this point with any level count, since its keys are
        // generated for the kept levels.
        ui::MsgBox(std::string(kInvalidKeyMessage), ui::vbOKOnly);
        return false;
    }
    FindStopRow(state);
    ui::CurrentProgress().SetRange("Analyzing Data Structure", 0, 4);
    ui::CurrentProgress().SetValue(0);
    ui::CurrentProgress().Step(1);
    // The choice is held in locals until validation is over; PopupLevelCount and PopupValueCount
    // still describe the popup up to that point.
    const int16_t levels = state.KeepPopupStructure ? state.PopupLevelCount : Narrow(state.ExcelLevels);
    const int16_t values = state.KeepPopupStructure ? state.PopupValueCount : Narrow(state.ExcelValueCount);
    CopyDataRows(state);
    if (!ValidateExcel(state, levels, values)) return false;
    // The tree builders take their depth and number of values from these two counts, so they must
    // carry the chosen structure before BuildTree runs.
    state.PopupLevelCount = levels;
    state.PopupValueCount = values;
    // False leaves a partly built tree in the state, which ExcelImport then releases; the popup
    // has not been touched.
    if (!BuildTree(state)) return false;
    WriteIntoPopup(state, popup);
    return true;
}

}  // namespace

// Has to come before the import, because CompareStructure judges the sheet against the levels and
// fields the popup holds at that moment.
bool ApplyDesignBeforeImport(ExcelEditor& editor) {
    // With no pending change, or with another view selected, nothing is checked or saved and the
    // import goes on.
    if (editor.DataChanged() && editor.DesignViewSelected()) {
        if (!editor.ValidateDesign()) return false;
        editor.SaveDesign();
    }
    return true;
}

bool RunImport(ExcelEditor& editor, PopupClass& popup, SpreadsheetSource& source) {
    bool imported = false;
    {
        // Lives to the end of this block, so it also covers the reloading of the editor and is
        // gone before the result is returned.
        ui::ProgressShown shown;
        imported = ExcelImport(CurrentImportState(), popup, source);
        if (imported) {
            // The import may have rebuilt levels and fields, so the design lists are reloaded
            // before the selected view is. With neither view selected, only these lists and the
            // data tree are refreshed.
            editor.LoadDesignLists();
            if (editor.DesignViewSelected()) {
                editor.SetDataMode(false);
                editor.LoadDesignMode();
            } else if (editor.DataViewSelected()) {
                editor.SetDataMode(true);
                editor.LoadDataMode();
            }
            editor.LoadDataTree();
            // Set after the reloads, so the editor ends up marked as changed whatever they do to
            // the flag.
            editor.SetDataChanged(true);
        }
        // Runs after a refused import as well.
        editor.FitFieldGridColumns();
    }
    return imported;
}

bool ImportCommand(ExcelEditor& editor, PopupClass& popup, SpreadsheetSource& source) {
    // The second call is skipped when the design is refused, so the sheet is not even connected
    // to.
    return ApplyDesignBeforeImport(editor) && RunImport(editor, popup, source);
}

bool ExcelImport(ImportState& state, PopupClass& popup, SpreadsheetSource& source) {
    Trace("ExcelImport", "Start");
    // Runs before the try block: an error raised while connecting or reading goes to the caller,
    // not to the message below.
    if (!GetExcelBounds(state, source)) {
        ui::MsgBox(std::string(kFailedToConnect), ui::vbOKOnly);
        return false;
    }
    bool imported = false;
    try {
        imported = ImportRows(state, popup);
    } catch (const vb::Error& e) {
        ui::MsgBox(std::string(kUnexpected) + std::string(kCrLf) + std::to_string(e.Number()) + " " +
                       e.Description(),
                   ui::vbOKOnly, std::string(kErrorTitle));
    }
    // Reached after success, refusal and a caught error alike, so each of them drops the trees.
    ReleaseTrees(state);
    return imported;
}

bool GetExcelBounds(ImportState& state, SpreadsheetSource& source) {
    Trace("GetExcelBounds", "Start");
    ui::CurrentProgress().SetCaption("Connection to Microsoft Excel");
    switch (source.Connect()) {
        case SourceState::NoApplication: ui::MsgBox(std::string(kNoExcel), ui::vbOKOnly); return false;
        case SourceState::NoWorkbook: ui::MsgBox(std::string(kNoWorkbook), ui::vbOKOnly); return false;
        case SourceState::NoWorksheet: ui::MsgBox(std::string(kNoWorksheet), ui::vbOKOnly); return false;
        case SourceState::Ready: break;
    }
    const xlsx::Sheet& sheet = source.ActiveSheet();
    ui::CurrentProgress().SetCaption("Scanning Excel Data");
    const UsedRange range = RealUsedRange(sheet);
    // One used row can only be the header.
    if (range.rows <= 1) {
        ui::MsgBox(std::string(kTwoRowsInSheet), ui::vbOKOnly);
        return false;
    }
    // Indexed by sheet row from 1, so entry 0 is unused. Entries after the first blank row stay
    // false because the loop ends there.
    state.HiddenRows.assign(static_cast<size_t>(range.rows) + 1, false);
    ui::CurrentProgress().SetRange("Testing Excel Data", 1, range.rows);
    int32_t dataEnd = range.rows;
    int32_t hidden = 0;
    for (int32_t i = 1; i <= range.rows; ++i) {
        ui::CurrentProgress().Step(i);
        state.HiddenRows[static_cast<size_t>(i)] = RowHidden(sheet, i);
        // The sentinel text counts as blank, and the copy below leaves such a cell Empty. Spaces
        // are not trimmed, so a cell of spaces is data here.
        const auto blank = [&](int32_t c) {
            const vb::Variant& cell = SourceCell(sheet, i, c);
            return CellText(cell).empty() || (cell.IsString() && CellText(cell) == kImportSentinel);
        };
        // The first row blank in both key and first level ends the data, even if rows below it are
        // filled or its other columns hold something.
        if (blank(1) && blank(2)) {
            dataEnd = i - 1;
            break;
        }
        // Counted after the blank test, so that the row ending the data is never included, even
        // when it is hidden itself.
        if (state.HiddenRows[static_cast<size_t>(i)]) ++hidden;
    }
    // Starts with one empty row, so that the first visible row gets index 1.
    state.SheetData.assign(1, {});
    for (int32_t i = 1; i <= dataEnd; ++i) {
        if (state.HiddenRows[static_cast<size_t>(i)]) continue;
        std::vector<vb::Variant> row(static_cast<size_t>(range.columns) + 1);
        for (int32_t c = 1; c <= range.columns; ++c) {
            const vb::Variant& cell = SourceCell(sheet, i, c);
            if (!(cell.IsString() && CellText(cell) == kImportSentinel)) row[static_cast<size_t>(c)] = cell;
        }
        state.SheetData.push_back(std::move(row));
    }
    // Equals the number of rows just stored. With 10 used rows, row 3 hidden and row 8 blank,
    // dataEnd is 7, hidden is 1 and the count is 6.
    state.SheetRowCount = dataEnd - hidden;
    state.SheetColumnCount = range.columns;
    return true;
}

UsedRange RealUsedRange(const xlsx::Sheet& sheet) {
    Trace("RealUsedRange", "Start");
    // Starts from the bounds the sheet reports and shrinks them, as they may reach past the last
    // value. With bounds of 12 rows and 5 columns and values only in A1 to C9 the result is 9 and
    // 3. Neither goes below 1, so a sheet without values ends at 1 row and is refused by
    // GetExcelBounds.
    int32_t n = sheet.lastRow;
    int32_t c = sheet.lastColumn;
    if (n < 1 || c < 1) return {n, c};
    // Tests for an Empty cell, not for blank text.
    const auto filled = [&](int32_t row, int32_t column) {
        return !SourceCell(sheet, row, column).IsEmpty();
    };
    const auto rowFilled = [&](int32_t row) {
        for (int32_t k = 1; k <= c; ++k)
            if (filled(row, k)) return true;
        return false;
    };
    // Uses n by reference after the rows have been cut, so the columns are scanned over the
    // remaining rows only.
    const auto columnFilled = [&](int32_t column) {
        for (int32_t k = 1; k <= n; ++k)
            if (filled(k, column)) return true;
        return false;
    };
    while (n != 1 && !rowFilled(n)) --n;
    while (c != 1 && !columnFilled(c)) --c;
    return {n, c};
}

bool ScanExcelData(ImportState& state) {
    ui::CurrentProgress().SetRange("Scanning Excel", 1, state.SheetRowCount);
    ui::CurrentProgress().SetValue(1);
    Trace("ScanExcelData", "Start");
    if (state.SheetRowCount < 2) {
        RuleMessage(std::string(kTwoRowsRead), std::string(kInvalidExcelData));
        return false;
    }
    // The first data row decides for the whole sheet: a blank key cell means no row may have a
    // key, a filled one means every row needs one.
    if (TrimmedText(state.SheetCell(2, 1)).empty()) {
        if (!ScanNoKey(state)) return false;
        const int32_t answer = PromptForLevels(state);
        // -1 means no level count was chosen and ends the import without a further message.
        if (answer == -1) return false;
        state.ExcelLevels = answer;
        state.NoKeyColumn = true;
    } else {
        if (!ScanWithKey(state)) return false;
        state.NoKeyColumn = false;
    }
    // The sheet must reach from the key column to the last level. With 3 levels, 4 columns pass,
    // and the last level's column is then the single companion value.
    if (state.SheetColumnCount < state.ExcelLevels + 1) {
        RuleMessage(std::string(kMissingColumn), std::string(kMissingColumnTitle));
        return false;
    }
    Trace("ScanExcelData", "Finish Success Value: True");
    return true;
}

bool ScanNoKey(ImportState& state) {
    Trace("ScanNoKey", "Started");
    for (int32_t r = 2; r <= state.SheetRowCount; ++r) {
        ui::CurrentProgress().Step(r);
        Trace("ScanNoKey", "scanning Row: " + std::to_string(r));
        // Tested before the stop below, so a key is also found in the row whose first level is
        // blank.
        if (!TrimmedText(state.SheetCell(r, 1)).empty()) {
            RuleMessage(std::string(kInconsistentKeys), std::string(kInvalidKeyData));
            return Failed("ScanNoKey");
        }
        if (TrimmedText(state.SheetCell(r, 2)).empty()) break;
    }
    Trace("ScanNoKey", "Passed Validation");
    return true;
}

bool ScanWithKey(ImportState& state) {
    constexpr std::string_view procedure = "ScanWithKey";
    Trace(procedure, "Start");
    const auto refuse = [&](const std::string& message, std::string_view title) {
        RuleMessage(message, std::string(title));
        return Failed(procedure);
    };
    ui::CurrentProgress().Step(2);
    Trace(procedure, "Scanning Row: 2");
    const std::string first = TrimmedText(state.SheetCell(2, 1));
    if (!Numeric(first)) return refuse(std::string(kFirstKeyNotNumeric), kKeyNotNumericTitle);
    // Each level takes two digits, so an odd length cannot be divided into levels.
    if (first.size() % 2 != 0) return refuse(std::string(kFirstKeyOdd), kInvalidKeyLengthTitle);
    // "010203" has 6 digits and gives 3 levels, whose texts are then expected in columns B to D.
    state.ExcelLevels = static_cast<int32_t>(first.size() / 2);
    // Starts at row 3 because row 2 set the standard. The level texts of row 2 are not tested in
    // this loop; ValidateExcel tests them later with all the others.
    for (int32_t r = 3; r <= state.SheetRowCount; ++r) {
        const std::string key = TrimmedText(state.SheetCell(r, 1));
        const std::string row = std::to_string(r);
        if (!Numeric(key))
            return refuse(std::string(kRowKeyNotNumeric) + row + std::string(kHelpSuffix),
                          kKeyNotNumericTitle);
        if (key.size() != first.size())
            return refuse(std::string(kRowKeyLength) + row + std::string(kRowKeyLengthEnd),
                          kInvalidKeyLengthTitle);
        for (int32_t c = 2; c <= state.ExcelLevels + 1; ++c) {
            if (TrimmedText(state.SheetCell(r, c)).empty())
                return refuse(std::string(kBlankLevelInKeyed), kInvalidKeyLengthTitle);
        }
    }
    // The first row h (from 2) whose key another row i holds, with the first such i: what comparing
    // every pair in that order finds.
    std::map<std::string, std::vector<int32_t>> rowsOfKey;
    // Row numbers are added in ascending order, so the first entry other than h is the lowest. The
    // header's text is in the map as well.
    for (int32_t i = 1; i <= state.SheetRowCount; ++i)
        rowsOfKey[TrimmedText(state.SheetCell(i, 1))].push_back(i);
    // If rows 2 and 5 share a key, h = 2 finds the list 2, 5, skips itself and names row 5.
    for (int32_t h = 2; h <= state.SheetRowCount; ++h) {
        for (const int32_t i : rowsOfKey[TrimmedText(state.SheetCell(h, 1))]) {
            if (i != h)
                return refuse(std::string(kExcelRow) + std::to_string(i) + std::string(kDuplicateKeyEnd),
                              kDuplicateKeyTitle);
        }
    }
    return true;
}

int32_t PromptForLevels(ImportState& state) {
    // The state is kept between imports; clearing the answer first means an error while asking
    // does not leave the previous one.
    state.LevelCountAnswer = 0;
    Trace("PromptForLevels", "Start");
    state.LevelCountAnswer = AskLevelCount();
    return state.LevelCountAnswer;
}

bool ValidateExcel(ImportState& state, int16_t levels, int16_t values) {
    static_cast<void>(values);
    Trace("ValidateExcel", "Start");
    // Data rows only, since CopyDataRows has already taken off the header.
    const int16_t rows = Narrow(state.SheetRowCount);
    ui::CurrentProgress().SetRange("Validating Data Integrity", 0, rows);
    // Per row the next row of the same signature: what comparing every later row finds first.
    std::vector<int32_t> nextSame(static_cast<size_t>(rows) + 1, 0);
    // Maps a signature to the nearest row below the current one that has it.
    std::unordered_map<std::string, int32_t> below;
    // Going upwards makes each entry point to the next match. If rows 2, 4 and 7 agree, row 7 gets
    // 0, row 4 gets 7 and row 2 gets 4; 0 means no match, as rows count from 1.
    for (int32_t r = rows; r >= 1; --r) {
        std::string signature;
        // Column 1 is left out, so rows with different keys but the same level texts are still
        // identical, whatever their companion values. Case and outer spaces do not count. The
        // separator before each text keeps "ab", "c" apart from "a", "bc".
        for (int32_t c = 2; c <= levels + 1; ++c)
            signature += '\x01' + vb::UCase(TrimmedText(state.Cell(r, c)));
        const auto [at, added] = below.try_emplace(signature, r);
        if (!added) {
            nextSame[static_cast<size_t>(r)] = at->second;
            at->second = r;
        }
    }
    for (int32_t r = 1; r <= rows; ++r) {
        ui::CurrentProgress().SetValue(r);
        for (int32_t c = 2; c <= levels + 1; ++c) {
            if (TrimmedText(state.Cell(r, c)).empty()) {
                // Matrix row r was row r + 1 of SheetData, below the header.
                RuleMessage(std::string(kExcelRow) + std::to_string(r + 1) + std::string(kBlankLevelCol) +
                                ExcelColumnName(c) + std::string(kBlankLevelEnd),
                            std::string(kInvalidKeyLengthTitle));
                return false;
            }
        }
        // Blank cells of a row are reported before its duplicates, so two rows with the same gap
        // get the blank message.
        if (const int32_t u = nextSame[static_cast<size_t>(r)]) {
            ui::MsgBox(std::string(kIdenticalRows) + std::to_string(r + 1) + " and " + std::to_string(u + 1) +
                           std::string(kIdenticalRowsEnd),
                       ui::vbOKOnly, std::string(kIdenticalTitle));
            return false;
        }
    }
    return true;
}

// Covers columns 1 to 702, the names of one or two letters. Subtracting 1 first makes the last
// letter of each block come out right: 52 gives 51 / 26 = 1 and remainder 25, so "AZ", and 702
// gives "ZZ".
std::string ExcelColumnName(int32_t column) {
    if (column <= 26) return std::string(1, static_cast<char>('A' + column - 1));
    return std::string(1, static_cast<char>('A' + (column - 1) / 26 - 1)) +
           static_cast<char>('A' + (column - 1) % 26);
}

void ReFormatJXPopup(ImportState& state, PopupClass& popup) {
    Trace("ReFormatJXPopup", "Start");
    // A kept structure stays entirely as it is, including its names and field lengths; the sheet's
    // header is then not used.
    if (state.KeepPopupStructure) return;
    PopupFields& fields = *popup.Fields();
    PopupLevels& levels = *popup.LevelList();
    fields.Clear();
    levels.Clear();
    const int32_t L = state.ExcelLevels;
    // The key field comes first and holds two digits per level. The product is formed in 64 bits,
    // so a level count that is too large raises Overflow in Narrow.
    fields.Add("Popup Code", Narrow(2 * static_cast<int64_t>(L)), 0, 0);
    // The last level's header can name two things, divided by the first bar: "Size|Price" calls
    // the last level "Size" and the first companion field "Price". Without a bar both get the
    // whole header.
    const std::string lastHeader = CellText(state.SheetCell(1, L + 1));
    const size_t bar = lastHeader.find('|');
    for (int32_t k = 1; k <= L; ++k) {
        const std::string header = CellText(state.SheetCell(1, k + 1));
        levels.Add(vb::Variant(k == L && bar != std::string::npos ? header.substr(0, bar) : header), 0);
    }
    // Begins at the last level's column, so its text is the first companion field; the end is the
    // sheet's last column.
    for (int32_t f = L + 1; f <= L + state.ExcelValueCount; ++f) {
        int16_t length = LongestText(state, f, f == L + 1);
        std::string name = CellText(state.SheetCell(1, f));
        if (f == L + 1) {
            // Every level's text becomes an answer's first value, so the first field holds the longest.
            for (int32_t c = 2; c <= L; ++c) length = std::max(length, LongestText(state, c, true));
            // With nothing after the bar the name is left uncut, so the field does not get an
            // empty name.
            if (bar != std::string::npos && bar + 1 < name.size()) name = name.substr(bar + 1);
        }
        fields.Add(name, length, 0, 0);
    }
    // Taken from the rebuilt list, so it has to follow the loop that fills it.
    popup.setLevels(Narrow(levels.Count()));
}

}  // namespace popup
