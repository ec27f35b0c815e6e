/*
 * Turns counts into percentages of one decimal. The limit shares are counted afresh from the
 * grid's cells, while the cursor shares add up class counts made earlier and so depend on a
 * finished classing. Each calculation runs as a step with its own error text.
 */
#include "charts/histogram/HistogramShares.h"

#include "charts/chart_module/ChartErrors.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Format.h"

namespace jxcharts {

using namespace jxrep;

namespace {
constexpr std::string_view kHistogramStatisticsError =
    "An error occurred while calculating histogram statistics.";
constexpr std::string_view kCursorStatisticsError = "An error occurred while calculating cursor statistics.";
constexpr std::string_view kShareMask = "#0.0";
}  // namespace

double RoundShare(double percent) {
    // Goes through the formatted text and back, so the number equals what is displayed: 33.333
    // becomes "33.3" and then 33.3.
    return vb::CDbl(vb::Variant(vb::Format(vb::Variant(percent), kShareMask)));
}

void CalculateLimitShares(JxRepository& repository, int32_t fieldIndex, const jxChartLimits& fieldLimits,
                          const jxChartLimits& primaryLimits, LimitShares& shares, int32_t& valueCount) {
    // Done outside the step, so the old shares are gone even when the step fails.
    shares = {};
    AsStep(kHistogramStatisticsError, kHistogramSource, [&] {
        if (repository.RecordCount() == 0) return;
        const jxDataFieldPtr field = repository.Fields()->Item(vb::Variant(fieldIndex));
        int32_t first = 0, last = 0;
        ValueColumns(*field, fieldIndex, first, last);
        std::array<bool, 7> counted{};
        std::array<double, 7> limit{};
        for (LimitName name : kAllLimits) {
            const auto i = static_cast<size_t>(name);
            // A blank limit is never compared, so its above count stays 0 and it ends with 0 above
            // and 100 below once there are values.
            counted[i] = LimitTypeOf(fieldLimits, name) != JXLT_BLANK;
            if (counted[i]) limit[i] = ChosenLimit(fieldLimits, primaryLimits, name);
        }
        const jxTibSelectionPtr range = repository.TibSelections()->Item(vb::Variant(2));
        std::array<int32_t, 7> above{};
        int32_t n = 0;
        ForEachNumber(repository, range->StartIndex(), range->EndIndex(), first, last,
                      repository.Fields()->Count(), [&](double v) {
                          ++n;
                          for (size_t i = 0; i < limit.size(); ++i)
                              if (counted[i] && v > limit[i]) ++above[i];
                      });
        // Stored only after the whole range is read; a range without numbers sets it to 0 and
        // leaves the shares at 0.
        valueCount = n;
        if (n < 1) return;
        for (size_t i = 0; i < limit.size(); ++i) {
            shares.Above[i] = RoundShare(static_cast<double>(above[i]) / n * 100);
            // Values equal to the limit belong here. With 3 of 8 values above, the shares are 37.5
            // above and 62.5 below.
            shares.Below[i] = RoundShare(static_cast<double>(n - above[i]) / n * 100);
        }
    });
}

// barIndex must be a class of filled classes, 1..BarCount. Its own count goes to the upper part:
// counts 2, 3, 5 with barIndex 2 give 80 above and 20 below.
void CalculateCursorShares(const HistogramClasses& classes, int16_t barIndex, double& above, double& below) {
    AsStep(kCursorStatisticsError, kHistogramSource, [&] {
        double upper = 0, lower = 0;
        for (int32_t t = barIndex; t <= classes.BarCount; ++t) upper += classes.PrimaryFrequencies[t];
        for (int32_t t = barIndex - 1; t >= 1; --t) lower += classes.PrimaryFrequencies[t];
        const double total = classes.PrimaryTotal();
        // Avoids a division by zero when no value was counted.
        if (total < 1) {
            above = below = 0;
            return;
        }
        above = RoundShare(upper / total * 100);
        below = RoundShare(lower / total * 100);
    });
}

}  // namespace jxcharts
