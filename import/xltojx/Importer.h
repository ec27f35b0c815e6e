#pragma once
// The worksheet importer's state and its steps: reading the active worksheet, analysing its
// layout into the table the window's grid shows, deriving the field definitions, and writing the
// application. The window owns one and sets the choices; nothing here knows about widgets.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "import/xltojx/ImportLocale.h"
#include "import/xltojx/WorksheetSource.h"
#include "platform/vb/Variant.h"

namespace xltojx {

inline constexpr const char* kProgramTitle = "Excel to JX Importer";

// The used block's values, (row, column) from 1.
class SheetValues {
public:
    void Assign(const xlsx::Sheet& sheet, int32_t rows, int32_t cols);
    int32_t Rows() const { return rows_; }
    int32_t Cols() const { return cols_; }
    // Empty outside the block.
    const vb::Variant& operator()(int32_t row, int32_t col) const;
    vb::Variant& At(int32_t row, int32_t col);

private:
    int32_t rows_ = 0, cols_ = 0;
    std::vector<vb::Variant> values_;
};

// The analysed layout: lines 0 .. xRows (line 0 the header line), columns 0 .. xCols + 2
// (0 the sheet row, 1 the date, 2 the time, 3.. the cells).
class LayoutTable {
public:
    void Reset(int32_t lines, int32_t columns);
    int32_t Lines() const { return lines_; }
    int32_t Columns() const { return columns_; }
    const std::string& Text(int32_t line, int32_t column) const;
    void SetText(int32_t line, int32_t column, std::string text);
    bool Hidden(int32_t line) const { return hidden_[static_cast<size_t>(line)]; }
    void SetHidden(int32_t line, bool hidden) { hidden_[static_cast<size_t>(line)] = hidden; }

private:
    int32_t lines_ = 0, columns_ = 0;
    std::vector<std::string> texts_;
    std::vector<bool> hidden_;
};

struct FieldDef {
    std::string Name;
    std::string FieldType = "N";
    int16_t Length = 0;
    int16_t Decimals = 0;
    int16_t IntDigits = 0;
    int16_t DecDigits = 0;
    int16_t SheetColumn = 0;
};

// The limit names in the order the limit rows are found and applied.
inline constexpr const char* kLimitNames[] = {"LSL", "LCL", "LWL", "TGT", "UWL", "UCL", "USL"};

class Importer {
public:
    Importer();
    Importer(const Importer&) = delete;
    Importer& operator=(const Importer&) = delete;

    // Worksheet reading.
    bool ReadActiveSheet(WorksheetSource& source);
    // The last row and column of the used block from A1 (trailing empty rows, then columns, cut).
    static std::pair<int32_t, int32_t> GetUsedRange(const xlsx::Sheet& sheet);
    void ClearBadCell(int32_t row, int32_t col);

    // Layout analysis.
    void AnalyseLayout();
    void BuildFieldList();

    // Application creation; the engine's failures pass to the caller.
    void CreateApplication(const std::string& path);

    // Settings file.
    void ReadINIfile(const std::string& path);
    // Takes the current choices as the stored ones, then writes them; a failure is not reported.
    void SaveINIfile(const std::string& path);

    // The limit row members in the order of kLimitNames.
    int32_t LimitRow(size_t index) const { return *limitRows_[index]; }
    int32_t& LimitRowRef(size_t index) { return *limitRows_[index]; }
    // A limit cell's text, upper-cased, untrimmed.
    std::string LimitCell(int32_t row, int32_t col) const;

    ImportLocale Locale;
    std::string& DecimalString = Locale.DecimalString;
    // Shows and hides the busy pointer while an application is written.
    std::function<void(bool busy)> BusyPointer;

    int32_t mDataRows = 0, mDataCols = 0;
    int32_t mHeaderRow = 0, mDateCol = 0, mTimeCol = 0;
    int32_t mDataBegRow = 0, mDataEndRow = 0, mDataBegCol = 0, mDataEndCol = 0;
    int32_t mLSLrow = 0, mLCLrow = 0, mLWLrow = 0, mTGTrow = 0, mUWLrow = 0, mUCLrow = 0, mUSLrow = 0;
    std::string mTitle;
    SheetValues xData;
    std::vector<bool> HiddenRows;  // [row - 1]
    int32_t iniHeaderRow = 0, iniDateCol = 0, iniTimeCol = 0;

    int32_t xRows = 0, xCols = 0, xRowOffset = 0, xColOffset = 0;
    LayoutTable Layout;
    std::vector<FieldDef> FieldDefs;  // [0] is entry 1
    int16_t FieldCount = 0;

private:
    void ProposeDataBlock(const xlsx::Selection& selection);
    void FindLimitRows(const WorksheetSource& source);
    void FillDatesAndTimes();
    void MeasureNumber(const std::string& text, FieldDef& def) const;
    bool RowHidden(int32_t row) const;

    int32_t* limitRows_[7];
};

// Fits a name into lines of at most `length` characters (or its longest word), joined by "_".
std::string FitFieldName(const std::string& name, int32_t length);

}  // namespace xltojx
