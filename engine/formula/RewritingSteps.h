#pragma once
// The rewriting of a formula text, step by step: choose the token to reduce first, reduce it, put
// its result text in its place. What a reduction puts back comes from `Reductions`:
//   std::string Call(std::string_view token, std::string_view arguments)  a function call
//   std::string Apply(int entry, std::string_view left, std::string_view right)  an operator
//   void OutOfSteps()  the steps ran out (it must raise)
//   void Rewritten(std::string_view text)  after every step
// The rewriting evaluator puts back values; the compiler puts back placeholders of the steps it
// records, so both take the very same steps.
#include <string>
#include <string_view>

#include "engine/formula/Evaluator.h"
#include "engine/formula/TokenTable.h"

namespace formula {

// A bracket without its partner, or nesting deeper than 200: the whole formula's result is -9999.
struct MalformedFormula {};

template <typename Reductions>
class RewritingSteps {
public:
    explicit RewritingSteps(Reductions& reductions) : reductions_(reductions) {}

    std::string Evaluate(std::string& text, int depth) {
        if (depth > 200) throw MalformedFormula{};
        // Every step removes a token, so the text's length bounds the steps of a sound formula.
        size_t steps = 4 * text.size() + 16;
        for (;;) {
            const TokenHit hit = ChooseToken(text);
            if (hit.entry < 0) break;
            if (steps-- == 0) reductions_.OutOfSteps();
            const Token& token = TokenTable()[static_cast<size_t>(hit.entry)];
            if (token.IsBracket()) {
                ReduceBracket(text, hit, token, depth);
            } else {
                ReduceOperator(text, hit, token);
            }
            reductions_.Rewritten(text);
        }
        const size_t first = text.find_first_not_of(' ');
        if (first == std::string::npos) return "-9999";
        return text.substr(first, text.find_last_not_of(' ') - first + 1);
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
        if (hit.entry != kGroupEntry) r = reductions_.Call(token.text, r);
        text.replace(hit.position, partner + 1 - hit.position, r);
    }

    void ReduceOperator(std::string& text, const TokenHit& hit, const Token& token) {
        const size_t begin = FindLeftOperand(hit.entry, text, hit.position);
        const size_t after = hit.position + token.text.size();
        const size_t end = FindRightOperand(hit.entry, text, after);
        const std::string_view view = text;
        const std::string r = reductions_.Apply(hit.entry, view.substr(begin, hit.position - begin),
                                                view.substr(after, end - after));
        text.replace(begin, end - begin, r);
    }

    Reductions& reductions_;
};

}  // namespace formula
