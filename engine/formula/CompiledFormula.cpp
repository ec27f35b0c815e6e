#include "engine/formula/CompiledFormula.h"

#include "engine/formula/Evaluator.h"
#include "engine/formula/FixedNumber.h"
#include "engine/formula/FixedValue.h"
#include "engine/formula/Functions.h"
#include "engine/formula/RewritingSteps.h"
#include "engine/formula/TokenTable.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

namespace formula {
namespace {

// A placeholder is two bytes at or above 0x80, which no token, separator or formula text holds;
// value texts are never shorter, so the rewriting's step limits are never below the compiler's.
constexpr size_t kPlaceholderSize = 2;
constexpr int kMaxSteps = 1 << 14;

bool IsHigh(char c) {
    return static_cast<unsigned char>(c) >= 0x80;
}

std::string Placeholder(int step) {
    return {static_cast<char>(0x80 | (step >> 7)), static_cast<char>(0x80 | (step & 0x7F))};
}

int PlaceholderStep(std::string_view at) {
    return ((static_cast<unsigned char>(at[0]) & 0x7F) << 7) | (static_cast<unsigned char>(at[1]) & 0x7F);
}

// Raised inside the compiler where the rewriting could depend on a value's text.
struct ValueDependent {};

// A value text starts or ends with "." (".5", "5."), so next to another value or a "." it could
// make the range token; such a text's rewriting is not fixed by its structure alone.
void CheckPlaceholders(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (!IsHigh(text[i])) continue;
        size_t end = i;
        while (end < text.size() && IsHigh(text[end])) ++end;
        if (end - i != kPlaceholderSize) throw ValueDependent{};
        if ((i > 0 && text[i - 1] == '.') || (end < text.size() && text[end] == '.')) throw ValueDependent{};
        i = end - 1;
    }
}

}  // namespace

// The rewriting's reductions with placeholders for the values: each operator and function call
// becomes a recorded step.
class FormulaCompiler {
public:
    explicit FormulaCompiler(CompiledFormula& formula) : formula_(formula) {}

    // The steps ran out where the longer value texts of the real rewriting may not.
    [[noreturn]] void OutOfSteps() { throw ValueDependent{}; }
    void Rewritten(std::string_view text) { CheckPlaceholders(text); }

    void SetResult(std::string_view text) {
        for (size_t i = 0; i < text.size();) {
            if (IsHigh(text[i])) {
                formula_.result_.push_back({{}, PlaceholderStep(text.substr(i))});
                i += kPlaceholderSize;
                continue;
            }
            size_t end = i;
            while (end < text.size() && !IsHigh(text[end])) ++end;
            formula_.result_.push_back({Keep(text.substr(i, end - i)), -1});
            i = end;
        }
    }

    std::string Apply(int entry, std::string_view left, std::string_view right) {
        if (entry == kRangeEntry) {
            if (IsStep(left) || IsStep(right)) throw ValueDependent{};
            return ExpandRange(left, right, formula_.fieldCount_);
        }
        CompiledFormula::Step step;
        step.entry = entry;
        step.op = OperatorOf(entry);
        step.left = OperandOf(left);
        step.right = OperandOf(right);
        return Add(std::move(step));
    }

    std::string Call(std::string_view token, std::string_view arguments) {
        CompiledFormula::Step step;
        step.handler = FindFunction(token);
        if (!step.handler) return ResultText(kMissing);
        size_t from = 0;
        for (;;) {
            const size_t comma = arguments.find(',', from);
            const std::string_view piece = arguments.substr(
                from, comma == std::string_view::npos ? std::string_view::npos : comma - from);
            if (IsStep(piece)) {
                step.fills.emplace_back(step.arguments.size(), PlaceholderStep(piece));
                step.arguments.push_back({{}, CallArgument::Kind::Computed});
            } else {
                step.arguments.push_back(Prepared(Keep(piece)));
            }
            if (comma == std::string_view::npos) break;
            from = comma + 1;
        }
        return Add(std::move(step));
    }

private:
    // Whether an atom is one placeholder; an atom that mixes a value with other text is refused.
    static bool IsStep(std::string_view atom) {
        size_t high = 0;
        for (char c : atom) high += IsHigh(c) ? 1 : 0;
        if (high == 0) return false;
        if (high == kPlaceholderSize && atom.size() == kPlaceholderSize) return true;
        throw ValueDependent{};
    }

    // As GetArgValue and vb::Val read the text.
    CallArgument Prepared(std::string_view text) const {
        CallArgument a{text, CallArgument::Kind::Prepared, vb::Val(text)};
        if (text.starts_with('V')) {
            a.field = formula_.fieldCount_ < 1 ? -1 : ClampedVariable(text, formula_.fieldCount_);
            a.named = vb::Val(text.substr(1));
        }
        return a;
    }

    CompiledFormula::Operand OperandOf(std::string_view atom) const {
        using Kind = CompiledFormula::Operand::Kind;
        if (IsStep(atom)) return {Kind::Step, 0, PlaceholderStep(atom)};
        if (!atom.starts_with('V')) return {Kind::Number, vb::Val(atom), 0};
        if (formula_.fieldCount_ < 1) return {Kind::Number, kMissing, 0};
        return {Kind::Field, 0, ClampedVariable(atom, formula_.fieldCount_)};
    }

    std::string Add(CompiledFormula::Step step) {
        const int number = static_cast<int>(formula_.steps_.size());
        if (number >= kMaxSteps) throw ValueDependent{};
        formula_.steps_.push_back(std::move(step));
        return Placeholder(number);
    }

    std::string_view Keep(std::string_view text) { return formula_.texts_.emplace_back(text); }

    CompiledFormula& formula_;
};

std::string FormulaOutcome::Text() const {
    return computed ? ResultText(raw) : text;
}

std::unique_ptr<CompiledFormula> CompiledFormula::Compile(std::string_view normalized, int fieldCount) {
    for (char c : normalized) {
        if (IsHigh(c) || c == ' ') return nullptr;
    }
    auto formula = std::make_unique<CompiledFormula>();
    formula->fieldCount_ = fieldCount;
    FormulaCompiler compiler(*formula);
    try {
        std::string text(normalized);
        compiler.SetResult(RewritingSteps(compiler).Evaluate(text, 0));
    } catch (const MalformedFormula&) {
        formula->malformed_ = true;
    } catch (const ValueDependent&) {
        return nullptr;
    } catch (const vb::Error&) {
        // A number too large to read: the rewriting evaluator raises it when it gets there.
        return nullptr;
    }
    formula->raw_.resize(formula->steps_.size());
    formula->values_.resize(formula->steps_.size());
    return formula;
}

double CompiledFormula::OperandValue(const FormulaContext& context, const Operand& operand) {
    switch (operand.kind) {
        case Operand::Kind::Number: return operand.number;
        case Operand::Kind::Step: return values_[static_cast<size_t>(operand.index)];
        case Operand::Kind::Field: break;
    }
    return context.reads->Value(context.host, operand.index);
}

FormulaOutcome CompiledFormula::Evaluate(const FormulaContext& caller) {
    // The record does not change while one formula is worked out: each field is read once.
    FormulaContext context = caller;
    if (!context.reads) {
        reads_.Clear();
        context.reads = &reads_;
    }
    for (size_t i = 0; i < steps_.size(); ++i) {
        Step& step = steps_[i];
        double r = 0;
        if (step.entry >= 0) {
            const double x = OperandValue(context, step.left);
            const double y = OperandValue(context, step.right);
            r = OperatorResult(step.op, x, y);
        } else {
            for (const auto& [argument, from] : step.fills) {
                step.arguments[argument].value = values_[static_cast<size_t>(from)];
            }
            r = step.handler(FunctionCall(context, step.arguments));
        }
        raw_[i] = r;
        values_[i] = ResultTextValue(r);
    }
    FormulaOutcome outcome;
    if (malformed_) {
        outcome.text = "-9999";
    } else if (result_.size() == 1 && result_.front().step >= 0) {
        const auto step = static_cast<size_t>(result_.front().step);
        outcome.computed = true;
        outcome.raw = raw_[step];
        outcome.value = values_[step];
    } else {
        for (const Part& part : result_) {
            outcome.text +=
                part.step < 0 ? std::string(part.text) : ResultText(raw_[static_cast<size_t>(part.step)]);
        }
    }
    return outcome;
}

}  // namespace formula
