#pragma once
// One variable of an application's template. Data only: no member checks a range, trims or changes
// case; the template reader and writer do that.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/GlobalRuleLetters.h"
#include "engine/MemberKinds.h"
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

// The members in slot order: kind, name, template key, template form, default.
#define JX_FIELD_MEMBERS(X)                                                  \
    X(TextKind, Name, "NAME", Text, "")                                      \
    X(TextKind, FieldType, "TYPE", UpperText, "T")                           \
    X(IntegerKind, Length, "LENGTH", Number, 0)                              \
    X(IntegerKind, Decimals, "DECIMALS", Number, 0)                          \
    X(TextKind, XRef, "XREF", Text, "")                                      \
    X(TextKind, UpperCase, "UCASE", UpperText, "N")                          \
    X(IntegerKind, Sample, "SAMPLE", Number, 0)                              \
    X(TextKind, ReportType, "REPORTTYPE", UpperText, "V")                    \
    X(TextKind, Required, "REQUIRED", UpperText, "N")                        \
    X(TextKind, InputFile, "INPUT", Path, "")                                \
    X(TextKind, OutputFile, "OUTPUT", Path, "")                              \
    X(LongKind, LimitMethod, "LIMITMETHOD", Number, LimitsBasedOnPopulation) \
    X(LongKind, TargetMethod, "TARGETMETHOD", Number, TargetBasedOnFixed)    \
    X(NumberOrZeroKind, Maximum, "MAX", Bounded, 0)                          \
    X(TextKind, USLflag, "USL", LimitFlag, "C")                              \
    X(NumberOrZeroKind, USL, "USL", LimitValue, 0)                           \
    X(TextKind, UCLflag, "UCL", LimitFlag, "C")                              \
    X(NumberOrZeroKind, UCL, "UCL", LimitValue, 0)                           \
    X(TextKind, UWLflag, "UWL", LimitFlag, "C")                              \
    X(NumberOrZeroKind, UWL, "UWL", LimitValue, 0)                           \
    X(TextKind, TGTflag, "TGT", LimitFlag, "C")                              \
    X(NumberOrZeroKind, TGT, "TGT", LimitValue, 0)                           \
    X(TextKind, LWLflag, "LWL", LimitFlag, "C")                              \
    X(NumberOrZeroKind, LWL, "LWL", LimitValue, 0)                           \
    X(TextKind, LCLflag, "LCL", LimitFlag, "C")                              \
    X(NumberOrZeroKind, LCL, "LCL", LimitValue, 0)                           \
    X(TextKind, LSLflag, "LSL", LimitFlag, "C")                              \
    X(NumberOrZeroKind, LSL, "LSL", LimitValue, 0)                           \
    X(NumberOrZeroKind, Minimum, "MIN", Bounded, 0)                          \
    X(IntegerKind, AvgCount, "#AVG", Number, 0)                              \
    X(TextKind, Popup, "POPUP", Path, "")                                    \
    X(IntegerKind, Lookup, "LOOKUP", Number, 0)                              \
    X(IntegerKind, CompData, "COMPDATA", Number, 0)                          \
    X(IntegerKind, KeyID, "KEYID", Number, 0)                                \
    X(TextKind, Rules, "RULES", UpperText, DefaultRuleLetters())             \
    X(IntegerKind, Range, "RANGE", Number, 0)                                \
    X(TextKind, Relation, "RELATION", Text, kDefaultRelation)                \
    X(TextKind, Calculation, "CALC", UpperText, "")                          \
    X(TextKind, Units, "UNITS", Text, "")                                    \
    X(TextKind, Category, "CATEGORY", Text, "")                              \
    X(TextKind, HelpFile, "HELPFILE", Path, "")                              \
    X(IntegerKind, Pos, "", None, 0)                                         \
    X(IntegerKind, VariableNo, "", None, 0)

class Field : public com::Dispatchable<Field> {
public:
    // Members by script name, for scripts and CreateObject callers.
    static const com::MemberTable<Field>& Members();

#define JX_FIELD_ACCESSORS(kind, name, key, form, init) \
    const kind::type& name() const {                    \
        return name##_;                                 \
    }                                                   \
    void set##name(kind::type value) {                  \
        name##_ = std::move(value);                     \
    }
    JX_FIELD_MEMBERS(JX_FIELD_ACCESSORS)
#undef JX_FIELD_ACCESSORS

    // Every member by its script name, in slot order.
    static std::span<const Property<Field>> Properties();
    // Script access by name (any case); the let converts as the member's type says and leaves the
    // member unchanged when the conversion fails. An unknown name raises 438.
    vb::Variant Get(std::string_view name) const;
    void Let(std::string_view name, const vb::Variant& value);

    // N, A, R and C: a number text followed by the value as a double.
    bool IsNumeric() const;

private:
#define JX_FIELD_STORAGE(kind, name, key, form, init) kind::type name##_ = init;
    JX_FIELD_MEMBERS(JX_FIELD_STORAGE)
#undef JX_FIELD_STORAGE
};

using FieldPtr = std::shared_ptr<Field>;

// The numeric type letters.
bool IsNumericType(std::string_view typeLetter);
// The text type letters T, P and L.
bool IsTextType(std::string_view typeLetter);

}  // namespace jxaccess
