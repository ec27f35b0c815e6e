/*
 * Copies a repository field into a new Field, translating type and limit codes into letters and
 * passing numbers through display formats. Length and decimals are set early because the formats
 * for Max, Min and limits are built from them. Limits are then handled in one loop over
 * LimitMembers, with the kind deciding where the value comes from.
 */
#include "controls/varinfo/SyncFields.h"

#include "controls/varinfo/LimitMembers.h"
#include "controls/varinfo/ValidationFunctions.h"
#include "controls/varinfo/VarInfoTrace.h"
#include "platform/vb/Conversions.h"

namespace jxvarinfo {
namespace {

// Rounds by way of text: the value is formatted and read back, so the Field holds the number as
// displayed. With two decimals 1.234 becomes 1.23; text that is no number becomes 0.
double Formatted(double value, const std::string& picture) {
    return vb::NumberOrZero(vb::Variant(FormatWith(value, picture)));
}

}  // namespace

// Date-time and text fields share "T", so the letter does not lead back to one repository type.
std::string TypeLetterOf(int32_t fieldType) {
    switch (fieldType) {
        case jxrep::jxDateTime:
        case jxrep::jxText: return "T";
        case jxrep::jxPopup: return "P";
        case jxrep::jxLookup: return "L";
        case jxrep::jxNumeric: return "N";
        case jxrep::jxAverage: return "A";
        case jxrep::jxRange: return "R";
        case jxrep::jxCalculated: return "C";
        default: return "";
    }
}

std::string LimitKindOf(int32_t limitType) {
    if (limitType == jxrep::JXLT_BLANK) return "B";
    if (limitType == jxrep::JXLT_CALCULATED) return "C";
    // Any other limit type, an unknown one included, counts as fixed.
    return "F";
}

jxaccess::FieldPtr SyncFields(jxrep::jxDataField& field) {
    Trace("SyncFields", "Start");
    auto f = std::make_shared<jxaccess::Field>();
    f->setFieldType(TypeLetterOf(field.FieldType()));
    f->setAvgCount(field.AvgCount());
    f->setCalculation(field.Calculation());
    f->setCategory(field.Category());
    f->setCompData(field.CompData());
    f->setDecimals(field.Decimals());
    f->setName(field.FieldName());
    f->setLength(field.Length());
    // Uses the Field's own length and decimals, so setLength and setDecimals must have run before
    // this.
    const std::string valueFormat = ValueFormat(f->Length(), f->Decimals());
    f->setMaximum(Formatted(field.MaximumValue(), valueFormat));
    f->setMinimum(Formatted(field.MinimumValue(), valueFormat));

    const std::string limitFormat = LimitFormat(f->Length(), f->Decimals());
    const jxrep::jxChartLimits& fixed = *field.Limits();
    for (const LimitMember& limit : LimitMembers()) {
        ((*f).*limit.setFlag)(LimitKindOf((fixed.*limit.chartType)()));
        // The kind picks the source: "F" takes the field's own limits, "C" those of selection 2,
        // and for "B" no value is set, so the new Field keeps its initial one.
        const std::string kind = ((*f).*limit.flag)();
        // Selection 2 is read only for a calculated limit: a field without one fails only then.
        if (kind == "F") ((*f).*limit.setValue)(Formatted((fixed.*limit.chartValue)(), limitFormat));
        if (kind == "C") {
            const jxrep::jxChartLimits& calculated =
                *field.Selections()->Item(vb::Variant(int32_t{2}))->CalculatedLimits();
            ((*f).*limit.setValue)(Formatted((calculated.*limit.chartValue)(), limitFormat));
        }
    }

    f->setHelpFile(field.HelpFile());
    f->setInputFile(field.InputFile());
    f->setKeyID(field.KeyID());
    f->setLimitMethod(field.LimitMethod());
    f->setLookup(field.Lookup());
    f->setOutputFile(field.OutputFile());
    f->setPopup(field.Popup());
    f->setPos(field.Pos());
    f->setRange(field.Range());
    f->setRelation(field.Relation());
    f->setReportType(field.ReportType());
    f->setRequired(field.Required());
    f->setSample(field.Sample());
    f->setTargetMethod(field.TargetMethod());
    f->setUnits(field.Units());
    f->setUpperCase(field.UpperCase());
    f->setVariableNo(field.VariableNo());
    f->setXRef(field.XRef());
    // The keys are joined in the order of the active rules without a separator: keys "1" and "4"
    // give "14".
    std::string rules;
    for (const auto& rule : *field.ActiveRules()) rules += rule->Key();
    f->setRules(rules);
    return f;
}

}  // namespace jxvarinfo
