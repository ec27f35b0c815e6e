// CalculateRule: whether the newest points of a selection break one of the field's active rules.
#include <algorithm>
#include <optional>

#include "platform/vb/Error.h"
#include "platform/vb/Rounding.h"
#include "platform/vb/Strings.h"
#include "repository/JxRepository.h"

namespace jxrep {
namespace {

using LimitValue = double (jxChartLimits::*)() const;
using LimitKind = JxLimitType (jxChartLimits::*)() const;

struct Zone {
    const char* name;
    LimitValue value;
    LimitKind kind;       // null: the calculated source's limit, never skipped
    bool target = false;  // the target follows the field's target method
};
constexpr Zone Zones[] = {
    {"USL", &jxChartLimits::USL, &jxChartLimits::USLType},
    {"UCL", &jxChartLimits::UCL, &jxChartLimits::UCLType},
    {"UWL", &jxChartLimits::UWL, &jxChartLimits::UWLType},
    {"LWL", &jxChartLimits::LWL, &jxChartLimits::LWLType},
    {"LCL", &jxChartLimits::LCL, &jxChartLimits::LCLType},
    {"LSL", &jxChartLimits::LSL, &jxChartLimits::LSLType},
    {"TARG", &jxChartLimits::TGT, &jxChartLimits::TGTType, true},
    {"+4S", &jxChartLimits::USL, nullptr},
    {"+3S", &jxChartLimits::UCL, nullptr},
    {"+15S", &jxChartLimits::UWL, nullptr},
    {"AVG", &jxChartLimits::TGT, nullptr},
    {"-15S", &jxChartLimits::LWL, nullptr},
    {"-3S", &jxChartLimits::LCL, nullptr},
    {"-4S", &jxChartLimits::LSL, nullptr},
};
constexpr std::string_view PreviousZone = "PREV";

bool Holds(const std::string& condition, double v, double limit) {
    if (condition == ">") return v > limit;
    if (condition == "<") return v < limit;
    if (condition == ">=") return v >= limit;
    if (condition == "<=") return v <= limit;
    if (condition == "=") return v == limit;
    return false;
}

// The limit a zone compares with; none when the rule is skipped. A zone the rules editor does not
// offer has no limit, so its rule is skipped.
std::optional<double> ZoneLimit(const std::string& zone, const jxChartLimits& fixed,
                                const jxChartLimits& calculated, jxTargetMethodConstants targetMethod) {
    for (const Zone& z : Zones) {
        if (zone != z.name) continue;
        if (!z.kind) return (calculated.*z.value)();
        JxLimitType kind = (fixed.*z.kind)();
        if (kind == JXLT_BLANK) return std::nullopt;
        bool useFixed = kind == JXLT_FIXED && (!z.target || targetMethod == jxTargetBasedOnFixed);
        return useFixed ? (fixed.*z.value)() : (calculated.*z.value)();
    }
    return std::nullopt;
}

// Counts are 16-bit, so the window holds fewer than 32,768 positions.
constexpr double LargestCapacity = 32767;

// The first window position of a rule, kept within 1..c + 1 before it becomes an integer: a Max of
// 0 or less starts past the newest point, so its rule never fires.
int32_t WindowStart(int32_t c, double max) {
    double s = vb::RoundHalfEven(c - max + 1);
    if (!(s >= 1)) s = 1;
    if (s > c + 1) s = c + 1;
    return static_cast<int32_t>(s);
}

}  // namespace

jxRulePtr JxRepository::CalculateRule(int32_t FieldIndex, int16_t SelectionIndex, bool HighlightRulePoints) {
    try {
        if (SelectionIndex < 1 || SelectionIndex > RangeCount) return nullptr;
        jxDataFieldPtr field = FieldAt(FieldIndex);
        int32_t type = field->FieldType();
        if (type >= jxDateTime && type <= jxLookup) return nullptr;
        if (HighlightRulePoints) ClearHighlight(FieldIndex);

        const jxRulesPtr& rules = field->ActiveRules();
        double largest = 0;
        for (const jxRulePtr& rule : *rules)
            if (rule->Max() > largest) largest = vb::RoundHalfEven(rule->Max());
        // Checked before it becomes an integer: any Max too large for the window ends the call.
        if (!(largest + 1 <= LargestCapacity)) return nullptr;
        const int32_t capacity = static_cast<int32_t>(largest) + 1;

        auto [start, end] = RangeBounds(SelectionIndex);
        // Position 0 is the value before the oldest point; positions 1..C oldest first.
        std::vector<double> values{jxrep::NullValue};
        std::vector<int32_t> rows{0};
        double number = 0;
        int32_t row = end;
        do {
            if (NumericCell(row, FieldIndex, number)) {
                values.push_back(number);
                rows.push_back(row);
            }
            --row;
        } while (row >= start && static_cast<int32_t>(values.size()) - 1 < capacity);
        const int32_t c = static_cast<int32_t>(values.size()) - 1;
        if (c == 0) return nullptr;
        std::reverse(values.begin() + 1, values.end());
        std::reverse(rows.begin() + 1, rows.end());

        jxSelectionPtr selection = SelectionAt(*field, SelectionIndex);
        const bool xbar = field->CalculationType() == jxCalcTypeXBar;
        const jxChartLimits& calculated =
            xbar ? *selection->ControlChartLimits() : *selection->CalculatedLimits();
        const jxChartLimits& fixed = xbar ? calculated : *field->Limits();

        for (const jxRulePtr& rule : *rules) {
            const std::string zone = vb::UCase(rule->Zone());
            const bool previous = zone == PreviousZone;
            const double min = rule->Min();
            const double max = rule->Max();
            if (previous ? min >= c : min > c) continue;
            const int32_t s = WindowStart(c, max);
            std::optional<double> limit = previous
                                              ? std::optional<double>(values[static_cast<size_t>(s - 1)])
                                              : ZoneLimit(zone, fixed, calculated, field->TargetMethod());
            if (!limit) continue;
            int16_t n = 0, k = 0;
            double l = *limit;
            for (int32_t j = s; j <= c; ++j) {
                if (l == jxrep::NullValue) break;
                ++n;
                const double v = values[static_cast<size_t>(j)];
                const bool hit = Holds(rule->Condition(), v, l);
                if (hit) ++k;
                if (n == max && hit && k >= min) {
                    if (HighlightRulePoints) {
                        for (int32_t p = s; p <= c; ++p)
                            grid_.SetAttribute(rows[static_cast<size_t>(p)], FieldIndex,
                                               jxAttribute_Highlight);
                        // The point the first comparison of a PREV rule used.
                        for (int32_t r = rows[static_cast<size_t>(s)] - 1; previous && r >= 1; --r) {
                            if (NumericCell(r, FieldIndex, number)) {
                                grid_.SetAttribute(r, FieldIndex, jxAttribute_Highlight);
                                break;
                            }
                        }
                    }
                    rule->setColor(GetValueColor(rows[static_cast<size_t>(c)], FieldIndex, SelectionIndex));
                    return rule;
                }
                if (previous) l = v;
            }
        }
        return nullptr;
    } catch (...) {
        // The rule test answers nothing on any failure; highlights already changed stay.
        return nullptr;
    }
}

}  // namespace jxrep
