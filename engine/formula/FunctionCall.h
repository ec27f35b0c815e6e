#pragma once
// One @-function call's arguments and the ways the functions read them.
#include <boost/container/small_vector.hpp>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/formula/FormulaContext.h"

namespace formula {

// One argument: its text, read as the functions read it, or worked out beforehand.
struct CallArgument {
    enum class Kind {
        Text,      // read from the text at each use
        Computed,  // a value worked out before the call: its text is a result text reading as `value`
        Prepared,  // a text whose number `value` and reference `field` were read once
    };
    std::string_view text;
    Kind kind = Kind::Text;
    double value = 0;
    // The variable a reference reads (brought into the variables); 0 for no reference, -1 for a
    // reference that reads as missing (no variables).
    int field = 0;
    // The number after the "V" of a reference as read, before its rounding.
    double named = 0;
};

// Values and references of one call, held in place up to the sizes most calls need.
using ValueList = boost::container::small_vector<double, 16>;
using ReferenceList = boost::container::small_vector<int, 8>;

class FunctionCall {
public:
    // Cut at every ","; more than 1000 arguments is a subscript error (9).
    FunctionCall(const FormulaContext& context, std::string_view arguments);
    // Arguments already cut; the same limit.
    FunctionCall(const FormulaContext& context, std::span<const CallArgument> arguments);
    // The arguments may point into the call itself.
    FunctionCall(const FunctionCall&) = delete;
    FunctionCall& operator=(const FunctionCall&) = delete;

    const FormulaContext& context;

    size_t Count() const { return args_.size(); }
    // Read as a value: a number, or a reference's current value (-9999 when blank).
    double Value(size_t i) const;
    // Read as a plain number.
    double Plain(size_t i) const;
    // The variable number of a valid field reference, else 0.
    int Reference(size_t i) const;
    bool StartsWithV(size_t i) const { return args_[i].text.starts_with('V'); }

    // The replacement step of the conditional functions: references by their values, then every
    // argument as a plain number.
    ValueList ReplacedValues() const;

    // Moving functions: the valid references before the last argument, and the window's rows.
    ReferenceList WindowReferences() const;
    int FirstWindowRow() const;
    // Values of the window, oldest row first, left to right within a row, missing ones skipped.
    ValueList WindowData() const;

private:
    // Value the general way.
    double ReadValue(const CallArgument& a) const;

    std::vector<CallArgument> cut_;
    std::span<const CallArgument> args_;
};

inline double FunctionCall::Value(size_t i) const {
    const CallArgument& a = args_[i];
    if (a.kind != CallArgument::Kind::Text) {
        if (a.field == 0) return a.value;
        if (a.field > 0 && context.reads) return context.reads->Value(context.host, a.field);
    }
    return ReadValue(a);
}

// Rounded half to even into a 16-bit integer; overflow (6) outside its range.
int16_t ToInteger16(double value);

}  // namespace formula
