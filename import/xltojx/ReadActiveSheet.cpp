// Reading the active worksheet into the importer's state: the used block, its values and hidden
// rows, the choices of the settings file that still fit, the proposed data block, the limit rows.
#include <cctype>

#include "import/xltojx/Importer.h"
#include "platform/fs/Path.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Strings.h"

namespace xltojx {
namespace {

inline constexpr const char* kNoExcel =
    "JXXLTOJX could not detect a loaded copy of Microsoft Excel. Please load Microsoft Excel before "
    "continuing.";
inline constexpr const char* kNoWorkbook =
    "JXXLTOJX could not detect an open Excel Workbook.  Please load a Workbook before continuing.";
inline constexpr const char* kNoWorksheet =
    "JXXLTOJX could not detect an open Excel Worksheet.  Please load a Worksheet before continuing.";
inline constexpr const char* kTooFewRows =
    "JXXLTOJX requires an Excel Worksheet with at least 2 rows of data.";

bool Refuse(const char* message) {
    ui::MsgBox(message, ui::vbOKOnly, kProgramTitle);
    return false;
}

// The row of one A1-style reference part: "$B$5" 5, "$7" 7, "C" (a whole column) 1; 0 for
// anything else.
int32_t RowOfPart(std::string_view part) {
    size_t i = 0;
    if (i < part.size() && part[i] == '$') ++i;
    size_t letters = 0;
    while (i < part.size() && std::isalpha(static_cast<unsigned char>(part[i]))) ++i, ++letters;
    if (letters > 3) return 0;
    if (i < part.size() && part[i] == '$') {
        if (letters == 0) return 0;
        ++i;
    }
    int64_t row = 0;
    size_t digits = 0;
    while (i < part.size() && std::isdigit(static_cast<unsigned char>(part[i]))) {
        row = row * 10 + (part[i++] - '0');
        if (++digits > 7) return 0;
    }
    if (i != part.size() || (letters == 0 && digits == 0)) return 0;
    if (digits == 0) return 1;
    return row >= 1 && row <= xlsx::kMaxRows ? static_cast<int32_t>(row) : 0;
}

// The first row of a reference text resolved on the named worksheet: 0 for another sheet, a
// formula, a constant or anything that is no reference.
int32_t ReferenceRow(std::string reference, const std::string& sheetName) {
    const size_t bang = reference.rfind('!');
    if (bang != std::string::npos) {
        std::string sheet = reference.substr(0, bang);
        if (sheet.size() >= 2 && sheet.front() == '\'' && sheet.back() == '\'')
            sheet = vb::Replace(sheet.substr(1, sheet.size() - 2), "''", "'");
        if (!files::EqualsIgnoreCase(sheet, sheetName)) return 0;
        reference.erase(0, bang + 1);
    }
    const std::string area = reference.substr(0, reference.find(','));
    const size_t colon = area.find(':');
    if (colon == std::string::npos) {
        // A cell needs its column and its row: a column or a number alone is no reference.
        const size_t start = area.starts_with("$") ? 1 : 0;
        const bool cell = area.size() > start && std::isalpha(static_cast<unsigned char>(area[start])) &&
                          std::isdigit(static_cast<unsigned char>(area.back()));
        return cell ? RowOfPart(area) : 0;
    }
    const int32_t first = RowOfPart(area.substr(0, colon));
    const int32_t second = RowOfPart(area.substr(colon + 1));
    if (first == 0 || second == 0) return 0;
    return std::min(first, second);
}

}  // namespace

std::pair<int32_t, int32_t> Importer::GetUsedRange(const xlsx::Sheet& sheet) {
    int32_t n = std::max(sheet.usedLastRow, sheet.lastRow);
    int32_t m = std::max(sheet.usedLastColumn, sheet.lastColumn);
    // Rows below and columns right of the last value hold none: they are passed over at once, so
    // a formatted cell far away costs nothing.
    n = std::max(std::min(n, sheet.lastRow), 1);
    m = std::max(std::min(m, sheet.lastColumn), 1);
    while (n != 1 && CountA(sheet, n, 1, n, m) == 0) --n;
    while (m != 1 && CountA(sheet, 1, m, n, m) == 0) --m;
    return {n, m};
}

void Importer::ClearBadCell(int32_t row, int32_t col) {
    vb::Variant& cell = xData.At(row, col);
    if (cell.holds<vb::ErrorValue>()) cell = vb::Variant(std::string());
}

bool Importer::ReadActiveSheet(WorksheetSource& source) {
    switch (source.Connect()) {
        case SourceState::NoApplication: return Refuse(kNoExcel);
        case SourceState::NoWorkbook: return Refuse(kNoWorkbook);
        case SourceState::NoWorksheet: return Refuse(kNoWorksheet);
        case SourceState::Ready: break;
    }
    const xlsx::Sheet& sheet = source.ActiveSheet();
    mTitle = "Export from " + source.WorkbookName() + "{" + sheet.name + "}";
    std::tie(mDataRows, mDataCols) = GetUsedRange(sheet);
    if (mDataRows < 2) return Refuse(kTooFewRows);
    xData.Assign(sheet, mDataRows, mDataCols);
    HiddenRows.assign(static_cast<size_t>(mDataRows), false);
    for (int32_t i = 1; i <= mDataRows; ++i) {
        HiddenRows[static_cast<size_t>(i) - 1] =
            static_cast<size_t>(i) <= sheet.hiddenRows.size() && sheet.hiddenRows[static_cast<size_t>(i) - 1];
        for (int32_t j = 1; j <= mDataCols; ++j) ClearBadCell(i, j);
    }
    mHeaderRow = iniHeaderRow > mDataRows ? 0 : iniHeaderRow;
    mDateCol = iniDateCol > mDataCols ? 0 : iniDateCol;
    mTimeCol = iniTimeCol > mDataCols ? 0 : iniTimeCol;
    ProposeDataBlock(sheet.selection);
    FindLimitRows(source);
    return true;
}

void Importer::ProposeDataBlock(const xlsx::Selection& selection) {
    if (selection.cellCount == 1) {
        mDataBegRow = std::min(mHeaderRow + 1, mDataRows);
        mDataBegCol = 1;
        if (mDateCol >= mDataBegCol) mDataBegCol = mDateCol + 1;
        if (mTimeCol >= mDataBegCol) mDataBegCol = mTimeCol + 1;
        mDataBegCol = std::min(mDataBegCol, mDataCols);
        mDataEndRow = mDataRows;
        mDataEndCol = mDataCols;
        return;
    }
    // A selection that starts beyond the used block is clamped into it.
    mDataBegRow = std::clamp(selection.firstRow, 1, mDataRows);
    mDataBegCol = std::clamp(selection.firstColumn, 1, mDataCols);
    mDataEndRow = std::min(
        static_cast<int32_t>(std::min<int64_t>(int64_t{mDataBegRow} + selection.rowCount - 1, mDataRows)),
        mDataRows);
    mDataEndCol = std::min(
        static_cast<int32_t>(std::min<int64_t>(int64_t{mDataBegCol} + selection.columnCount - 1, mDataCols)),
        mDataCols);
}

void Importer::FindLimitRows(const WorksheetSource& source) {
    for (size_t k = 0; k < std::size(kLimitNames); ++k) {
        int32_t& row = LimitRowRef(k);
        row = 0;
        const auto reference = source.NameRefersTo(kLimitNames[k]);
        if (!reference) continue;
        row = ReferenceRow(vb::Replace(*reference, "\"", ""), source.ActiveSheet().name);
    }
}

}  // namespace xltojx
