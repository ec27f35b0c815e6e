/*
 * Looks up record range ends and class counts by index; a bad range index raises an error, while a
 * bar outside the classes reads as 0.
 */
#include "charts/histogram/HistogramReadings.h"

#include <string>

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

namespace jxcharts {

namespace {
constexpr std::string_view kTibIndexError = "Subscript out of range in GetTibIndex";
}  // namespace

int32_t HistogramTibIndex(const jxrep::JxRepositoryPtr& repository, const vb::Variant& Index,
                          std::string_view source) {
    // An index that is not numeric becomes 0 and fails the next test like any other wrong number;
    // 2.5 fails too, as nothing is rounded.
    const double n = vb::IsNumeric(Index) ? vb::CDbl(Index) : 0;
    if (n != 1 && n != 2 && n != 3 && n != 4)
        throw vb::Error(vb::err::SubscriptOutOfRange, std::string(source), std::string(kTibIndexError));
    // Tested after the index, so a wrong index is reported first even without a repository.
    if (!repository) throw vb::Error(vb::err::ObjectVariableNotSet);
    const jxrep::jxTibSelectionPtr tib = repository->TibSelections()->Item(vb::Variant(n <= 2 ? 2 : 3));
    return n == 1 || n == 3 ? tib->StartIndex() : tib->EndIndex();
}

double HistogramFrequency(const HistogramClasses& classes, int16_t BarIndex, bool bCompare) {
    if (BarIndex < 0 || BarIndex > classes.BarCount) return 0;
    const std::vector<double>& counts = bCompare ? classes.SecondaryFrequencies : classes.PrimaryFrequencies;
    if (static_cast<size_t>(BarIndex) >= counts.size()) throw vb::Error(vb::err::SubscriptOutOfRange);
    return counts[BarIndex];
}

}  // namespace jxcharts
