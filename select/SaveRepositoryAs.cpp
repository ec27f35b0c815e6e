// Saving an executed view as an application of its own: one variable per repository column, one
// record per row, through a new data-file engine object in create mode.
#include <array>

#include "engine/JXaccess.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Format.h"
#include "select/EngineSteps.h"
#include "select/ProgressWindow.h"
#include "select/SelectTrace.h"
#include "select/ViewState.h"

namespace jxselect {
namespace {

constexpr const char* kSavingStep = "\r\nSaving Jexline Data - Record ";

// By jxFieldTypes code 0 to 7.
constexpr std::array<const char*, 8> kTypeLetters = {"T", "T", "P", "L", "N", "A", "R", "C"};

std::string TypeLetter(int32_t fieldType) {
    return fieldType >= 0 && fieldType < static_cast<int32_t>(kTypeLetters.size())
               ? kTypeLetters[static_cast<size_t>(fieldType)]
               : "";
}

std::string LimitFlag(int32_t limitType) {
    switch (limitType) {
        case jxrep::JXLT_BLANK: return "B";
        case jxrep::JXLT_CALCULATED: return "C";
        case jxrep::JXLT_FIXED: return "F";
        default: return "";
    }
}

void SetTemplateSettings(jxaccess::JXaccess& target, const jxrep::JxRepository& source,
                         const jxaccess::JXaccess& own) {
    target.setVersion(5);
    target.setTitle(source.Title());
    target.setLockVar(2);
    target.setHistory(-1);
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

void DescribeVariable(jxaccess::Field& v, jxrep::jxDataField& d, int16_t column) {
    jxrep::jxChartLimits& l = *d.Limits();
    v.setUSLflag(LimitFlag(l.USLType()));
    v.setUCLflag(LimitFlag(l.UCLType()));
    v.setUWLflag(LimitFlag(l.UWLType()));
    v.setTGTflag(LimitFlag(l.TGTType()));
    v.setLWLflag(LimitFlag(l.LWLType()));
    v.setLCLflag(LimitFlag(l.LCLType()));
    v.setLSLflag(LimitFlag(l.LSLType()));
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
    v.setVariableNo(column);
    std::string rules;
    for (const jxrep::jxRulePtr& rule : *d.ActiveRules()) rules += rule->Key();
    v.setRules(rules);
}

void AddVariables(jxaccess::JXaccess& target, jxrep::JxRepository& source) {
    const jxrep::jxDataFieldsPtr& columns = source.Fields();
    target.Fields()->Clear();
    for (int32_t c = 1; c <= 2; ++c)
        target.Fields()->Add(columns->Item(vb::Variant(c))->FieldName(), "T", 8, 0);
    for (int32_t c = 3; c <= columns->Count(); ++c) {
        const jxrep::jxDataFieldPtr d = columns->Item(vb::Variant(c));
        const jxaccess::FieldPtr v =
            target.Fields()->Add(d->FieldName(), TypeLetter(d->FieldType()), d->Length(), d->Decimals());
        DescribeVariable(*v, *d, static_cast<int16_t>(c));
    }
}

void WriteRecord(jxaccess::JXaccess& target, jxrep::JxRepository& source, int32_t row) {
    jxrep::DataValueType cell;
    source.GetValue(row, 1, cell);
    target.setValue(vb::Variant(int16_t{1}), vb::Format(cell.Value, "yyyy-mm-dd"));
    source.GetValue(row, 2, cell);
    target.setValue(vb::Variant(int16_t{2}), vb::Format(cell.Value, "hh:mm:ss"));
    const int32_t columns = source.Fields()->Count();
    for (int32_t c = 3; c <= columns; ++c) {
        source.GetValue(row, c, cell);
        const std::string& letter = target.Fields()->Item(c)->FieldType();
        const vb::Variant column{int16_t(c)};
        if (jxaccess::IsNumericType(letter)) {
            const bool numeric = cell.Value.IsEmpty() || (!cell.Value.IsNull() && vb::IsNumeric(cell.Value));
            target.setValue(column,
                            numeric ? vb::Variant(vb::NumberOrZero(cell.Value)) : vb::Variant::Null());
        } else if (jxaccess::IsTextType(letter)) {
            target.setValue(column, cell.Value);
        }
    }
}

}  // namespace

void SaveRepositoryAs(jxrep::JxRepository& dataSource, const std::string& filename) {
    TraceModule("SaveRepositoryAs", "Filename=" + filename);
    const int32_t n = dataSource.RecordCount();
    std::unique_ptr<ProgressWindow> progress = ShowProgressWindow();
    progress->setProductLabel(kProductLabel);
    progress->setMaximum(n);
    progress->setStatusText(filename + kSavingStep + "0");
    progress->setValue(0);
    ui::DoEvents();

    jxaccess::JXaccess target;
    SetTemplateSettings(target, dataSource, RequireAccess());
    AddVariables(target, dataSource);
    target.setOpenMode(jxaccess::FileCreate);
    target.OpenFile(vb::Variant(filename));
    for (int32_t r = 1; r <= dataSource.RecordCount(); ++r) {
        target.InitRecord();
        progress->setStatusText(filename + kSavingStep + std::to_string(r));
        progress->setValue(r);
        ui::DoEvents();
        WriteRecord(target, dataSource, r);
        target.PutRecord(vb::Variant(int32_t{0}));
    }
    progress.reset();
    target.CloseFile();
    TraceModule("SaveRepositoryAs", "Ended");
}

}  // namespace jxselect
