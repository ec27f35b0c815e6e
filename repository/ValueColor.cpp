// GetValueColor: the colour of the band of a field's limits in which a cell's value lies.
#include <array>

#include "platform/vb/Error.h"
#include "repository/FieldColumns.h"
#include "repository/JxRepository.h"

namespace jxrep {
namespace {

using LimitValue = double (jxChartLimits::*)() const;
using LimitKind = JxLimitType (jxChartLimits::*)() const;
using Colour = int32_t (jxChartColors::*)() const;

struct Band {
    LimitKind kind;
    LimitValue limit;
    bool upper;  // the value lies in the band when above the limit (below, for a lower limit)
    Colour colour;
};

// In the order the tests run; the first that holds gives the colour. The target takes no part.
constexpr std::array<Band, 6> FieldBands{{
    {&jxChartLimits::USLType, &jxChartLimits::USL, true, &jxChartColors::UpperSpecColor},
    {&jxChartLimits::UCLType, &jxChartLimits::UCL, true, &jxChartColors::UpperControlColor},
    {&jxChartLimits::UWLType, &jxChartLimits::UWL, true, &jxChartColors::UpperWarningColor},
    {&jxChartLimits::LSLType, &jxChartLimits::LSL, false, &jxChartColors::LowerSpecColor},
    {&jxChartLimits::LCLType, &jxChartLimits::LCL, false, &jxChartColors::LowerControlColor},
    {&jxChartLimits::LWLType, &jxChartLimits::LWL, false, &jxChartColors::LowerWarningColor},
}};
// X-bar fields are coloured against the selection's control-chart limits; USL and LSL take no part.
constexpr std::array<Band, 4> XBarBands{{
    {nullptr, &jxChartLimits::UCL, true, &jxChartColors::UpperControlColor},
    {nullptr, &jxChartLimits::UWL, true, &jxChartColors::UpperWarningColor},
    {nullptr, &jxChartLimits::LCL, false, &jxChartColors::LowerControlColor},
    {nullptr, &jxChartLimits::LWL, false, &jxChartColors::LowerWarningColor},
}};

bool Beyond(const Band& band, double value, double limit) {
    return band.upper ? value > limit : value < limit;
}

}  // namespace

int32_t JxRepository::GetValueColor(int32_t Record, int32_t Field, int16_t Selection) {
    jxDataFieldPtr field = Fields()->Item(vb::Variant(Field));
    if (!IsNumericFieldType(field->FieldType())) return 0;
    const jxChartLimitsPtr& limits = field->Limits();
    if (AllLimitsBlank(*limits)) return 0;
    double value = 0;
    if (!NumericCell(Record, Field, value)) return 0;
    if (!applicationColors_) throw vb::Error(vb::err::ObjectVariableNotSet);
    const jxChartColors& colours = *applicationColors_;
    auto selection = [&] { return field->Selections()->Item(vb::Variant(Selection)); };

    if (field->CalculationType() == jxCalcTypeXBar) {
        const jxChartLimits& control = *selection()->ControlChartLimits();
        for (const Band& band : XBarBands)
            if (Beyond(band, value, (control.*band.limit)())) return (colours.*band.colour)();
        return colours.TargetLineColor();
    }
    for (const Band& band : FieldBands) {
        JxLimitType kind = ((*limits).*band.kind)();
        if (kind == JXLT_BLANK) continue;
        double limit = kind == JXLT_FIXED ? ((*limits).*band.limit)()
                                          : ((*selection()->CalculatedLimits()).*band.limit)();
        if (Beyond(band, value, limit)) return (colours.*band.colour)();
    }
    return colours.TargetLineColor();
}

}  // namespace jxrep
