/*
 * Turns variables into rows of cell texts and validated rows back into variables, and judges
 * changes by comparing cells with a saved set of texts. Load_Grid_Data has to come first: it fills
 * arrSavedGrid, which IsCellChanged, EndEdit and Revert_Cell index by row. EndEdit touches the
 * grid, the dirty mark and StructureChanged but no variable; the variables change in WriteRow,
 * reached through Write_Row or, for all rows, Save_Grid. RowTexts and WriteRow mirror each other
 * through the same type groups, so a column added to one belongs in the other as well.
 */
#include "setup/appl/GridEngine.h"

#include <algorithm>
#include <cmath>

#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "setup/appl/FieldLimits.h"
#include "setup/appl/GridValidation.h"
#include "setup/appl/LimitFormats.h"
#include "setup/appl/ProcedureTrace.h"
#include "setup/appl/RowCells.h"

namespace jxappl {
namespace {

constexpr std::string_view kGridEngineModule = "mGridEngine";
// The position is the stored LimitMethod value, so "LV" stands for 2. LimitMethodCode reads the
// table one way and WriteRow the other; reordering it would change the meaning of values already
// held.
constexpr std::array<const char*, 6> kLimitMethodCodes = {"P", "MR", "LV", "HV", "LA", "HA"};

using jxaccess::Field;

std::string Number(double value) {
    return vb::CStr(vb::Variant(value));
}

// The flag upper-cased is "F".
bool IsFixedFlag(const std::string& flag) {
    return flag == "F" || flag == "f";
}

bool IsLimitValueColumn(int col) {
    return col == colUSL || col == colUCL || col == colUWL || col == colLWL || col == colLCL || col == colLSL;
}

}  // namespace

std::string LimitMethodCode(int32_t method) {
    return method >= 0 && method < static_cast<int32_t>(kLimitMethodCodes.size())
               ? kLimitMethodCodes[static_cast<size_t>(method)]
               : "";
}

GridRowTexts RowTexts(const Field& f, int row) {
    GridRowTexts t;
    const std::string type = f.FieldType();
    t[colVarNo] = std::to_string(row);
    t[colName] = f.Name();
    t[colType] = type;
    t[colLength] = std::to_string(f.Length());
    t[colSample] = std::to_string(f.Sample());
    t[colRequired] = f.Required();
    t[colInputFile] = f.InputFile();
    t[colOutputFile] = f.OutputFile();
    t[colHelpFile] = f.HelpFile();
    t[colCategory] = f.Category();
    t[colXref] = f.XRef();
    if (InGroup(TypeGroup::Numeric, type)) {
        t[colDecimal] = std::to_string(f.Decimals());
        t[colReportType] = f.ReportType();
        t[colUnits] = f.Units();
        t[colLimitMethod] = LimitMethodCode(f.LimitMethod());
        t[colTargetMethod] = f.TargetMethod() == 0 ? "F" : f.TargetMethod() == 1 ? "C" : "";
        // With both at 0 both cells stay empty; a maximum of 10 with a minimum of 0 shows both, as
        // "10" and "0". That suits CheckLimits, which refuses a range with one cell blank.
        if (f.Maximum() != 0 || f.Minimum() != 0) {
            t[colMax] = Number(f.Maximum());
            t[colMin] = Number(f.Minimum());
        }
        // One index serves two lists: kLimitFlagColumns[k] and LimitMembers()[k] must describe the
        // same limit, and the value column is the one right after its flag. A value is shown only
        // beside flag F.
        for (size_t k = 0; k < kLimitFlagColumns.size(); ++k) {
            const LimitMember& m = LimitMembers()[k];
            const std::string flag = (f.*m.flag)();
            t[static_cast<size_t>(kLimitFlagColumns[k])] = flag;
            if (vb::UCase(flag) == "F")
                t[static_cast<size_t>(kLimitFlagColumns[k] + 1)] = Number((f.*m.value)());
        }
        t[colRules] = f.Rules();
    }
    if (InGroup(TypeGroup::Text, type)) t[colUpperCase] = f.UpperCase();
    if (InGroup(TypeGroup::Popup, type)) {
        t[colPopup] = f.Popup();
        t[colPopupField] = std::to_string(f.CompData());
        t[colPopupQuestions] = std::to_string(f.KeyID());
    }
    if (InGroup(TypeGroup::Lookup, type)) t[colLookup] = std::to_string(f.Lookup());
    if (InGroup(TypeGroup::Average, type)) t[colAvgCount] = std::to_string(f.AvgCount());
    if (InGroup(TypeGroup::Range, type)) t[colRange] = std::to_string(f.Range());
    if (InGroup(TypeGroup::Calculated, type)) t[colCalculation] = f.Calculation();
    return t;
}

void GridEngine::Load_Grid_Data() {
    ProcedureTrace trace(kGridEngineModule, "Load_Grid_Data");
    const int n = UBound(state_.arrVariables);
    arrSavedGrid.clear();
    arrSavedGrid.reserve(static_cast<size_t>(n) + 1);
    arrSavedGrid.emplace_back();
    for (int r = 1; r <= n; ++r) {
        const GridRowTexts& saved =
            arrSavedGrid.emplace_back(RowTexts(*state_.arrVariables[static_cast<size_t>(r)], r));
        // Empty texts need no write because the grid was emptied beforehand; arrSavedGrid still
        // holds them, so typing into such a cell counts as a change.
        for (int c = 0; c < kGridColumns; ++c)
            if (!saved[static_cast<size_t>(c)].empty())
                grid_.SetTextMatrix(r, c, saved[static_cast<size_t>(c)]);
    }
}

// Compares texts, not numbers, so "5.0" over a saved "5" counts as changed. A row or column
// outside arrSavedGrid makes at() throw.
bool GridEngine::IsCellChanged(int row, int col) const {
    return Cell(row, col) != arrSavedGrid.at(static_cast<size_t>(row)).at(static_cast<size_t>(col));
}

// Upper-casing and formatting come before the comparison, so in a column that does not keep case,
// "hv" typed over a saved "HV" ends as no change. A cell brought back to its saved text loses its
// colour, but a dirty mark or StructureChanged set earlier stays.
void GridEngine::EndEdit(int row, int col) {
    ProcedureTrace trace(kGridEngineModule, "EndEdit");
    std::string text = Cell(row, col);
    if (!kColumns[static_cast<size_t>(col)].keepsCase) text = vb::UCase(text);
    const bool limit = IsLimitValueColumn(col);
    if (limit || col == colMax || col == colMin) {
        const auto length = Int16Text(Cell(row, colLength));
        const auto decimals = Int16Text(Cell(row, colDecimal));
        // Without a whole length and decimals there is no pattern: the text stays as typed.
        if (length && decimals)
            text = FormatWithPattern(
                text, limit ? Limit_Format(*length, *decimals) : MaxMin_Format(*length, *decimals));
    }
    grid_.SetTextMatrix(row, col, text);
    if (!IsCellChanged(row, col)) {
        grid_.SetCellBackColor(row, col, 0);
        return;
    }
    grid_.SetCellBackColor(row, col, kChangedCellColor);
    if (col == colType || col == colLength || col == colDecimal) state_.StructureChanged = true;
    setDirty_(true);
}

// Restores text and colour only; a dirty mark or StructureChanged set by the earlier edit remains.
void GridEngine::Revert_Cell(int row, int col) {
    grid_.SetTextMatrix(row, col, arrSavedGrid.at(static_cast<size_t>(row)).at(static_cast<size_t>(col)));
    grid_.SetCellBackColor(row, col, 0);
}

// Reads the row afresh and writes it without validating, so the caller must have checked it.
void GridEngine::Write_Row(int16_t row) {
    WriteRow(RowCells(grid_, row));
}

// StructureChanged is raised here but never cleared. Each comparison stands before its setter,
// because afterwards the member already holds the new value and no difference would be seen.
void GridEngine::WriteRow(const RowCells& cells) {
    ProcedureTrace trace(kGridEngineModule, "Write_Row");
    Field& f = *state_.arrVariables.at(static_cast<size_t>(cells.Row()));
    const auto text = [&](int col) -> const std::string& { return cells.Text(col); };
    const auto value = [&](int col) { return cells.Value(col); };
    const auto differs = [&](bool changed) {
        if (changed) state_.StructureChanged = true;
    };
    // Validation has let only numbers the member takes through; anything else leaves it as it was.
    const auto setWhole = [&](void (Field::*set)(int16_t), double number) {
        if (const auto whole = WholeNumber16(number)) (f.*set)(*whole);
    };
    const auto setText16 = [&](int col, void (Field::*set)(int16_t)) {
        if (const auto whole = cells.Whole16(col)) (f.*set)(*whole);
    };

    f.setName(text(colName));
    differs(vb::Trim(text(colType)) != f.FieldType());
    f.setFieldType(text(colType));
    // Read back from the field, so the column groups below follow the type the member now holds
    // and not the cell's raw text.
    const std::string type = f.FieldType();
    differs(value(colLength) != f.Length());
    setWhole(&Field::setLength, value(colLength));
    const bool numeric = InGroup(TypeGroup::Numeric, type);
    if (numeric) {
        differs(value(colDecimal) != f.Decimals());
        setWhole(&Field::setDecimals, value(colDecimal));
        f.setReportType(text(colReportType));
    }
    if (InGroup(TypeGroup::Text, type)) f.setUpperCase(text(colUpperCase));
    if (numeric) f.setUnits(text(colUnits));
    // A blank plan is no plan: 0, where the member alone would refuse the empty text.
    if (text(colSample).empty())
        f.setSample(0);
    else
        setText16(colSample, &Field::setSample);
    f.setRequired(text(colRequired));
    if (numeric) {
        // The match is exact; a text that equals no code leaves the limit method as it was.
        for (size_t k = 0; k < kLimitMethodCodes.size(); ++k)
            if (text(colLimitMethod) == kLimitMethodCodes[k]) f.setLimitMethod(static_cast<int32_t>(k));
        const std::string& target = text(colTargetMethod);
        if (!target.empty() && target[0] == 'F') f.setTargetMethod(0);
        if (!target.empty() && target[0] == 'C') f.setTargetMethod(1);
        f.setMaximum(value(colMax));
        // The flag is set first and read back to decide on the value: with F the cell's number is
        // stored, with anything else 0, which drops a number left in the cell.
        for (size_t k = 0; k < kLimitFlagColumns.size(); ++k) {
            const LimitMember& m = LimitMembers()[k];
            const int flagCol = kLimitFlagColumns[k];
            (f.*m.setFlag)(text(flagCol));
            (f.*m.setValue)(IsFixedFlag((f.*m.flag)()) ? value(flagCol + 1) : 0.0);
        }
        f.setMinimum(value(colMin));
        f.setRules(text(colRules));
    }
    if (InGroup(TypeGroup::Popup, type)) {
        differs(vb::Trim(text(colPopup)) != f.Popup());
        f.setPopup(text(colPopup));
        differs(value(colPopupField) != f.CompData());
        setText16(colPopupField, &Field::setCompData);
        differs(value(colPopupQuestions) != f.KeyID());
        setText16(colPopupQuestions, &Field::setKeyID);
    }
    if (InGroup(TypeGroup::Lookup, type)) {
        differs(value(colLookup) != f.Lookup());
        setText16(colLookup, &Field::setLookup);
    }
    // Rounded down, as CheckWholeNumbers tests it: 3.7 is stored as 3.
    if (InGroup(TypeGroup::Average, type)) setWhole(&Field::setAvgCount, std::floor(value(colAvgCount)));
    if (InGroup(TypeGroup::Range, type)) setText16(colRange, &Field::setRange);
    if (InGroup(TypeGroup::Calculated, type)) {
        differs(vb::Trim(text(colCalculation)) != f.Calculation());
        f.setCalculation(text(colCalculation));
    }
    f.setInputFile(text(colInputFile));
    f.setOutputFile(text(colOutputFile));
    f.setHelpFile(text(colHelpFile));
    f.setCategory(text(colCategory));
    f.setXRef(text(colXref));
}

bool GridEngine::Save_Grid(const std::function<void()>& openFailingCell) {
    ProcedureTrace trace(kGridEngineModule, "Save_Grid");
    GridValidation validation(state_, grid_);
    validation.ValidationMessageShown = false;
    const int n = grid_.Rows() - 1;
    // The rows as validation read and formatted them are what the write-back reads.
    std::vector<RowCells> rows;
    rows.reserve(static_cast<size_t>(std::max(n, 0)));
    for (int r = 1; r <= n; ++r) {
        // Stops at the first row that fails. Mark has by then moved the grid's current cell to the
        // last cell that failed in it, so the callback can find it there.
        if (!validation.ValidateRow(rows.emplace_back(grid_, r))) {
            if (openFailingCell) openFailingCell();
            return false;
        }
    }
    // A separate pass, so a bad row 5 cannot leave rows 1 to 4 already written.
    for (const RowCells& cells : rows) WriteRow(cells);
    return true;
}

}  // namespace jxappl
