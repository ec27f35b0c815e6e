/*
 * Reads pooled formulas and turns a field into the grid columns and fixed limits that the
 * calculations work with. ParsePopVars expands a formula into member names; ColumnsOf later takes
 * the column numbers back out of such names.
 */
#include "repository/FieldColumns.h"

#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace jxrep {
namespace {

constexpr std::string_view PopPrefix = "@POP[";
constexpr std::string_view XBarPrefix = "@XBAR[";

// The prefix is matched in the upper-case copy but the list is cut from the original, so names
// keep their case: "@pop[v1,v2]" gives "v1,v2".
std::string_view InnerList(std::string_view calculation, const std::string& upper) {
    if (upper.empty() || upper.back() != ']') return {};
    for (std::string_view prefix : {PopPrefix, XBarPrefix}) {
        if (upper.starts_with(prefix) && upper.size() > prefix.size())
            return calculation.substr(prefix.size(), calculation.size() - prefix.size() - 1);
    }
    return {};
}

// Drops the first character, whatever it is, and converts the rest: "V12" is column 12.
int32_t ColumnOfMember(const vb::Variant& name) {
    return vb::CLng(vb::Variant(vb::Mid(vb::CStr(name), 2)));
}

}  // namespace

std::vector<std::string> ParsePopVars(std::string_view calculation) {
    std::vector<std::string> members;
    std::string_view inner = InnerList(calculation, vb::UCase(calculation));
    if (inner.empty()) return members;
    for (const std::string& item : vb::Split(inner, ",")) {
        size_t dots = item.find("..");
        if (dots == std::string::npos) {
            members.push_back(item);
            continue;
        }
        // "V1..V5": the number between the first character and "..", and the one after ".." and
        // one more character.
        int16_t a = vb::CInt(vb::Variant(item.substr(1, dots - 1)));
        // For "V2..V4" the dots are at 2 and the text from 5 on is "4". The min keeps substr
        // within the item when nothing follows the dots; the empty text then fails as a number.
        int16_t b = vb::CInt(vb::Variant(item.substr(std::min(item.size(), dots + 3))));
        // The counter is wider than the bounds, so a range ending at 32767 still ends. A reversed
        // range adds nothing, and "x02..x03" becomes V2, V3.
        for (int32_t n = a; n <= b; ++n) members.push_back("V" + std::to_string(n));
    }
    return members;
}

// Only the first and last entries in list order count: members V2, V7, V4 span columns 2 to 4.
ColumnSpan ColumnsOf(const jxDataField& field, int32_t fieldIndex) {
    if (field.CalculationType() == jxCalcTypeNone) return {fieldIndex, fieldIndex};
    const vb::Collection& members = field.PopVarsOrEmpty();
    int32_t first = ColumnOfMember(members.Item(vb::Variant(1)));
    int32_t last = ColumnOfMember(members.Item(vb::Variant(members.Count())));
    return {first, last};
}

// A blank or calculated limit becomes nullopt whatever number it holds. The values are passed by
// position, upper to lower, so the order here must match FixedLimits.
stats::FixedLimits FixedLimitsOf(const jxChartLimits& l) {
    auto fixed = [](JxLimitType type, double value) {
        return type == JXLT_FIXED ? std::optional<double>(value) : std::nullopt;
    };
    return {fixed(l.USLType(), l.USL()), fixed(l.UCLType(), l.UCL()), fixed(l.UWLType(), l.UWL()),
            fixed(l.TGTType(), l.TGT()), fixed(l.LWLType(), l.LWL()), fixed(l.LCLType(), l.LCL()),
            fixed(l.LSLType(), l.LSL())};
}

bool AllLimitsBlank(const jxChartLimits& l) {
    for (JxLimitType type :
         {l.USLType(), l.UCLType(), l.UWLType(), l.TGTType(), l.LWLType(), l.LCLType(), l.LSLType()})
        if (type != JXLT_BLANK) return false;
    return true;
}

}  // namespace jxrep
