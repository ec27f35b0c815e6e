#pragma once
// A formula worked out once per text. The compiler takes the rewriting evaluator's own steps on the
// text, with a placeholder wherever a step has put a computed value, and records each operator and
// function step; the structure of the rewriting never depends on the values, whose texts hold no
// token, comma or bracket. Running the record gives, per record, the texts the rewriting evaluator
// gives, with the values carried as the numbers their result texts read as.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/formula/Evaluator.h"
#include "engine/formula/FormulaContext.h"
#include "engine/formula/FunctionCall.h"
#include "engine/formula/FunctionFamilies.h"

namespace formula {

// A formula's result: a computed value, whose text is ResultText(raw) and reads as `value`, or
// another text (a number as written, a reference, a list, the -9999 of a malformed formula).
struct FormulaOutcome {
    bool computed = false;
    double raw = 0;
    double value = 0;
    std::string text;

    std::string Text() const;
};

class CompiledFormula {
public:
    // Null for a text the compiler does not take; the rewriting evaluator then works it out.
    // `normalized` as NormalizeFormula leaves it; the record holds for `fieldCount` variables.
    static std::unique_ptr<CompiledFormula> Compile(std::string_view normalized, int fieldCount);

    int FieldCount() const { return fieldCount_; }
    // As EvaluateFormula on the normalized text; the context must have FieldCount() variables.
    // Errors of the arithmetic and of the functions reach the caller as there. Fields are read
    // through the context's reads, which must be true of the record in the buffer.
    FormulaOutcome Evaluate(const FormulaContext& context);

    struct Operand {
        enum class Kind { Number, Field, Step } kind = Kind::Number;
        double number = 0;  // Number
        int index = 0;      // Field: variable number; Step: the step whose value it is
    };
    struct Step {
        int entry = -1;  // an operator's token entry; -1 for a function call
        Operator op = Operator::None;
        Operand left, right;
        functions::Handler handler = nullptr;
        std::vector<CallArgument> arguments;        // computed ones are filled in per run
        std::vector<std::pair<size_t, int>> fills;  // argument index, step
    };
    struct Part {
        std::string_view text;  // when step < 0
        int step = -1;
    };

private:
    friend class FormulaCompiler;

    double OperandValue(const FormulaContext& context, const Operand& operand);

    int fieldCount_ = 0;
    std::vector<Step> steps_;
    bool malformed_ = false;
    std::vector<Part> result_;
    std::deque<std::string> texts_;  // literal texts the steps and parts point into

    // Per run: each step's value before and after its result text, and the fields read so far
    // where the caller keeps no reads.
    std::vector<double> raw_;
    std::vector<double> values_;
    FieldReads reads_;
};

}  // namespace formula
