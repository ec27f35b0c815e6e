#pragma once
// The columns of the repository: one data field per grid column, with its fixed limits, methods,
// selections and active rules, and the settings of the template variable it comes from.
#include <memory>
#include <string>

#include "platform/com/MemberTable.h"
#include "platform/vb/Collection.h"
#include "repository/Enums.h"
#include "repository/ScriptMembers.h"
#include "repository/TypedCollection.h"
#include "repository/jxChartLimits.h"
#include "repository/jxRules.h"
#include "repository/jxSelections.h"

namespace jxrep {

// clang-format off
#define JX_DATA_FIELD_PROPERTIES(X) \
    X(std::string, Key, "", ) \
    X(int32_t, Index, 0, ) \
    X(std::string, FieldName, "", ) \
    X(jxFieldTypes, FieldType, jxDateTime, ) \
    X(double, MaximumValue, 0, ) \
    X(double, MinimumValue, 0, ) \
    X(std::string, NumberFormat, "", ) \
    X(std::string, FormatString, "", ) \
    X(std::string, Calculation, "", ) \
    X(int16_t, VariableNo, 0, ) \
    X(bool, Visible, true, ) \
    X(std::string, HelpFile, "", ) \
    X(std::string, InputFile, "", ) \
    X(std::string, OutputFile, "", ) \
    X(std::string, Relation, "", ) \
    X(std::string, ReportType, "", ) \
    X(std::string, Required, "", ) \
    X(int16_t, AvgCount, 0, ) \
    X(std::string, Popup, "", ) \
    X(int16_t, Sample, 0, ) \
    X(std::string, Units, "", ) \
    X(std::string, UpperCase, "", ) \
    X(int16_t, CompData, 0, ) \
    X(std::string, XRef, "", ) \
    X(jxLimitMethodConstants, LimitMethod, jxLimitsBasedOnPopulation, ) \
    X(int16_t, Lookup, 0, ) \
    X(int16_t, KeyID, 0, ) \
    X(int16_t, Range, 0, ) \
    X(int16_t, Pos, 0, ) \
    X(std::string, Category, "", ) \
    X(jxTargetMethodConstants, TargetMethod, jxTargetBasedOnFixed, )
// Writing either recomputes NumberFormat, MaximumValue and MinimumValue.
#define JX_DATA_FIELD_SHAPE_PROPERTIES(X) \
    X(int16_t, Length, 0, ) \
    X(int16_t, Decimals, 0, )
#define JX_DATA_FIELD_READONLY_PROPERTIES(X) \
    X(jxCalculationType, CalculationType, jxCalcTypePop, .ReadOnly())
// clang-format on

class jxDataField : public com::Dispatchable<jxDataField> {
public:
    using Self = jxDataField;
    static const com::MemberTable<jxDataField>& Members();
    JX_PROPERTIES(JX_DATA_FIELD_PROPERTIES)
    JX_PROPERTIES_WITH_OWN_SETTERS(JX_DATA_FIELD_SHAPE_PROPERTIES)
    JX_READ_ONLY_PROPERTIES(JX_DATA_FIELD_READONLY_PROPERTIES)

    // Created with their defaults at the first read that finds none; a set shares the given object.
    const jxChartLimitsPtr& Limits();
    void setLimits(jxChartLimitsPtr value) { limits_ = std::move(value); }
    const jxRulesPtr& ActiveRules();
    void setActiveRules(jxRulesPtr value) { activeRules_ = std::move(value); }
    const jxSelectionsPtr& Selections();
    void setSelections(jxSelectionsPtr value) { selections_ = std::move(value); }

    // The member variables ("V" and a column number) of a "@POP[...]" or "@XBAR[...]" formula.
    // Made once, empty, with the field; replaced by none it stays none.
    const std::shared_ptr<vb::Collection>& PopVars() const { return popVars_; }
    // Scripts may set PopVars to Nothing: readers take that as no members.
    const vb::Collection& PopVarsOrEmpty() const {
        static const vb::Collection none;
        return popVars_ ? *popVars_ : none;
    }
    void setPopVars(std::shared_ptr<vb::Collection> value) { popVars_ = std::move(value); }

    // Adds a copy of the rule (all but its colour) to ActiveRules; none changes nothing.
    void SetActiveRule(const jxRulePtr& Rule);

    // Library-internal: set by the statistics calculation.
    void SetCalculationType(jxCalculationType type) { CalculationType_ = type; }

    static const com::PropertyTable<jxDataField>& Properties();

private:
    void UpdateDerivedValues();

    jxChartLimitsPtr limits_;
    jxRulesPtr activeRules_;
    jxSelectionsPtr selections_;
    std::shared_ptr<vb::Collection> popVars_ = std::make_shared<vb::Collection>();
    JX_PROPERTY_FIELDS(JX_DATA_FIELD_PROPERTIES)
    JX_PROPERTY_FIELDS(JX_DATA_FIELD_SHAPE_PROPERTIES)
    JX_PROPERTY_FIELDS(JX_DATA_FIELD_READONLY_PROPERTIES)
};
using jxDataFieldPtr = std::shared_ptr<jxDataField>;

class jxDataFields : public com::Dispatchable<jxDataFields> {
public:
    static const com::MemberTable<jxDataFields>& Members();

    // Appends a field (under sKey when it is not empty) and returns it; a key already held
    // raises 457 and adds nothing.
    jxDataFieldPtr Add(const std::string& FieldName, jxFieldTypes FieldType, int16_t Length,
                       int16_t Decimals = 0, const std::string& sKey = {});
    jxDataFieldPtr Item(const vb::Variant& vntIndexKey) const { return fields_.Item(vntIndexKey); }
    // The field without taking a reference to it; same errors as Item.
    jxDataField& ItemRef(const vb::Variant& vntIndexKey) const { return fields_.ItemRef(vntIndexKey); }
    int32_t Count() const { return fields_.Count(); }
    template <class F>
    void ForEachRef(F&& visit) const {
        fields_.ForEachRef(std::forward<F>(visit));
    }
    // The other fields keep their Index; the grid is not touched.
    void Remove(const vb::Variant& vntIndexKey) { fields_.Remove(vntIndexKey); }
    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }

    // Library-internal: the repository's Clear empties its field list this way.
    void Clear() { fields_.Clear(); }

private:
    TypedCollection<jxDataField> fields_;
};
using jxDataFieldsPtr = std::shared_ptr<jxDataFields>;

// The short-date pattern that date fields carry in NumberFormat. Nothing reads it; the platform
// has no locale query, so it is the system's own date order.
inline constexpr const char* ShortDatePattern = "yyyy-MM-dd";

}  // namespace jxrep
