/*
 * Reads which variables feed a statistics formula. The text is trimmed and upper-cased, the part
 * after the opening bracket has its ranges expanded with the evaluator's own operand search, and
 * the result is cut at commas. A formula of another kind, or one without a usable number, falls
 * back to the variable itself, so the returned list is never empty.
 */
#include "engine/formula/SourceList.h"

#include <string>

#include "engine/formula/Evaluator.h"
#include "engine/formula/TokenTable.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Rounding.h"
#include "platform/vb/Strings.h"

namespace formula {
namespace {

constexpr size_t kMaxSources = 1000;

// Every range of the list expanded in place, leftmost first, as the evaluator expands it.
std::string ExpandRanges(std::string list, int fieldCount) {
    // The search restarts at the front because each replacement changes the length. It ends only
    // because an expansion holds no ".." of its own.
    for (size_t at = list.find(".."); at != std::string::npos; at = list.find("..")) {
        const size_t begin = FindLeftOperand(kRangeEntry, list, at);
        const size_t end = FindRightOperand(kRangeEntry, list, at + 2);
        const std::string expanded =
            ExpandRange(std::string_view(list).substr(begin, at - begin),
                        std::string_view(list).substr(at + 2, end - at - 2), fieldCount);
        list.replace(begin, end - begin, expanded);
    }
    return list;
}

}  // namespace

std::vector<int> GetSourceList(std::string_view formula, int fieldNo, int fieldCount) {
    const std::string s = vb::UCase(vb::Trim(formula));
    std::string list;
    if (s.starts_with("@XBAR[")) {
        list = s.substr(6);
    } else if (s.starts_with("@POP[")) {
        list = s.substr(5);
    } else {
        return {fieldNo};
    }
    // The added comma ends the last item. "@POP[V4,V6]" leaves "V4,V6],", and Val stops at the "]"
    // and reads 6.
    list = ExpandRanges(list, fieldCount) + ",";
    std::vector<int> sources;
    size_t from = 0;
    for (size_t comma = list.find(','); comma != std::string::npos && sources.size() < kMaxSources;
         from = comma + 1, comma = list.find(',', from)) {
        const std::string_view item = std::string_view(list).substr(from, comma - from);
        if (!item.starts_with('V')) continue;
        const double n = vb::RoundHalfEven(vb::Val(item.substr(1)));
        // Duplicates are kept and the order is that of the formula; variables 1 and 2, the date
        // and time, are dropped.
        if (n > 2 && n <= fieldCount) sources.push_back(static_cast<int>(n));
    }
    if (sources.empty()) return {fieldNo};
    return sources;
}

}  // namespace formula
