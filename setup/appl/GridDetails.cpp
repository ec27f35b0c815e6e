/*
 * Copies each grid row into a Field of its own and later writes those copies back as cell texts,
 * without touching the fields held in arrVariables. Load_GridFields has to run first, as it fills
 * the arrGridFields list that Save_GridVarInfo walks. Saving turns each copy into texts with
 * RowTexts and lets GridEngine decide, cell by cell, whether the result differs from the text the
 * grid was filled with, so the engine's saved texts must exist by then.
 */
#include "setup/appl/GridDetails.h"

#include "platform/vb/Strings.h"
#include "setup/appl/LimitFormats.h"
#include "setup/appl/ProcedureTrace.h"

namespace jxappl {
namespace {

constexpr std::string_view kModule = "frmJXApplications";

using jxaccess::Field;

// A number that does not fit a 16-bit member becomes 0 instead of stopping the load: 40000 gives
// 0.
int16_t Whole(const std::string& text) {
    return WholeNumber16(CellValue(text)).value_or(0);
}

// Tries the codes for 0 to 5 against the upper-cased text, so "hv" gives 3; a blank or unknown
// text gives 0, the same value as "P".
int32_t LimitMethodOf(const std::string& text) {
    const std::string code = vb::UCase(text);
    for (int32_t k = 0; k <= 5; ++k)
        if (code == LimitMethodCode(k)) return k;
    return 0;
}

void ReadRow(Field& f, const GridCells& grid, int r) {
    const auto text = [&](int col) { return grid.TextMatrix(r, col); };
    const auto value = [&](int col) { return CellValue(text(col)); };
    f.setName(text(colName));
    f.setFieldType(text(colType));
    f.setLength(Whole(text(colLength)));
    f.setDecimals(Whole(text(colDecimal)));
    f.setReportType(text(colReportType));
    f.setUpperCase(text(colUpperCase));
    f.setUnits(text(colUnits));
    f.setSample(Int16Text(text(colSample)).value_or(0));
    f.setRequired(text(colRequired));
    f.setLimitMethod(LimitMethodOf(text(colLimitMethod)));
    // Only the first letter counts: C or c gives 1, anything else 0. The empty test keeps [0] from
    // being read in a blank cell.
    f.setTargetMethod(!text(colTargetMethod).empty() && vb::UCase(text(colTargetMethod))[0] == 'C' ? 1 : 0);
    f.setMaximum(value(colMax));
    f.setUSLflag(text(colUSLflag));
    f.setUSL(value(colUSL));
    f.setUCLflag(text(colUCLflag));
    f.setUCL(value(colUCL));
    f.setUWLflag(text(colUWLflag));
    f.setUWL(value(colUWL));
    f.setTGTflag(text(colTGTflag));
    f.setTGT(value(colTGT));
    f.setLWLflag(text(colLWLflag));
    f.setLWL(value(colLWL));
    f.setLCLflag(text(colLCLflag));
    f.setLCL(value(colLCL));
    f.setLSLflag(text(colLSLflag));
    f.setLSL(value(colLSL));
    f.setMinimum(value(colMin));
    f.setRules(text(colRules));
    f.setPopup(text(colPopup));
    f.setCompData(Whole(text(colPopupField)));
    f.setKeyID(Whole(text(colPopupQuestions)));
    f.setLookup(Whole(text(colLookup)));
    f.setAvgCount(Whole(text(colAvgCount)));
    f.setRange(Whole(text(colRange)));
    f.setCalculation(text(colCalculation));
    f.setInputFile(text(colInputFile));
    f.setOutputFile(text(colOutputFile));
    f.setHelpFile(text(colHelpFile));
    f.setCategory(text(colCategory));
    f.setXRef(text(colXref));
}

}  // namespace

void Load_GridFields(EditorState& state, const GridCells& grid) {
    ProcedureTrace trace(kModule, "Load_VarInfo");
    const int n = UBound(state.arrVariables);
    // Entry 0 is a placeholder that keeps each index equal to its grid row.
    state.arrGridFields.assign(1, std::make_shared<Field>());
    for (int r = 1; r <= n; ++r) {
        auto field = std::make_shared<Field>();
        ReadRow(*field, grid, r);
        state.arrGridFields.push_back(field);
    }
}

void Save_GridVarInfo(EditorState& state, GridCells& grid, GridEngine& engine) {
    ProcedureTrace trace(kModule, "Save_GridVarInfo");
    for (int r = 1; r <= UBound(state.arrGridFields); ++r) {
        const Field& f = *state.arrGridFields[static_cast<size_t>(r)];
        const GridRowTexts texts = RowTexts(f, r);
        const std::string& type = f.FieldType();
        for (int c = 0; c < kGridColumns; ++c) {
            // RowTexts gives an empty text for a method outside its table; such a cell keeps its
            // present text instead of being cleared.
            const bool codeOutsideTable =
                (c == colLimitMethod && (f.LimitMethod() < 0 || f.LimitMethod() > 5)) ||
                (c == colTargetMethod && f.TargetMethod() != 0 && f.TargetMethod() != 1);
            if (InGroup(kColumns[static_cast<size_t>(c)].types, type) && !codeOutsideTable)
                grid.SetTextMatrix(r, c, texts[static_cast<size_t>(c)]);
            // The comparison comes after the write and also covers columns the type does not use,
            // whose cells were not written.
            if (!engine.IsCellChanged(r, c)) {
                grid.SetCellBackColor(r, c, 0);
                continue;
            }
            grid.SetCellBackColor(r, c, kChangedCellColor);
            if (c == colType || c == colLength || c == colDecimal) state.StructureChanged = true;
            if (c == colCalculation) grid.SetTextMatrix(r, c, vb::UCase(grid.TextMatrix(r, c)));
            engine.SetDirty(true);
        }
    }
}

}  // namespace jxappl
