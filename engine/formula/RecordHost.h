#pragma once
// What the formula library needs of an open application: the definitions of its variables, the
// global rules, the record buffer and the record operations. The data-file engine implements it;
// the library never sees the engine's own classes.
#include <cstdint>
#include <string>

#include "platform/vb/Variant.h"

namespace formula {

struct LimitFacts {
    std::string flag;  // "F" fixed, "B" none, any other letter a limit without a value
    double value = 0;
    bool Fixed() const { return flag == "F"; }
};

// One variable as the formulas read it.
struct VariableFacts {
    // From the field layout of the open template.
    std::string Type;  // type letter
    std::string Mask;  // number mask of numeric types
    std::string Calc;  // formula of a calculated variable
    // From the variable's Field.
    std::string FieldType;
    std::string ReportType;
    std::string Rules;        // rule letters
    std::string Calculation;  // as the Field holds it
    std::string Popup;        // popup file set path without extension
    int KeyID = 0;
    int Lookup = 0;
    int CompData = 0;
    bool UpperCase = false;  // the text is kept in capitals ("Y")
    LimitFacts USL, UCL, UWL, TGT, LWL, LCL, LSL;
};

// One global rule as the rule test reads it.
struct RuleFacts {
    int Min = 0;
    int Max = 0;
    std::string Cond;
    std::string Zone;
};

class RecordHost {
public:
    virtual ~RecordHost() = default;

    virtual int FieldCount() const = 0;
    // fieldNo from 1 to FieldCount().
    virtual VariableFacts Variable(int fieldNo) const = 0;
    virtual int RuleCount() const = 0;
    // ruleNo from 1 to RuleCount().
    virtual RuleFacts Rule(int ruleNo) const = 0;
    // A number that changes whenever a variable definition or a global rule may have changed, so
    // that the recalculation reads them again only then; 0 for a host that cannot tell, whose
    // definitions are read anew for every record.
    virtual uint64_t DefinitionsStamp() const { return 0; }

    // The record buffer. Field 0 is the record's date and time as a day number; field 1 the date
    // as "yyyy-mm-dd" with its century; any other field its text as stored, not trimmed.
    virtual double RecordDate() const = 0;
    virtual std::string GetFieldText(int fieldNo) const = 0;
    // Double, trimmed text or Null, as the engine's typed read gives it.
    virtual vb::Variant GetTypedValue(int fieldNo) const = 0;
    virtual void PutFieldValue(int fieldNo, const vb::Variant& value) = 0;

    // Loads a stored record into the record buffer.
    virtual void GetRecord(int32_t recordNo) = 0;
    // The deleted flag of the record in the buffer.
    virtual bool Deleted() const = 0;
};

}  // namespace formula
