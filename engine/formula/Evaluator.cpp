#include "engine/formula/Evaluator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/MemberKinds.h"
#include "engine/formula/Functions.h"
#include "engine/formula/TokenTable.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Rounding.h"
#include "platform/vb/Strings.h"

namespace formula {
namespace {

// Raised inside the evaluator for a text it cannot reduce; the outermost call answers -9999.
struct MalformedFormula {};

int ClampedVariable(std::string_view reference, int fieldCount) {
    const double n = vb::RoundHalfEven(vb::Val(reference.substr(1)));
    return static_cast<int>(std::clamp(n, 1.0, static_cast<double>(std::max(fieldCount, 1))));
}

// The partner of the bracket whose argument text starts at `start`; npos when there is none.
size_t FindPartner(const Token& token, std::string_view text, size_t start) {
    int depth = 0;
    for (size_t i = start; i < text.size(); ++i) {
        if (text[i] == token.closing) {
            if (depth == 0) return i;
            --depth;
        }
        if (text[i] == token.opening) ++depth;
    }
    return std::string_view::npos;
}

std::string Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

class Rewriter {
public:
    explicit Rewriter(const FormulaContext& context) : context_(context) {}

    std::string Evaluate(std::string& text, int depth) {
        if (depth > 200) throw MalformedFormula{};
        // Every step removes a token, so the text's length bounds the steps of a sound formula.
        size_t steps = 4 * text.size() + 16;
        for (;;) {
            const TokenHit hit = ChooseToken(text);
            if (hit.entry < 0) break;
            if (steps-- == 0) throw MalformedFormula{};
            const Token& token = TokenTable()[static_cast<size_t>(hit.entry)];
            if (token.IsBracket()) {
                ReduceBracket(text, hit, token, depth);
            } else {
                ReduceOperator(text, hit, token);
            }
        }
        std::string result = Trimmed(text);
        return result.empty() ? std::string("-9999") : result;
    }

private:
    void ReduceBracket(std::string& text, const TokenHit& hit, const Token& token, int depth) {
        const size_t start = hit.position + token.text.size();
        const size_t partner = FindPartner(token, text, start);
        if (partner == std::string_view::npos) throw MalformedFormula{};
        std::string args = text.substr(start, partner - start);
        std::string r;
        if (args.find('@') != std::string::npos) {
            r = Evaluate(args, depth + 1);
        } else {
            size_t from = 0;
            for (;;) {
                const size_t comma = args.find(',', from);
                std::string item =
                    args.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
                r += item.empty() ? std::string("-9999") : Evaluate(item, depth + 1);
                if (comma == std::string::npos) break;
                r += ',';
                from = comma + 1;
            }
        }
        if (r.find(',') == std::string::npos) r = Evaluate(r, depth + 1);
        if (hit.entry != kGroupEntry) r = EvaluateFunction(context_, token.text, r);
        text.replace(hit.position, partner + 1 - hit.position, r);
    }

    void ReduceOperator(std::string& text, const TokenHit& hit, const Token& token) {
        const size_t begin = FindLeftOperand(hit.entry, text, hit.position);
        const size_t after = hit.position + token.text.size();
        const size_t end = FindRightOperand(hit.entry, text, after);
        const std::string_view view = text;
        const std::string r = ApplyOperator(context_, hit.entry, view.substr(begin, hit.position - begin),
                                            view.substr(after, end - after));
        text.replace(begin, end - begin, r);
    }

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

std::string EvaluateFormula(const FormulaContext& context, std::string& formula) {
    try {
        return Rewriter(context).Evaluate(formula, 0);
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
    const double x = GetArgValue(context, left);
    const double y = GetArgValue(context, right);
    const std::string_view op = TokenTable()[static_cast<size_t>(entry)].text;
    double r = kMissing;
    if (op == "+") {
        r = Missing(x) ? y : Missing(y) ? x : x + y;
    } else if (op == "_") {
        r = Missing(x) ? kMissing : Missing(y) ? x : x - y;
    } else if (!Missing(x) && !Missing(y)) {
        if (op == "^")
            r = Checked(std::pow(x, y));
        else if (op == "*")
            r = Checked(x * y);
        else if (op == "/")
            r = y == 0 ? kMissing : Checked(x / y);
        else if (op == "=")
            r = x == y;
        else if (op == "<>")
            r = x != y;
        else if (op == "<")
            r = x < y;
        else if (op == "<=")
            r = x <= y;
        else if (op == ">")
            r = x > y;
        else if (op == ">=")
            r = x >= y;
    }
    return ResultText(r);
}

}  // namespace formula
