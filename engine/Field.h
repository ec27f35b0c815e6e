#pragma once
// One variable of an application's template. Data only: no member checks a range, trims or changes
// case; the template reader and writer do that.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/DefinitionsStamp.h"
#include "engine/GlobalRuleLetters.h"
#include "engine/ScriptMembers.h"
#include "platform/com/MemberTable.h"
#include "platform/vb/Variant.h"

namespace jxaccess {

enum LimitMethods : int32_t {
    LimitsBasedOnPopulation = 0,
    LimitsBasedOnMrEstimate = 1,
    LimitsBasedOnLowVariation = 2,
    LimitsBasedOnHighVariation = 3,
    LimitsBasedOnLowAverage = 4,
    LimitsBasedOnHighAverage = 5,
};

enum TargetMethods : int32_t {
    TargetBasedOnFixed = 0,
    TargetBasedOnCalc = 1,
};

inline constexpr const char* kDefaultRelation = "000,000,000,000,000,000,000,000,000,000,000,000";

// The members in slot order: type, name, default, options, template key, template form.
#define JX_FIELD_MEMBERS(X)                                                   \
    X(std::string, Name, "", , "NAME", Text)                                  \
    X(std::string, FieldType, "T", , "TYPE", UpperText)                       \
    X(int16_t, Length, 0, , "LENGTH", Number)                                 \
    X(int16_t, Decimals, 0, , "DECIMALS", Number)                             \
    X(std::string, XRef, "", , "XREF", Text)                                  \
    X(std::string, UpperCase, "N", , "UCASE", UpperText)                      \
    X(int16_t, Sample, 0, , "SAMPLE", Number)                                 \
    X(std::string, ReportType, "V", , "REPORTTYPE", UpperText)                \
    X(std::string, Required, "N", , "REQUIRED", UpperText)                    \
    X(std::string, InputFile, "", , "INPUT", Path)                            \
    X(std::string, OutputFile, "", , "OUTPUT", Path)                          \
    X(int32_t, LimitMethod, LimitsBasedOnPopulation, , "LIMITMETHOD", Number) \
    X(int32_t, TargetMethod, TargetBasedOnFixed, , "TARGETMETHOD", Number)    \
    X(com::NumberOrZero, Maximum, 0, , "MAX", Bounded)                        \
    X(std::string, USLflag, "C", , "USL", LimitFlag)                          \
    X(com::NumberOrZero, USL, 0, , "USL", LimitValue)                         \
    X(std::string, UCLflag, "C", , "UCL", LimitFlag)                          \
    X(com::NumberOrZero, UCL, 0, , "UCL", LimitValue)                         \
    X(std::string, UWLflag, "C", , "UWL", LimitFlag)                          \
    X(com::NumberOrZero, UWL, 0, , "UWL", LimitValue)                         \
    X(std::string, TGTflag, "C", , "TGT", LimitFlag)                          \
    X(com::NumberOrZero, TGT, 0, , "TGT", LimitValue)                         \
    X(std::string, LWLflag, "C", , "LWL", LimitFlag)                          \
    X(com::NumberOrZero, LWL, 0, , "LWL", LimitValue)                         \
    X(std::string, LCLflag, "C", , "LCL", LimitFlag)                          \
    X(com::NumberOrZero, LCL, 0, , "LCL", LimitValue)                         \
    X(std::string, LSLflag, "C", , "LSL", LimitFlag)                          \
    X(com::NumberOrZero, LSL, 0, , "LSL", LimitValue)                         \
    X(com::NumberOrZero, Minimum, 0, , "MIN", Bounded)                        \
    X(int16_t, AvgCount, 0, , "#AVG", Number)                                 \
    X(std::string, Popup, "", , "POPUP", Path)                                \
    X(int16_t, Lookup, 0, , "LOOKUP", Number)                                 \
    X(int16_t, CompData, 0, , "COMPDATA", Number)                             \
    X(int16_t, KeyID, 0, , "KEYID", Number)                                   \
    X(std::string, Rules, DefaultRuleLetters(), , "RULES", UpperText)         \
    X(int16_t, Range, 0, , "RANGE", Number)                                   \
    X(std::string, Relation, kDefaultRelation, , "RELATION", Text)            \
    X(std::string, Calculation, "", , "CALC", UpperText)                      \
    X(std::string, Units, "", , "UNITS", Text)                                \
    X(std::string, Category, "", , "CATEGORY", Text)                          \
    X(std::string, HelpFile, "", , "HELPFILE", Path)                          \
    X(int16_t, Pos, 0, , "", None)                                            \
    X(int16_t, VariableNo, 0, , "", None)

class Field : public com::Dispatchable<Field> {
public:
    // Members by script name, for scripts and CreateObject callers.
    static const com::MemberTable<Field>& Members();

    using Self = Field;
    JX_DEFINITION_PROPERTIES(JX_FIELD_MEMBERS)

    // Every member by its script name, in slot order.
    static const PropertyTable<Field>& Properties();
    // Script access by name (any case); the let converts as the member's type says and leaves the
    // member unchanged when the conversion fails. An unknown name raises 438.
    vb::Variant Get(std::string_view name) const;
    void Let(std::string_view name, const vb::Variant& value);

    // N, A, R and C: a number text followed by the value as a double.
    bool IsNumeric() const;

private:
    // The setters' hook: whatever they set may change what the formulas read.
    void DefinitionChanged() { DefinitionsChanged(); }

    JX_PROPERTY_FIELDS(JX_FIELD_MEMBERS)
    DefinitionsMark mark_;
};

using FieldPtr = std::shared_ptr<Field>;

// The numeric type letters N, A, R and C; inline, since every field written or read asks.
inline bool IsNumericType(std::string_view typeLetter) {
    if (typeLetter.size() != 1) return false;
    switch (typeLetter[0]) {
        case 'N':
        case 'A':
        case 'R':
        case 'C': return true;
        default: return false;
    }
}
// The text type letters T, P and L.
inline bool IsTextType(std::string_view typeLetter) {
    if (typeLetter.size() != 1) return false;
    switch (typeLetter[0]) {
        case 'T':
        case 'P':
        case 'L': return true;
        default: return false;
    }
}

}  // namespace jxaccess
