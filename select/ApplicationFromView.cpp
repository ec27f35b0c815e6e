/*
 * Fills an application template from the repository of an executed view.
 * DescribeApplicationFromView first writes the settings, then rebuilds the field list from the
 * view's columns, turning the repository's numeric codes into template letters on the way. Column
 * numbers count from 1 throughout, and the first two columns are treated apart from the rest.
 */
#include "select/ApplicationFromView.h"

#include <array>

#include "engine/JXaccess.h"
#include "repository/Enums.h"
#include "repository/JxRepository.h"
#include "repository/jxChartLimits.h"
#include "repository/jxDataFields.h"
#include "repository/jxRules.h"

namespace jxselect {
namespace {

// By jxFieldTypes code 0 to 7.
constexpr std::array<const char*, 8> kTypeLetters = {"T", "T", "P", "L", "N", "A", "R", "C"};

}  // namespace

// Codes 0 and 1 both give "T", so the letter alone does not tell which of the two it came from.
// The range test also keeps a negative code from being used as an index.
std::string FieldTypeLetter(int32_t fieldType) {
    return fieldType >= 0 && fieldType < static_cast<int32_t>(kTypeLetters.size())
               ? kTypeLetters[static_cast<size_t>(fieldType)]
               : "";
}

std::string LimitTypeLetter(int32_t limitType) {
    switch (limitType) {
        case jxrep::JXLT_BLANK: return "B";
        case jxrep::JXLT_CALCULATED: return "C";
        case jxrep::JXLT_FIXED: return "F";
        default: return "";
    }
}

namespace {

// Only the title comes from the view and only `history` from the caller; the three limit values
// come from `own`. The rest is the same for every template made here.
void SetTemplateSettings(jxaccess::JXaccess& target, const jxrep::JxRepository& source,
                         const jxaccess::JXaccess& own, int16_t history) {
    target.setVersion(5);
    target.setTitle(source.Title());
    target.setLockVar(2);
    target.setHistory(history);
    target.setXaxis(2);
    target.setAnnotate1(1);
    target.setAnnotate2(2);
    target.setPreProcess("");
    target.setLogFile("");
    target.setPostProcess("");
    target.setHelpFile("");
    target.setSecLevel("");
    target.setAutoNumber(0);
    target.setDefaultView(0);
    target.setSecVariable(0);
    target.setLimitPercent(own.LimitPercent());
    target.setLimitMin(own.LimitMin());
    target.setLimitMax(own.LimitMax());
    target.setAttrUnits(0);
    target.setAttrWeight(0);
    target.setAttrDowntime(0);
    target.setAttrNormal(0);
    target.setAttrKeys(0);
    target.setAttrInterval(0);
    target.setAttrIntervalTime("00:00");
    target.setAttrUnitsDesc("");
    target.setAttrFreqDesc("");
    target.setAttrWeightDesc("");
    target.setAttrNormalDesc("");
    target.setAttrIntervalDesc("");
}

// Copies everything about a column that Fields()->Add does not take: name, type, length and
// decimals are already set by then. The column must have a limits object, as it is dereferenced at
// once.
void DescribeVariable(jxaccess::Field& v, jxrep::jxDataField& d, int16_t column) {
    jxrep::jxChartLimits& l = *d.Limits();
    v.setUSLflag(LimitTypeLetter(l.USLType()));
    v.setUCLflag(LimitTypeLetter(l.UCLType()));
    v.setUWLflag(LimitTypeLetter(l.UWLType()));
    v.setTGTflag(LimitTypeLetter(l.TGTType()));
    v.setLWLflag(LimitTypeLetter(l.LWLType()));
    v.setLCLflag(LimitTypeLetter(l.LCLType()));
    v.setLSLflag(LimitTypeLetter(l.LSLType()));
    v.setUSL(l.USL());
    v.setUCL(l.UCL());
    v.setUWL(l.UWL());
    v.setTGT(l.TGT());
    v.setLWL(l.LWL());
    v.setLCL(l.LCL());
    v.setLSL(l.LSL());
    v.setMaximum(d.MaximumValue());
    v.setMinimum(d.MinimumValue());
    v.setAvgCount(d.AvgCount());
    v.setCategory(d.Category());
    v.setCompData(d.CompData());
    v.setHelpFile(d.HelpFile());
    v.setInputFile(d.InputFile());
    v.setKeyID(d.KeyID());
    v.setLimitMethod(d.LimitMethod());
    v.setLookup(d.Lookup());
    v.setOutputFile(d.OutputFile());
    v.setPopup(d.Popup());
    v.setRange(d.Range());
    v.setRelation(d.Relation());
    v.setReportType(d.ReportType());
    v.setRequired(d.Required());
    v.setSample(d.Sample());
    v.setTargetMethod(d.TargetMethod());
    v.setUnits(d.Units());
    v.setUpperCase(d.UpperCase());
    v.setXRef(d.XRef());
    v.setCalculation(d.Calculation());
    // This is the column's position in the view, not a count of variables, so the first variable
    // gets 3.
    v.setVariableNo(column);
    // The keys of the active rules are joined in list order with no separator: keys "A" and "B"
    // would give "AB".
    std::string rules;
    for (const jxrep::jxRulePtr& rule : *d.ActiveRules()) rules += rule->Key();
    v.setRules(rules);
}

void AddVariables(jxaccess::JXaccess& target, jxrep::JxRepository& source) {
    const jxrep::jxDataFieldsPtr& columns = source.Fields();
    // Clearing first keeps fields from an earlier description out of the list, so its order
    // follows the view's columns.
    target.Fields()->Clear();
    // Only the names of columns 1 and 2 are used; their own type and length are ignored. The view
    // must have both, since Count is not consulted here.
    for (int32_t c = 1; c <= 2; ++c)
        target.Fields()->Add(columns->Item(vb::Variant(c))->FieldName(), "T", 8, 0);
    // A view with 5 columns gives variables 3, 4 and 5; one with just 2 gives none.
    for (int32_t c = 3; c <= columns->Count(); ++c) {
        const jxrep::jxDataFieldPtr d = columns->Item(vb::Variant(c));
        const jxaccess::FieldPtr v =
            target.Fields()->Add(d->FieldName(), FieldTypeLetter(d->FieldType()), d->Length(), d->Decimals());
        DescribeVariable(*v, *d, static_cast<int16_t>(c));
    }
}

}  // namespace

void DescribeApplicationFromView(jxaccess::JXaccess& target, jxrep::JxRepository& view,
                                 const jxaccess::JXaccess& source, int16_t history) {
    SetTemplateSettings(target, view, source, history);
    AddVariables(target, view);
}

}  // namespace jxselect
