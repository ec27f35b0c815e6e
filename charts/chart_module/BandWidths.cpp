/*
 * Measures the texts that stand beside a chart's limit bands and returns the width of the widest.
 * Both entry points look the field up through FieldOf, collect candidate texts, pass them to
 * Widest and let the X-Bar label widen the result for an X-Bar field. The labels depend on the
 * field's limit types and target method, whereas the values also need the statistics of one of the
 * field's selections, which are recalculated first when they are invalid.
 */
#include "charts/chart_module/BandWidths.h"

#include <algorithm>
#include <string>
#include <vector>

#include "charts/chart_module/LimitChoice.h"
#include "charts/chart_module/Scale.h"
#include "charts/chart_module/TextMeasure.h"
#include "platform/vb/Format.h"

namespace jxcharts {

using namespace jxrep;

namespace {
// Carries its own blanks because it is measured directly, not through Widest.
constexpr std::string_view kXBarLabel = " X-Bar ";
constexpr std::string_view kDefaultValueMask = "#0.0";

// Field indexes run from 1 to the field count; the null result for anything else is what makes
// both width functions return 0.
jxDataFieldPtr FieldOf(const JxRepositoryPtr& repository, int32_t index) {
    if (!repository || index < 1 || index > repository->Fields()->Count()) return nullptr;
    return repository->Fields()->Item(vb::Variant(index));
}

float Widest(const DrawSurface& dc, const std::vector<std::string>& texts) {
    int32_t widest = 0;
    // An empty text still counts as two blanks wide; only an empty list gives 0.
    for (const std::string& text : texts) widest = std::max(widest, GetTextWidth(dc, " " + text + " "));
    return static_cast<float>(widest);
}

std::string Abbreviation(JxRepository& repository, jxDataStatTypeConstants code) {
    return repository.StatProps()->Item(code)->Abbreviation();
}
}  // namespace

float GetBandLabelWidth(const DrawSurface& dc, const JxRepositoryPtr& Repository, int32_t FieldIndex,
                        bool ShowRangeChart) {
    const jxDataFieldPtr field = FieldOf(Repository, FieldIndex);
    if (!field) return 0;
    const jxChartLimits& own = *field->Limits();
    const bool targetFromData = field->TargetMethod() == jxTargetBasedOnCalc;
    // The computed labels are named after the centre line: a fixed target that is not taken from
    // the data gives "TGT + 3S", any other "Avg + 3S".
    const std::string base = !targetFromData && own.TGTType() == JXLT_FIXED ? "TGT" : "Avg";
    // A fixed limit goes by its caption from the repository, any other by its distance from the
    // base, so each limit of the field can switch between the two forms on its own.
    auto label = [&](LimitName name, jxLimitNameConstants caption, const char* suffix) {
        return LimitTypeOf(own, name) == JXLT_FIXED ? Repository->LimitProps()->Item(caption)->Caption()
                                                    : base + suffix;
    };
    std::vector<std::string> labels = {
        label(LimitName::USL, LNC_USL, " + 4S"),
        label(LimitName::LSL, LNC_LSL, " - 4S"),
        label(LimitName::UCL, LNC_UCL, " + 3S"),
        label(LimitName::LCL, LNC_LCL, " - 3S"),
        !targetFromData && own.TGTType() == JXLT_FIXED ? Repository->LimitProps()->Item(LNC_TGT)->Caption()
                                                       : Abbreviation(*Repository, DST_AVERAGE),
    };
    if (ShowRangeChart)
        for (jxDataStatTypeConstants code : {DST_RANGEUCL, DST_RANGEUWL, DST_RANGEAVG, DST_RANGELWL})
            labels.push_back(Abbreviation(*Repository, code));
    float widest = Widest(dc, labels);
    if (field->CalculationType() == jxCalcTypeXBar)
        widest = std::max(widest, static_cast<float>(GetTextWidth(dc, kXBarLabel)));
    return widest;
}

float GetBandValueWidth(const DrawSurface& dc, const JxRepositoryPtr& Repository, int32_t FieldIndex,
                        bool ShowRangeChart) {
    const jxDataFieldPtr field = FieldOf(Repository, FieldIndex);
    if (!field) return 0;
    // The same index goes to Item and to CalcStatistics, so the statistics brought up to date
    // belong to the selection whose limits are read below.
    const int16_t selectionIndex = Repository->Compare() ? 1 : 2;
    const jxSelectionPtr selection = field->Selections()->Item(vb::Variant(selectionIndex));
    // Has to come before the calculated and range limits are read, or the widths would be measured
    // from outdated values.
    if (selection->Statistics()->StatsInvalid())
        Repository->CalcStatistics(static_cast<int16_t>(FieldIndex), selectionIndex);
    const jxChartLimits& own = *field->Limits();
    const jxChartLimits& calc = *selection->CalculatedLimits();

    std::string mask = GetFormatString(field->Length(), static_cast<int16_t>(field->Decimals() + 1));
    // Without a mask from the field, one decimal is shown: 12.34 is measured as 12.3.
    if (mask.empty()) mask = kDefaultValueMask;
    std::vector<std::string> values;
    for (LimitName name : {LimitName::USL, LimitName::UCL, LimitName::TGT, LimitName::LCL, LimitName::LSL})
        values.push_back(vb::Format(vb::Variant(ChosenLimit(own, calc, name)), mask));
    if (ShowRangeChart) {
        // Range limits come straight from the selection's range set; a fixed limit of the field
        // has no influence on them.
        const jxChartLimits& range = *selection->RangeLimits();
        for (LimitName name : {LimitName::UCL, LimitName::UWL, LimitName::TGT, LimitName::LWL})
            values.push_back(vb::Format(vb::Variant(LimitValue(range, name)), mask));
    }
    float widest = Widest(dc, values);
    if (field->CalculationType() == jxCalcTypeXBar)
        widest = std::max(widest, static_cast<float>(GetTextWidth(dc, kXBarLabel)));
    return widest;
}

}  // namespace jxcharts
