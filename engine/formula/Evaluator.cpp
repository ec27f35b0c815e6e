#include "engine/formula/Evaluator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/EngineError.h"
#include "engine/formula/Functions.h"
#include "engine/formula/RewritingSteps.h"
#include "engine/formula/TokenTable.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Rounding.h"
#include "platform/vb/Strings.h"

namespace formula {
namespace {

// Each step puts back the value of what it reduced, as result text.
class TextReductions {
public:
    explicit TextReductions(const FormulaContext& context) : context_(context) {}

    std::string Call(std::string_view token, std::string_view arguments) {
        return EvaluateFunction(context_, token, arguments);
    }
    std::string Apply(int entry, std::string_view left, std::string_view right) {
        return ApplyOperator(context_, entry, left, right);
    }
    [[noreturn]] void OutOfSteps() { throw MalformedFormula{}; }
    void Rewritten(std::string_view) {}

private:
    const FormulaContext& context_;
};

bool Missing(double x) {
    return x == kMissing;
}

double Checked(double x) {
    if (std::isinf(x)) throw vb::Error(vb::err::Overflow, std::string(jxaccess::kErrorSource));
    if (std::isnan(x)) throw vb::Error(vb::err::InvalidProcedureCall, std::string(jxaccess::kErrorSource));
    return x;
}

}  // namespace

int ClampedVariable(std::string_view reference, int fieldCount) {
    const double n = vb::RoundHalfEven(vb::Val(reference.substr(1)));
    return static_cast<int>(std::clamp(n, 1.0, static_cast<double>(std::max(fieldCount, 1))));
}

std::string EvaluateFormula(const FormulaContext& context, std::string& formula) {
    try {
        TextReductions reductions(context);
        return RewritingSteps(reductions).Evaluate(formula, 0);
    } catch (const MalformedFormula&) {
        formula = "-9999";
        return formula;
    }
}

double GetArgValue(const FormulaContext& context, std::string_view arg) {
    if (arg.starts_with('V')) {
        if (context.FieldCount() < 1) return kMissing;
        const std::string text =
            vb::Trim(context.host.GetFieldText(ClampedVariable(arg, context.FieldCount())));
        return text.empty() ? kMissing : vb::Val(text);
    }
    return vb::Val(arg);
}

size_t FindLeftOperand(int entry, std::string_view text, size_t position) {
    const std::string_view before = text.substr(0, position);
    const size_t separator = before.find_last_of(",[");
    size_t begin = separator == std::string_view::npos ? 0 : separator + 1;
    if (entry == kRangeEntry) return begin;
    // Every token occurrence inside the left part, per entry in position order; then the passes of
    // the rule: each entry moves the start past its first occurrence at or after it, until a pass
    // moves nothing.
    const auto tokens = TokenTable();
    std::vector<std::vector<size_t>> occurrences;
    for (size_t q = begin; q < before.size(); ++q) {
        for (int e : EntriesStartingWith(before[q])) {
            if (!before.substr(q).starts_with(tokens[static_cast<size_t>(e)].text)) continue;
            if (occurrences.empty()) occurrences.resize(tokens.size());
            occurrences[static_cast<size_t>(e)].push_back(q);
        }
    }
    if (occurrences.empty()) return begin;
    for (bool moved = true; moved;) {
        moved = false;
        for (size_t e = 0; e < tokens.size(); ++e) {
            for (size_t q : occurrences[e]) {
                if (q < begin) continue;
                begin = q + tokens[e].text.size();
                moved = true;
                break;
            }
        }
    }
    return begin;
}

size_t FindRightOperand(int entry, std::string_view text, size_t after) {
    if (entry == kRangeEntry) {
        const size_t end = text.find_first_of(",]", after);
        return end == std::string_view::npos ? text.size() : end;
    }
    for (size_t q = after; q < text.size(); ++q) {
        if (text[q] == ',' || IsTokenAt(text, q)) return q;
    }
    return text.size();
}

std::string ExpandRange(std::string_view left, std::string_view right, int fieldCount) {
    const int a = left.starts_with('V') ? ClampedVariable(left, fieldCount) : 0;
    const int b = right.starts_with('V') ? ClampedVariable(right, fieldCount) : 0;
    std::string list;
    for (int n = a; n <= b; ++n) {
        if (!list.empty()) list += ',';
        list += 'V' + std::to_string(n);
    }
    return list;
}

std::string ApplyOperator(const FormulaContext& context, int entry, std::string_view left,
                          std::string_view right) {
    if (entry == kRangeEntry) return ExpandRange(left, right, context.FieldCount());
    return ResultText(OperatorResult(entry, GetArgValue(context, left), GetArgValue(context, right)));
}

Operator OperatorOf(int entry) {
    if (entry < 0 || static_cast<size_t>(entry) >= TokenTable().size()) return Operator::None;
    const std::string_view op = TokenTable()[static_cast<size_t>(entry)].text;
    if (op == "+") return Operator::Add;
    if (op == "_") return Operator::Subtract;
    if (op == "^") return Operator::Power;
    if (op == "*") return Operator::Multiply;
    if (op == "/") return Operator::Divide;
    if (op == "=") return Operator::Equal;
    if (op == "<>") return Operator::Unequal;
    if (op == "<") return Operator::Less;
    if (op == "<=") return Operator::AtMost;
    if (op == ">") return Operator::Greater;
    if (op == ">=") return Operator::AtLeast;
    return Operator::None;
}

double OperatorResult(Operator op, double x, double y) {
    if (op == Operator::Add) return Missing(x) ? y : Missing(y) ? x : x + y;
    if (op == Operator::Subtract) return Missing(x) ? kMissing : Missing(y) ? x : x - y;
    if (Missing(x) || Missing(y)) return kMissing;
    switch (op) {
        case Operator::Power: return Checked(std::pow(x, y));
        case Operator::Multiply: return Checked(x * y);
        case Operator::Divide: return y == 0 ? kMissing : Checked(x / y);
        case Operator::Equal: return x == y;
        case Operator::Unequal: return x != y;
        case Operator::Less: return x < y;
        case Operator::AtMost: return x <= y;
        case Operator::Greater: return x > y;
        case Operator::AtLeast: return x >= y;
        default: return kMissing;
    }
}

}  // namespace formula
