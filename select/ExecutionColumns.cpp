// The output columns of an execution: empty variables left out, pivot columns expanded, ReadOnly
// decided, the repository's data fields created with their settings, "@POP[" and "@XBAR["
// calculations renumbered to repository columns, and the repository's own settings.
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "select/ColumnFormats.h"
#include "select/VariableLists.h"
#include "select/ViewExecution.h"

namespace jxselect {
namespace {

constexpr const char* kCommentsColumn = "COMMENTS";
constexpr const char* kNullPivot = "NULL";

// The result is indexed by the 1-based column number, so slot 0 is unused. Unless ExcludeEmpty is
// 1, nothing is marked and the pass over the data is saved.
std::vector<bool> ExcludedColumns(Execution& run) {
    const ResultFieldTypes& result = *run.view.ResultField;
    std::vector<bool> excluded(static_cast<size_t>(result.Count()) + 1, false);
    if (run.view.ExcludeEmpty != 1) return excluded;
    TraceExecution("Excluding Empty Variables");
    run.access.Sorted()->Clear();
    run.access.SortFields()->Clear();
    // Must be on before SortFile, because the counts read below come from that pass.
    run.access.setCalcStatistics(true);
    TraceExecution("SortFile Started");
    run.selection.SortFile(run.access);
    TraceExecution("SortFile Ended");
    for (int32_t i = 1; i <= result.Count(); ++i) {
        const ResultFieldTypePtr& column = result.Item(i);
        // A column stays when its raw field has at least one value. One named COMMENTS, in upper
        // or lower case, stays even when it is empty.
        if (vb::CDbl(run.selection.Statistic(run.access, column->RawField, "N")) > 0) continue;
        if (vb::UCase(column->JXfield()->Name()) == kCommentsColumn) continue;
        excluded[static_cast<size_t>(i)] = true;
    }
    run.access.setCalcStatistics(false);
    return excluded;
}

// Appends one output column for each record the distinct sort on the pivot field leaves, in the
// order of that sort. The sort lists are overwritten on the way.
void AddPivotColumns(Execution& run, int16_t source, ResultFieldType& column) {
    jxaccess::JXaccess& access = run.access;
    const int16_t p = column.PivotField;
    access.Sorted()->Clear();
    access.SortFields()->Clear();
    access.SortFields()->Add(p, jxaccess::Sort_DISTINCT);
    run.selection.SortFile(access);
    // Copied, so that reading records in the loop cannot disturb the list being walked.
    const std::vector<int32_t> distinct = access.Sorted()->Numbers();
    for (int32_t recNo : distinct) {
        access.GetRecord(vb::Variant(recNo));
        const vb::Variant raw = access.Value(vb::Variant(p));
        std::string v = raw.IsNull() ? std::string() : vb::Trim(vb::CStr(raw));
        // Null, empty and all-blank values share the name "NULL", and a NullPivots of 0 leaves
        // them out together.
        if (v.empty()) v = kNullPivot;
        if (v == kNullPivot && run.view.NullPivots == 0) continue;
        std::string name = column.JXfield()->Name();
        // The first star marks where the value goes: "Weight *" with the value "A" becomes "Weight
        // A". A name without a star is kept as it is.
        if (const size_t star = name.find('*'); star != std::string::npos) name.replace(star, 1, v);
        // The null pivot is stored as an empty PivotValue; the word "NULL" is used just for the
        // column's name.
        run.columns.push_back({source,
                               p,
                               column.RawField,
                               column.Statistic,
                               std::move(name),
                               v == kNullPivot ? std::string() : v,
                               {},
                               0});
    }
}

// Output order follows ResultField, with a pivot column expanded in its place. Positions therefore
// shift against the view's columns, and SourceColumn is the way back to the definition.
void ListOutputColumns(Execution& run) {
    const ResultFieldTypes& result = *run.view.ResultField;
    const std::vector<bool> excluded = ExcludedColumns(run);
    for (int32_t i = 1; i <= result.Count(); ++i) {
        if (excluded[static_cast<size_t>(i)]) continue;
        const ResultFieldTypePtr& column = result.Item(i);
        const auto source = static_cast<int16_t>(i);
        if (column->PivotField == 0)
            run.columns.push_back(
                {source, 0, column->RawField, column->Statistic, column->JXfield()->Name(), {}, {}, 0});
        else
            AddPivotColumns(run, source, *column);
    }
    TraceExecution("ResultFieldsCount=" + std::to_string(run.columns.size()));
}

// Needs the finished column list. A summary, a pivot, a statistic above 0, or a type, length or
// decimals unlike the template's variable makes the result read-only; otherwise the application's
// open mode decides. Statistics 0 and -1 do not count here.
bool IsReadOnly(Execution& run) {
    if (run.view.SumBy > 0) return true;
    for (const OutputColumn& c : run.columns) {
        if (c.PivotField > 0 || c.Statistic > 0) return true;
        const jxaccess::Field& f = *run.view.ResultField->Item(c.SourceColumn)->JXfield();
        const jxaccess::Field& t = *run.access.Fields()->Item(c.RawField);
        if (f.FieldType() != t.FieldType() || f.Length() != t.Length() || f.Decimals() != t.Decimals())
            return true;
    }
    return run.access.OpenMode() == jxaccess::FileReadOnly;
}

void SetLimits(jxrep::jxChartLimits& l, const jxaccess::Field& f) {
    auto type = [](const std::string& flag) {
        return static_cast<jxrep::JxLimitType>(GetLimitTypeCode(flag));
    };
    l.setUSLType(type(f.USLflag()));
    l.setUSL(GetDoubleValue(f.USL()));
    l.setUCLType(type(f.UCLflag()));
    l.setUCL(GetDoubleValue(f.UCL()));
    l.setUWLType(type(f.UWLflag()));
    l.setUWL(GetDoubleValue(f.UWL()));
    l.setTGTType(type(f.TGTflag()));
    l.setTGT(GetDoubleValue(f.TGT()));
    l.setLWLType(type(f.LWLflag()));
    l.setLWL(GetDoubleValue(f.LWL()));
    l.setLCLType(type(f.LCLflag()));
    l.setLCL(GetDoubleValue(f.LCL()));
    l.setLSLType(type(f.LSLflag()));
    l.setLSL(GetDoubleValue(f.LSL()));
}

// Called in output order, so the column at index k becomes repository field k + 1. Later steps
// find the field by that number. It also sets the column's Format, which the summary pass uses to
// write cells.
void CreateDataField(Execution& run, OutputColumn& c) {
    jxrep::JxRepository& rep = run.repository;
    const jxaccess::Field& f = *run.view.ResultField->Item(c.SourceColumn)->JXfield();
    // Date and time are recognised by their position in ResultField, not by name or type, so the
    // first two result columns must remain the date and the time.
    const bool dateColumn = c.SourceColumn == 1, timeColumn = c.SourceColumn == 2;
    const auto type =
        static_cast<jxrep::jxFieldTypes>(dateColumn || timeColumn ? 0 : GetFieldTypeCode(f.FieldType()));
    const jxrep::jxDataFieldPtr d = rep.Fields()->Add(c.Name, type, f.Length(), f.Decimals(), "");
    if (dateColumn) d->setFormatString(rep.DateFormat());
    if (timeColumn) d->setFormatString(rep.TimeFormat());
    // A hidden field is still created, which keeps the field numbers in step with the output
    // columns.
    if (f.Required() == "H") d->setVisible(false);
    d->setVariableNo(c.RawField);
    d->setXRef(f.XRef());
    d->setSample(f.Sample());
    d->setReportType(f.ReportType());
    d->setUpperCase(f.UpperCase());
    d->setRequired(f.Required());
    d->setInputFile(f.InputFile());
    d->setOutputFile(f.OutputFile());
    d->setLimitMethod(static_cast<jxrep::jxLimitMethodConstants>(f.LimitMethod()));
    d->setTargetMethod(static_cast<jxrep::jxTargetMethodConstants>(f.TargetMethod()));
    d->setMaximumValue(GetDoubleValue(f.Maximum()));
    SetLimits(*d->Limits(), f);
    d->setMinimumValue(GetDoubleValue(f.Minimum()));
    d->setAvgCount(f.AvgCount());
    d->setPopup(f.Popup());
    d->setLookup(f.Lookup());
    d->setCompData(f.CompData());
    d->setKeyID(f.KeyID());
    d->setRange(f.Range());
    d->setRelation(f.Relation());
    d->setCalculation(f.Calculation());
    d->setUnits(f.Units());
    d->setCategory(f.Category());
    d->setHelpFile(f.HelpFile());
    // Each character of Rules is the key of one rule: "AC" activates the items "A" and "C".
    for (char letter : f.Rules()) d->SetActiveRule(rep.Rules()->Item(vb::Variant(std::string(1, letter))));

    // Asks the new field rather than f, because date and time columns were added with type 0.
    c.Format = CellFormat(GetColumnFormat(d->FieldType(), d->Length(), d->Decimals()));
    // Date and time formats suit a column that shows a value itself. That is statistic 0, and in a
    // summary also 1, the last value; a count or mean taken in column 1 keeps the format chosen
    // above.
    const bool firstValue = run.view.SumBy < 1 ? c.Statistic == 0 : c.Statistic == 0 || c.Statistic == 1;
    if (dateColumn && firstValue) c.Format = CellFormat(rep.DateFormat());
    if (timeColumn && firstValue) c.Format = CellFormat(rep.TimeFormat());
}

// The calculation with its variables named by repository column; empty when that cannot be done.
std::string RenumberedCalculation(const std::vector<OutputColumn>& columns, ResultFieldType& column,
                                  const std::string& calculation) {
    const std::string upper = vb::UCase(calculation);
    std::string s;
    for (const std::string& entry : ExpandVariableList(calculation)) {
        const int n = NumberAfterFirst(entry);
        size_t m = 0;
        while (m < columns.size() && columns[m].RawField != n) ++m;
        if (m == columns.size()) {
            s.clear();
            continue;
        }
        // The first output column of the raw field is the one compared. If it shows another
        // statistic than the calculating column, the whole calculation is given up.
        if (columns[m].Statistic != column.Statistic) {
            s.clear();
            break;
        }
        // With output columns on raw fields 1, 2, 5 and 7, the variables 5 and 7 give "V3,V4,".
        s += "V" + std::to_string(m + 1) + ",";
    }
    // Without this return an empty list would come out as "@POP]".
    if (s.empty()) return s;
    s = (upper.find("@POP[") != std::string::npos ? "@POP[" : "@XBAR[") + s;
    // The last comma becomes the closing bracket: "@POP[V3,V4,".
    s.back() = ']';
    return BuildVariableListName(s);
}

// Runs after the fields are created, since it replaces the calculation CreateDataField copied.
// Calculations with neither marker keep that copy.
void ReconcileCalculations(Execution& run) {
    TraceExecution("Reconcile @POP and @XBAR Variables");
    for (size_t k = 0; k < run.columns.size(); ++k) {
        ResultFieldType& column = *run.view.ResultField->Item(run.columns[k].SourceColumn);
        const std::string& c = column.JXfield()->Calculation();
        const std::string upper = vb::UCase(c);
        if (upper.find("@POP[") == std::string::npos && upper.find("@XBAR[") == std::string::npos) continue;
        run.repository.Fields()
            ->Item(vb::Variant(static_cast<int32_t>(k + 1)))
            ->setCalculation(RenumberedCalculation(run.columns, column, c));
    }
}

// The first output column (1-based) whose raw field is `field`; `otherwise` when none is.
int16_t ColumnOfField(const std::vector<OutputColumn>& columns, int field, int16_t otherwise) {
    for (size_t k = 0; k < columns.size(); ++k)
        if (columns[k].RawField == field) return static_cast<int16_t>(k + 1);
    return otherwise;
}

void SetRepositorySettings(Execution& run) {
    jxrep::JxRepository& rep = run.repository;
    jxaccess::JXaccess& access = run.access;
    const bool detail = run.view.SumBy == 0;
    rep.setTitle(access.Title());
    // The application names its axis by raw field number, which must be turned into an output
    // position: raw field 5 shown in the third column gives 3. A summary uses fixed positions
    // instead.
    rep.setAxisField(detail ? ColumnOfField(run.columns, access.Xaxis(), 1) : int16_t{1});
    rep.setAnnotatedField1(detail ? ColumnOfField(run.columns, access.Annotate1(), 2) : int16_t{2});
    rep.setAnnotatedField2(detail ? ColumnOfField(run.columns, access.Annotate2(), 0) : int16_t{0});
    // Ends as the highest position up to LockVar whose output column still shows the raw field of
    // the same number. With LockVar 4 and raw fields 1, 2, 3, 7 it is 3; with no match it stays 2.
    int32_t lockVar = 2;
    for (int32_t i = 1; i <= access.LockVar(); ++i)
        if (i <= static_cast<int32_t>(run.columns.size()) &&
            run.columns[static_cast<size_t>(i - 1)].RawField == i)
            lockVar = i;
    rep.setLockVar(lockVar);
    rep.setLimitMin(access.LimitMin());
    rep.setLimitMax(access.LimitMax());
    rep.setLimitPercent(access.LimitPercent());
}

}  // namespace

// The order matters: the read-only test and the field creation walk the column list, and the
// calculations can be renumbered only when both the list and the repository's fields are complete.
void BuildOutputColumns(Execution& run) {
    ListOutputColumns(run);
    run.view.ReadOnly = IsReadOnly(run);
    TraceExecution(std::string("ReadOnly=") + (run.view.ReadOnly ? "True" : "False"));
    TraceExecution("Setup Variables");
    for (OutputColumn& c : run.columns) CreateDataField(run, c);
    ReconcileCalculations(run);
    SetRepositorySettings(run);
}

}  // namespace jxselect
