/*
 * Implements the data field and the list that holds the fields. A field makes its limits, rules
 * and selections when they are first read, and recomputes its number pattern and value range when
 * Length or Decimals is written. The list's Add builds a field through those same setters, so the
 * order of its writes matters, and then files it and numbers it.
 */
#include "repository/jxDataFields.h"

#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "repository/CreatedOnRead.h"
#include "repository/Trace.h"
#include "repository/basConstants.h"

namespace jxrep {

const jxChartLimitsPtr& jxDataField::Limits() {
    return CreatedOnRead(limits_);
}
const jxRulesPtr& jxDataField::ActiveRules() {
    return CreatedOnRead(activeRules_);
}
const jxSelectionsPtr& jxDataField::Selections() {
    return CreatedOnRead(selections_);
}

void jxDataField::setLength(int16_t value) {
    Length_ = value;
    UpdateDerivedValues();
}

void jxDataField::setDecimals(int16_t value) {
    Decimals_ = value;
    UpdateDerivedValues();
}

// Derives the pattern from type, Length and Decimals, then the range from the pattern. A numeric
// field of 6, 2 gets "###.##", a maximum of 999.99 and a minimum of -99.99. Other types except
// dates keep the pattern they hold.
void jxDataField::UpdateDerivedValues() {
    if (FieldType_ == jxDateTime) {
        NumberFormat_ = ShortDatePattern;
    } else if (IsNumericFieldType(FieldType_)) {
        std::string format = vb::StringOf(Length_, "#");  // a negative length raises 5 here
        // Decimals outside 1..Length-1 leave a pattern without a point, so the field counts as
        // whole-numbered.
        if (Decimals_ > 0 && Decimals_ < Length_) format[Length_ - Decimals_ - 1] = '.';
        NumberFormat_ = format;
    }
    // A date has no numeric range, and an empty pattern (Length 0) has no digits to turn into
    // nines; both leave the maximum and minimum as they were.
    if (NumberFormat_.empty() || FieldType_ == jxDateTime) return;
    MaximumValue_ = vb::Val(vb::Replace(NumberFormat_, "#", "9"));
    // The minus sign takes up one character of the column, so the first place is dropped; a
    // one-character column has no room for a negative number and gets 0.
    MinimumValue_ =
        NumberFormat_.size() < 2 ? 0 : vb::Val("-" + vb::Replace(NumberFormat_.substr(1), "#", "9"));
}

// Copies value by value, so later changes to the given rule don't reach the field's own.
void jxDataField::SetActiveRule(const jxRulePtr& Rule) {
    if (!Rule) return;
    // The key is taken first: if the field already has a rule under it, this raises before
    // anything is copied.
    jxRulePtr copy = ActiveRules()->Add(Rule->Key());
    copy->setCondition(Rule->Condition());
    copy->setDesc1(Rule->Desc1());
    copy->setDesc2(Rule->Desc2());
    copy->setDesc3(Rule->Desc3());
    copy->setMax(Rule->Max());
    copy->setMin(Rule->Min());
    copy->setName(Rule->Name());
    copy->setWeight(Rule->Weight());
    copy->setZone(Rule->Zone());
}

const com::PropertyTable<jxDataField>& jxDataField::Properties() {
    using Self = jxDataField;
    static const com::PropertyTable<Self> table{JX_DATA_FIELD_PROPERTIES(JX_PROPERTY_ENTRY)
                                                    JX_DATA_FIELD_SHAPE_PROPERTIES(JX_PROPERTY_ENTRY)
                                                        JX_DATA_FIELD_READONLY_PROPERTIES(JX_PROPERTY_ENTRY)};
    return table;
}

jxDataFieldPtr jxDataFields::Add(const std::string& FieldName, jxFieldTypes FieldType, int16_t Length,
                                 int16_t Decimals, const std::string& sKey) {
    auto field = std::make_shared<jxDataField>();
    SendTrace("jxDataFields", "Add", "FieldName:" + FieldName);
    SendTrace("jxDataFields", "Add", "FieldType:" + std::to_string(static_cast<int32_t>(FieldType)));
    SendTrace("jxDataFields", "Add", "Length:" + std::to_string(Length));
    SendTrace("jxDataFields", "Add", "Decimals:" + std::to_string(Decimals));
    // The type is written last, so Length and Decimals are first taken as those of a date field.
    field->setFieldName(FieldName);
    field->setLength(Length);
    field->setDecimals(Decimals);
    field->setFieldType(FieldType);
    if (IsNumericFieldType(FieldType)) {
        field->setFormatString(basConstants::GetFormatString(Length, Decimals));
        field->setReportType("V");
    }
    SendTrace("jxDataFields", "Add", "FormatString:" + field->FormatString());
    // The key only files the field in the list; the field's own Key property is not set here. A
    // duplicate key raises here, and the new field is dropped.
    fields_.Add(field, sKey);
    // The count after adding is the field's 1-based position, so the first field gets Index 1.
    field->setIndex(fields_.Count());
    return field;
}

}  // namespace jxrep
