/*
 * Classifies a value by testing it against a field's limits one after another and returning the
 * first zone that matches. Each limit is looked up only when its test is reached, either from the
 * field's own set or from the calculated limits of the chosen selection.
 */
#include "charts/cells/LimitZone.h"

#include <optional>

#include "charts/chart_module/LimitChoice.h"
#include "platform/vb/Conversions.h"

namespace jxcharts {

namespace {

// A blank limit is absent: its test is skipped.
std::optional<double> Limit(jxrep::jxChartLimits& own, jxrep::jxSelection& selection,
                            jxrep::jxCalculationType calculation, LimitName name) {
    switch (LimitTypeOf(own, name)) {
        case jxrep::JXLT_BLANK: return std::nullopt;
        case jxrep::JXLT_FIXED: return LimitValue(own, name);
        default: break;
    }
    const auto& calculated =
        calculation == jxrep::jxCalcTypeXBar ? selection.ControlChartLimits() : selection.CalculatedLimits();
    return LimitValue(*calculated, name);
}

}  // namespace

int16_t GetLimitZone(jxrep::JxRepository* Repository, int16_t Selection, int16_t FieldIndex,
                     const vb::Variant& Value) {
    // These checks precede the field lookup, so a missing value gives ZoneNone even when
    // FieldIndex names no field.
    if (!Repository || Value.IsEmpty() || Value.IsNull() || !vb::IsNumeric(Value)) return ZoneNone;
    const double value = vb::CDbl(Value);
    if (value == Repository->NullValue()) return ZoneNone;

    const auto field = Repository->Fields()->Item(vb::Variant(FieldIndex));
    jxrep::jxChartLimits& own = *field->Limits();
    jxrep::jxSelection& selection = field->Selections()->ItemRef(vb::Variant(Selection));
    const auto calculation = field->CalculationType();
    auto limit = [&](LimitName name) { return Limit(own, selection, calculation, name); };
    auto above = [&](LimitName name) {
        const auto l = limit(name);
        // The comparison is strict: a value exactly on a limit does not count as beyond it.
        return l && value > *l;
    };
    auto below = [&](LimitName name) {
        const auto l = limit(name);
        return l && value < *l;
    };

    // The outermost limit goes first because a value beyond it is beyond the inner ones too. With
    // UCL 10 and USL 12, 13 gives 101 and 11 gives 102.
    if (above(LimitName::USL)) return ZoneAboveUSL;
    if (above(LimitName::UCL)) return ZoneAboveUCL;
    if (above(LimitName::UWL)) return ZoneAboveUWL;
    if (above(LimitName::TGT)) return ZoneAboveTGT;
    if (below(LimitName::LSL)) return ZoneBelowLSL;
    if (below(LimitName::LCL)) return ZoneBelowLCL;
    if (below(LimitName::LWL)) return ZoneBelowLWL;
    // Without a target, a value that passed the other tests counts as at the target.
    if (!limit(LimitName::TGT)) return ZoneAtTGT;
    if (below(LimitName::TGT)) return ZoneBelowTGT;
    return ZoneAtTGT;
}

}  // namespace jxcharts
