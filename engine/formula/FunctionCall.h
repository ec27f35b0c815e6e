#pragma once
// One @-function call's arguments and the ways the functions read them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/formula/FormulaContext.h"

namespace formula {

class FunctionCall {
public:
    // Cut at every ","; more than 1000 arguments is a subscript error (9).
    FunctionCall(const FormulaContext& context, std::string_view arguments);

    const FormulaContext& context;

    size_t Count() const { return args_.size(); }
    std::string_view Arg(size_t i) const { return args_[i]; }
    // Read as a value: a number, or a reference's current value (-9999 when blank).
    double Value(size_t i) const;
    // Read as a plain number.
    double Plain(size_t i) const;
    // The variable number of a valid field reference, else 0.
    int Reference(size_t i) const;
    bool StartsWithV(size_t i) const { return args_[i].starts_with('V'); }

    // The replacement step of the conditional functions: references by their values, then every
    // argument as a plain number.
    std::vector<double> ReplacedValues() const;

    // Moving functions: the valid references before the last argument, and the window's rows.
    std::vector<int> WindowReferences() const;
    int FirstWindowRow() const;
    // Values of the window, oldest row first, left to right within a row, missing ones skipped.
    std::vector<double> WindowData() const;

private:
    std::vector<std::string_view> args_;
};

// Rounded half to even into a 16-bit integer; overflow (6) outside its range.
int16_t ToInteger16(double value);

}  // namespace formula
