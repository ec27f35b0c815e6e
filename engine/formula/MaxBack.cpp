/*
 * Finds how deep the look-back buffer must be for a formula by scanning its text, without
 * evaluating it. Each listed name is searched in the upper-cased formula, CallDepth works out the
 * need of each hit, and the largest one wins.
 */
#include "engine/formula/MaxBack.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace formula {
namespace {

constexpr std::array<std::string_view, 16> kLookBackNames{
    "@MAVG[",   "@MRANGE[", "@TIMEDIFF[", "@MSD[",  "@MTZ[",  "@MCR[",   "@MCPK[", "@MCOUNT[",
    "@MO%OOL[", "@MC%OOL[", "@MMIN[",     "@MMAX[", "@MSUM[", "@MPREV[", "@RULE[", "@RULE%["};

// The closing bracket of the call whose arguments start at `start`; the text's end without one.
size_t ClosingBracket(std::string_view text, size_t start) {
    int depth = 0;
    for (size_t i = start; i < text.size(); ++i) {
        if (text[i] == '[') ++depth;
        // A "]" met at depth 0 belongs to the call itself; any other one closes a nested bracket.
        if (text[i] == ']' && depth-- == 0) return i;
    }
    return text.size();
}

// The window text: after the call's last "," outside nested brackets; npos position when the call
// has one argument.
size_t LastComma(std::string_view text, size_t start, size_t close) {
    int depth = 0;
    size_t last = std::string_view::npos;
    for (size_t i = start; i < close; ++i) {
        if (text[i] == '[') ++depth;
        if (text[i] == ']') --depth;
        // In "@MAVG[@SUM[A,B],5]" the comma between A and B is at depth 1 and is passed over.
        if (text[i] == ',' && depth == 0) last = i;
    }
    return last;
}

int CallDepth(std::string_view text, size_t at, std::string_view name) {
    int d = 2;
    // Only the names starting with M carry a window; @TIMEDIFF keeps 2.
    if (text[at + 1] == 'M') {
        const size_t start = at + name.size();
        const size_t close = ClosingBracket(text, start);
        if (const size_t comma = LastComma(text, start, close); comma != std::string_view::npos) {
            d = vb::CInt(vb::Variant(vb::Val(text.substr(comma + 1, close - comma - 1))));
            if (d == 0) d = 2;
        }
    }
    if (name.starts_with("@RULE")) d = 100;
    // Comes after the window is read: "@MPREV[X,3]" gives 4, and "@MPREV[X]" gives 3.
    if (name == "@MPREV[") d += 1;
    return d;
}

}  // namespace

int FormulaLookBack(std::string_view formula) {
    const std::string text = vb::UCase(formula);
    int depth = 0;
    for (std::string_view name : kLookBackNames) {
        // The search resumes one character on, not after the call, so that calls nested in the
        // arguments are found too.
        for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
            depth = std::max(depth, CallDepth(text, at, name));
        }
    }
    return depth;
}

}  // namespace formula
