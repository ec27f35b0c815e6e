#include "engine/FormulaHost.h"

#include "engine/DefinitionsStamp.h"
#include "engine/Field.h"
#include "engine/Fields.h"
#include "engine/JXaccess.h"
#include "engine/Rule.h"
#include "engine/Rules.h"
#include "platform/vb/Conversions.h"

namespace jxaccess {

int FormulaHost::FieldCount() const {
    return file_.Fields()->Count();
}

formula::VariableFacts FormulaHost::Variable(int fieldNo) const {
    formula::VariableFacts v;
    const FieldLayout& layout = file_.Layout();
    if (fieldNo >= 0 && static_cast<size_t>(fieldNo) < layout.size()) {
        v.Type = layout[static_cast<size_t>(fieldNo)].Type;
        v.Mask = layout[static_cast<size_t>(fieldNo)].Mask;
        v.Calc = layout[static_cast<size_t>(fieldNo)].Calc;
    }
    FieldPtr f = file_.Fields()->Item(fieldNo);
    v.FieldType = f->FieldType();
    v.ReportType = f->ReportType();
    v.Rules = f->Rules();
    v.Calculation = f->Calculation();
    v.Popup = f->Popup();
    v.KeyID = f->KeyID();
    v.Lookup = f->Lookup();
    v.CompData = f->CompData();
    v.UpperCase = f->UpperCase() == "Y";
    v.USL = {f->USLflag(), f->USL()};
    v.UCL = {f->UCLflag(), f->UCL()};
    v.UWL = {f->UWLflag(), f->UWL()};
    v.TGT = {f->TGTflag(), f->TGT()};
    v.LWL = {f->LWLflag(), f->LWL()};
    v.LCL = {f->LCLflag(), f->LCL()};
    v.LSL = {f->LSLflag(), f->LSL()};
    return v;
}

int FormulaHost::RuleCount() const {
    return file_.Rules()->Count();
}

formula::RuleFacts FormulaHost::Rule(int ruleNo) const {
    auto r = file_.Rules()->Item(vb::Variant(static_cast<int32_t>(ruleNo)));
    return {r->Min(), r->Max(), r->Cond(), r->Zone()};
}

uint64_t FormulaHost::DefinitionsStamp() const {
    return jxaccess::DefinitionsStamp();
}

double FormulaHost::RecordDate() const {
    return vb::CDbl(file_.GetTypedValue(0));
}

std::string FormulaHost::GetFieldText(int fieldNo) const {
    return vb::CStr(file_.GetFieldText(fieldNo));
}

vb::Variant FormulaHost::GetTypedValue(int fieldNo) const {
    return file_.GetTypedValue(fieldNo);
}

void FormulaHost::PutFieldValue(int fieldNo, const vb::Variant& value) {
    file_.PutFieldValue(fieldNo, value);
}

void FormulaHost::GetRecord(int32_t recordNo) {
    file_.GetRecord(vb::Variant(recordNo));
}

bool FormulaHost::Deleted() const {
    return file_.Deleted();
}

}  // namespace jxaccess
