#pragma once
// The formula evaluator: rewrites the text step by step, each step replacing the sub-expression to
// reduce first by its value as result text, until no token is left.
#include <string>
#include <string_view>

#include "engine/formula/FormulaContext.h"

namespace formula {

// The result of a normalised formula; `formula` holds the last text on return. A bracket without
// its partner makes the whole formula's result -9999.
std::string EvaluateFormula(const FormulaContext& context, std::string& formula);

// The number value of an operand or argument; a reference "Vn" reads variable n (brought into 1 to
// the number of variables) from the current record, -9999 when it is blank.
double GetArgValue(const FormulaContext& context, std::string_view arg);
// The variable number of a reference "Vn" brought into 1 to the number of variables.
int ClampedVariable(std::string_view reference, int fieldCount);

// Where the left operand of the operator at `position` begins and where the right operand of the
// operator ending before `after` ends (0-based; the end is one past the last character).
size_t FindLeftOperand(int entry, std::string_view text, size_t position);
size_t FindRightOperand(int entry, std::string_view text, size_t after);

// One operator of levels 5 to 9, or the range, applied to two operand texts.
std::string ApplyOperator(const FormulaContext& context, int entry, std::string_view left,
                          std::string_view right);
// The operators of levels 5 to 9; None for any other entry, which gives -9999.
enum class Operator {
    None,
    Add,
    Subtract,
    Power,
    Multiply,
    Divide,
    Equal,
    Unequal,
    Less,
    AtMost,
    Greater,
    AtLeast
};
Operator OperatorOf(int entry);
// The number an operator gives for its operand values.
double OperatorResult(Operator op, double x, double y);
inline double OperatorResult(int entry, double x, double y) {
    return OperatorResult(OperatorOf(entry), x, y);
}
// The range "Va..Vb" as the list "Va,...,Vb" (numbers brought into 1 to fieldCount; a side that is
// no reference is 0); empty when a is above b.
std::string ExpandRange(std::string_view left, std::string_view right, int fieldCount);

}  // namespace formula
