/*
 * Cuts a value scale into classes of equal width and counts numbers into them. ClassValues takes
 * its numbers from the repository's grid and ClassGivenValues from a list. Both first rebuild the
 * edges and zero the counts, then send each number through the same counting step, so they agree
 * on where a value belongs. The highest count met on the way becomes MaxFrequency.
 */
#include "charts/histogram/HistogramClasses.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "charts/control_chart/RangeValues.h"
#include "platform/vb/Rounding.h"

namespace jxcharts {

using namespace jxrep;

double HistogramClasses::PrimaryTotal() const {
    return std::accumulate(PrimaryFrequencies.begin(), PrimaryFrequencies.end(), 0.0);
}

int16_t ClassCountFor(int32_t recordCount, int32_t popVarCount) {
    // The product is formed as a double, so many rows times many variables cannot overflow an
    // int32_t. 25 rows with 8 variables give 200 and so 20 classes; 100 plain rows give 10, raised
    // to 15.
    const double n = popVarCount > 0 ? static_cast<double>(popVarCount) * recordCount : recordCount;
    return static_cast<int16_t>(std::clamp(vb::RoundHalfEven(n / 10), 15.0, 30.0));
}

void ValueColumns(const jxDataField& field, int32_t fieldIndex, int32_t& first, int32_t& last) {
    if (field.PopVarsOrEmpty().Count() > 0) {
        SubgroupColumns(field, first, last);
        return;
    }
    first = last = fieldIndex;
}

int16_t ClassOf(const std::vector<double>& edges, int16_t barCount, double x) {
    // Walks down from the top class, so the highest-numbered lower edge below x wins even when the
    // edges fall. The scale's upper end, edges[barCount + 1], is not looked at.
    for (int16_t t = barCount; t >= 1; --t)
        if (x > edges[t]) return t;
    return 1;
}

namespace {
// The same class as ClassOf for edges that never fall: the last edge below x. The class is guessed
// from where x lies between the first and the last lower edge, then put right by the edges.
int16_t ClassOfRising(const std::vector<double>& edges, int16_t barCount, double x) {
    // Written as a negation so that a NaN also lands in class 1, as in ClassOf, and never reaches
    // the guess.
    if (!(x > edges[1])) return 1;
    const double span = edges[barCount] - edges[1];
    int16_t t = 1;
    // A zero or infinite span would spoil the division; t then stays 1 and the loops below find
    // the class alone.
    if (barCount > 1 && span > 0 && std::isfinite(span)) {
        // With lower edges 0, 2, 4, 6, 8 and x = 4 the guess is 1 + 4 / 8 * 4 = 3. Edge 3 is not
        // below 4, so the second loop steps back to class 2.
        const double guess = 1 + (x - edges[1]) / span * (barCount - 1);
        // Clamped before the cast, because an x far above the scale would not fit an int16_t.
        t = static_cast<int16_t>(std::clamp(guess, 1.0, static_cast<double>(barCount)));
    }
    while (t < barCount && edges[t + 1] < x) ++t;
    while (t > 1 && !(edges[t] < x)) --t;
    return t;
}

void ResetClasses(int16_t count, double scaleMin, double scaleMax, HistogramClasses& classes) {
    classes.BarCount = count;
    classes.BarEdges.assign(count + 2, 0.0);
    classes.PrimaryFrequencies.assign(count + 2, 0.0);
    classes.SecondaryFrequencies.assign(count + 2, 0.0);
    const double width = (scaleMax - scaleMin) / count;
    classes.BarEdges[1] = scaleMin;
    for (int16_t t = 1; t <= count; ++t) classes.BarEdges[t + 1] = classes.BarEdges[t] + width;
    // Repeated addition gathers rounding error, so the top edge is set to scaleMax itself.
    classes.BarEdges[count + 1] = scaleMax;
}

// Counts x into its class; classes that never fall are searched, others walked from the top.
void CountValue(const HistogramClasses& classes, bool rising, double x, std::vector<double>& frequencies,
                double& largest) {
    const int16_t bars = classes.BarCount;
    const int16_t t = rising ? ClassOfRising(classes.BarEdges, bars, x) : ClassOf(classes.BarEdges, bars, x);
    largest = std::max(largest, ++frequencies[t]);
}

bool Rising(const HistogramClasses& classes) {
    // Only the lower edges 1..BarCount are tested, the ones both searches read. They fall when
    // scaleMax is below scaleMin.
    return std::is_sorted(classes.BarEdges.begin() + 1, classes.BarEdges.begin() + classes.BarCount + 1);
}

void CountField(JxRepository& repository, ClassedField source, HistogramClasses& classes,
                std::vector<double>& frequencies, double& largest) {
    const jxDataFieldPtr field = repository.Fields()->Item(vb::Variant(source.field));
    int32_t first = 0, last = 0;
    ValueColumns(*field, source.field, first, last);
    const jxTibSelectionPtr range = repository.TibSelections()->Item(vb::Variant(source.selection));
    const bool rising = Rising(classes);
    ForEachNumber(repository, range->StartIndex(), range->EndIndex(), first, last,
                  repository.Fields()->Count(),
                  [&](double x) { CountValue(classes, rising, x, frequencies, largest); });
}
}  // namespace

bool ClassValues(JxRepository& repository, ClassedField primary, ClassedField secondary, double scaleMin,
                 double scaleMax, HistogramClasses& classes) {
    if (repository.RecordCount() == 0) return false;
    const jxTibSelectionPtr range = repository.TibSelections()->Item(vb::Variant(primary.selection));
    // Tested before ResetClasses, so a refusal keeps the earlier counts. The secondary range has
    // no such test: with an end of 0, ForEachNumber finds no rows and its bars stay 0.
    if (range->StartIndex() == 0 || range->EndIndex() == 0) return false;

    const jxDataFieldPtr field = repository.Fields()->Item(vb::Variant(primary.field));
    const int32_t popVars = field->PopVarsOrEmpty().Count();
    ResetClasses(ClassCountFor(repository.RecordCount(), popVars), scaleMin, scaleMax, classes);

    // Shared by both fields, so MaxFrequency covers the taller of the two sets of bars.
    double largest = 0;
    CountField(repository, primary, classes, classes.PrimaryFrequencies, largest);
    if (secondary.field != 0)
        CountField(repository, secondary, classes, classes.SecondaryFrequencies, largest);
    classes.MaxFrequency = static_cast<int32_t>(largest);
    return true;
}

void ClassGivenValues(const std::vector<double>& values, int16_t barCount, double scaleMin, double scaleMax,
                      HistogramClasses& classes) {
    ResetClasses(barCount, scaleMin, scaleMax, classes);
    const bool rising = Rising(classes);
    double largest = 0;
    for (double x : values) CountValue(classes, rising, x, classes.PrimaryFrequencies, largest);
    classes.MaxFrequency = static_cast<int32_t>(largest);
}

}  // namespace jxcharts
