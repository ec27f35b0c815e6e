/*
 * Builds a short stand-alone copy of one variable's recent records. BuildTempRepository copies the
 * field, the axis field and the rules, has FixLimits settle the limits, copies the last records as
 * rows from 1, then spans both ranges over those rows and computes the statistics. It reads the
 * source's range end and limit results as they stand, so CompleteWorkingRange and the source's own
 * statistics have to come first.
 */
#include "viewer/screens/TempRepository.h"

#include <algorithm>
#include <array>

#include "repository/JxRepository.h"

namespace viewer {
namespace {

using jxrep::jxChartLimits;
using jxrep::JxLimitType;

// One of the seven limits, as members of jxChartLimits.
struct LimitMembers {
    double (jxChartLimits::*value)() const;
    void (jxChartLimits::*setValue)(double);
    JxLimitType (jxChartLimits::*type)() const;
    void (jxChartLimits::*setType)(JxLimitType);
    bool toleranceBound;  // USL or LSL: the bounds the product must meet
    bool target;
};

// Token pasting gives the accessor names: USL yields USL, setUSL, USLType and setUSLType, so a
// limit must follow that naming to join the table.
#define JX_LIMIT_MEMBERS(Name, bound, tgt)                                           \
    LimitMembers {                                                                   \
        &jxChartLimits::Name, &jxChartLimits::set##Name, &jxChartLimits::Name##Type, \
            &jxChartLimits::set##Name##Type, bound, tgt                              \
    }
const std::array<LimitMembers, 7> kLimits{
    JX_LIMIT_MEMBERS(USL, true, false),  JX_LIMIT_MEMBERS(UCL, false, false),
    JX_LIMIT_MEMBERS(UWL, false, false), JX_LIMIT_MEMBERS(TGT, false, true),
    JX_LIMIT_MEMBERS(LWL, false, false), JX_LIMIT_MEMBERS(LCL, false, false),
    JX_LIMIT_MEMBERS(LSL, true, false)};
#undef JX_LIMIT_MEMBERS

jxrep::jxDataFieldPtr AddFieldLike(jxrep::JxRepository& target, const jxrep::jxDataField& model) {
    jxrep::jxDataFieldPtr field =
        target.Fields()->Add(model.FieldName(), model.FieldType(), model.Length(), model.Decimals(), "");
    field->setFormatString(model.FormatString());
    return field;
}

void CopyRules(jxrep::JxRepository& source, jxrep::JxRepository& target) {
    for (const jxrep::jxRulePtr& rule : *source.Rules()) {
        const jxrep::jxRulePtr copy = target.Rules()->Add(rule->Key());
        copy->setColor(rule->Color());
        copy->setCondition(rule->Condition());
        copy->setDesc1(rule->Desc1());
        copy->setDesc2(rule->Desc2());
        copy->setDesc3(rule->Desc3());
        copy->setKey(rule->Key());
        copy->setMax(rule->Max());
        copy->setMin(rule->Min());
        copy->setName(rule->Name());
        copy->setWeight(rule->Weight());
        copy->setZone(rule->Zone());
    }
}

void FixLimits(jxrep::jxDataField& from, jxChartLimits& to, RecentLimitPolicy policy) {
    jxChartLimits& own = *from.Limits();
    jxrep::jxSelection& working = *from.Selections()->Item(vb::Variant(2));
    const bool subgroups = from.CalculationType() == jxrep::jxCalcTypeXBar;
    jxChartLimits& calculated = policy == RecentLimitPolicy::Summary && subgroups
                                    ? *working.ControlChartLimits()
                                    : *working.CalculatedLimits();
    for (const LimitMembers& limit : kLimits) {
        // The source's type goes in first: for a blank limit it is all that is copied, for the
        // others it is overwritten once the value is in.
        const JxLimitType type = (own.*limit.type)();
        (to.*limit.setType)(type);
        if (type == jxrep::JXLT_BLANK) continue;
        // A fixed limit keeps its own value, any other takes the calculated one. Under Prioritize
        // a fixed target also needs TargetMethod to be jxTargetBasedOnFixed, else it takes the
        // calculated target.
        bool keepsOwn = type == jxrep::JXLT_FIXED;
        if (limit.target && policy == RecentLimitPolicy::Prioritize)
            keepsOwn = keepsOwn && from.TargetMethod() == jxrep::jxTargetBasedOnFixed;
        (to.*limit.setValue)(((keepsOwn ? own : calculated).*limit.value)());
        // Under Summary with subgroups, a calculated USL gets its value copied and its type
        // blanked, while a USL that was already fixed stays a fixed line.
        const bool blankedSpec =
            !keepsOwn && policy == RecentLimitPolicy::Summary && subgroups && limit.toleranceBound;
        (to.*limit.setType)(blankedSpec ? jxrep::JXLT_BLANK : jxrep::JXLT_FIXED);
    }
}

}  // namespace

void CompleteWorkingRange(jxrep::JxRepository& repository) {
    const jxrep::jxTibSelectionPtr range = repository.TibSelections()->Item(vb::Variant(2));
    if (range->StartIndex() == 0) range->setStartIndex(1);
    if (range->EndIndex() == 0) range->setEndIndex(repository.RecordCount());
}

std::shared_ptr<jxrep::JxRepository> BuildTempRepository(jxrep::JxRepository& source, int32_t field,
                                                         RecentLimitPolicy policy) {
    auto temp = std::make_shared<jxrep::JxRepository>();
    temp->setDateFormat(source.DateFormat());
    temp->setTimeFormat(source.TimeFormat());
    jxrep::jxDataField& variable = *source.FieldAt(field);
    const jxrep::jxDataFieldPtr copy = AddFieldLike(*temp, variable);
    const int32_t axis = source.AxisField();
    if (axis != 0) {
        AddFieldLike(*temp, *source.FieldAt(axis));
        // The axis is the second field added, hence number 2; with an axis of 0, column 2 is
        // neither created nor filled.
        temp->setAxisField(2);
    }
    CopyRules(source, *temp);
    for (const jxrep::jxRulePtr& rule : *variable.ActiveRules()) copy->SetActiveRule(rule);
    copy->setMaximumValue(variable.MaximumValue());
    copy->setMinimumValue(variable.MinimumValue());
    FixLimits(variable, *copy->Limits(), policy);

    const int32_t last = source.TibSelections()->Item(vb::Variant(2))->EndIndex();
    jxrep::DataValueType cell;
    // With last at 100 this copies records 80 to 100 into rows 1 to 21; with last at 5, records 1
    // to 5. An end of 0 copies nothing.
    for (int32_t record = std::max(1, last - (kRecentRecords - 1)), row = 1; record <= last;
         ++record, ++row) {
        source.GetValue(record, field, cell);
        temp->SetValue(row, 1, cell);
        if (axis == 0) continue;
        source.GetValue(record, axis, cell);
        temp->SetValue(row, 2, cell);
    }
    // The row count is final only after the copy loop, so the ranges are set here and the
    // statistics computed after them.
    for (int32_t range : {1, 2}) {
        const jxrep::jxTibSelectionPtr span = temp->TibSelections()->Item(vb::Variant(range));
        span->setStartIndex(1);
        span->setEndIndex(temp->RecordCount());
    }
    temp->CalcStatistics(1, 1);
    temp->CalcStatistics(1, 2);
    return temp;
}

}  // namespace viewer
