// The limits of the statistics calculation: the +-kS statistics around the average, the current
// deviation and average of the field's limit method, the calculated limits around the target, and
// the control-chart limits of an X-bar field.
#include <algorithm>
#include <cmath>

#include "platform/vb/Rounding.h"
#include "repository/CalculationSteps.h"
#include "repository/StatisticsCalculation.h"
#include "repository/stats/ControlChartConstants.h"

namespace jxrep {
namespace {

// The moving-range estimate divides by d2 of subgroups of two for every field, also for X-bar
// fields with larger subgroups: deliberate.
constexpr double MovingRangeD2 = 1.128;
constexpr double SmallestSigma = 0.0001;
constexpr double NoMinimum = stats::kNoMinimum;

struct Multipliers {
    double spec, control, warning;
};

void SetLimits(jxChartLimits& limits, double t, double sigma, const Multipliers& k) {
    limits.setUSL(sigma * k.spec + t);
    limits.setUCL(sigma * k.control + t);
    limits.setUWL(sigma * k.warning + t);
    limits.setTGT(t);
    limits.setLWL(t - sigma * k.warning);
    limits.setLCL(t - sigma * k.control);
    limits.setLSL(t - sigma * k.spec);
}

// The numeric cells of the field's own column in the record range, with their rows; rows outside
// the grid hold nothing.
void ReadOwnColumn(const JxRepository& repository, int32_t fieldIndex, int32_t start, int32_t end,
                   std::vector<double>& values, std::vector<int32_t>& rows) {
    double number = 0;
    for (int32_t row = std::max(start, 1); row <= std::min(end, repository.RecordCount()); ++row) {
        if (!repository.NumericCell(row, fieldIndex, number)) continue;
        values.push_back(number);
        rows.push_back(row);
    }
}

// Running sums over the rows first..last of the columns the deviation reads, taken about a
// reference value so that differences of the sums keep their precision. A window's deviation
// about any average then costs the same whatever its width.
class DeviationSums {
public:
    DeviationSums(const JxRepository& repository, ColumnSpan columns, int32_t first, int32_t last,
                  double reference)
        : first_(first), reference_(reference) {
        size_t rows = static_cast<size_t>(std::max(last - first + 1, 0));
        count_.assign(rows + 1, 0);
        sum_.assign(rows + 1, 0);
        squares_.assign(rows + 1, 0);
        double number = 0;
        for (size_t i = 0; i < rows; ++i) {
            int64_t n = 0;
            double s = 0, q = 0;
            for (int32_t column = columns.first; column <= columns.last; ++column) {
                if (!repository.NumericCell(first + static_cast<int32_t>(i), column, number)) continue;
                double d = number - reference;
                ++n;
                s += d;
                q += d * d;
            }
            count_[i + 1] = count_[i] + n;
            sum_[i + 1] = sum_[i] + s;
            squares_[i + 1] = squares_[i] + q;
        }
    }
    // The sum of squared distances from average of the numbers in rows from..to, and their count.
    std::pair<double, int64_t> SquaresAbout(double average, int32_t from, int32_t to) const {
        size_t a = static_cast<size_t>(from - first_);
        size_t b = static_cast<size_t>(to - first_ + 1);
        int64_t n = count_[b] - count_[a];
        double s = sum_[b] - sum_[a];
        double q = squares_[b] - squares_[a];
        double shift = average - reference_;
        return {q - 2 * shift * s + static_cast<double>(n) * shift * shift, n};
    }

private:
    int32_t first_;
    double reference_;
    std::vector<int64_t> count_;
    std::vector<double> sum_;
    std::vector<double> squares_;
};

int32_t WindowSize(const JxRepository& repository, size_t count) {
    int32_t c = static_cast<int32_t>(count);
    int32_t w = static_cast<int32_t>(vb::RoundHalfEven(repository.LimitPercent() / 100 * c));
    // The later rule wins: LimitMax beats LimitMin, and the number of values beats both.
    if (w < repository.LimitMin()) w = repository.LimitMin();
    if (w > repository.LimitMax()) w = repository.LimitMax();
    if (w > c) w = c;
    return w;
}

}  // namespace

MethodWindow CalcMethodWindow(JxRepository& repository, int32_t fieldIndex, int32_t start, int32_t end,
                              jxLimitMethodConstants method) {
    MethodWindow result;
    if (repository.RecordCount() == 0) return result;
    std::vector<double> v;
    std::vector<int32_t> r;
    ReadOwnColumn(repository, fieldIndex, start, end, v, r);
    if (v.empty()) return result;
    const int32_t w = WindowSize(repository, v.size());
    if (w < 1) return result;

    const jxDataFieldPtr field = repository.FieldAt(fieldIndex);
    const bool variation = method == jxLimitsBasedOnLowVariation || method == jxLimitsBasedOnHighVariation;
    const double reference = v.front();
    std::optional<DeviationSums> deviations;
    if (variation)
        deviations.emplace(repository, ColumnsOf(*field, fieldIndex), r.front(), r.back(), reference);

    // Window sums of the values that are not the no-value mark, from running sums.
    std::vector<double> sums(v.size() + 1, 0);
    std::vector<int32_t> counts(v.size() + 1, 0);
    for (size_t i = 0; i < v.size(); ++i) {
        bool counted = v[i] != NullValue;
        sums[i + 1] = sums[i] + (counted ? v[i] - reference : 0);
        counts[i + 1] = counts[i] + counted;
    }

    double bestAverage = method == jxLimitsBasedOnLowAverage ? NoMinimum : NullValue;
    double bestSD = method == jxLimitsBasedOnLowVariation ? NoMinimum : NullValue;
    double averageOfBestSD = bestSD;
    const size_t width = static_cast<size_t>(w);
    // Comparisons are strict, so of equal windows the first stays.
    for (size_t s = 0; s + width <= v.size(); ++s) {
        int32_t count = counts[s + width] - counts[s];
        if (count == 0) continue;
        double a = (sums[s + width] - sums[s]) / count + reference;
        int32_t firstRow = r[s], lastRow = r[s + width - 1];
        bool better = false;
        if (variation) {
            auto [squares, n] = deviations->SquaresAbout(a, firstRow, lastRow);
            double d = PopulationSDFromSquares(squares, n, *field);
            better = method == jxLimitsBasedOnHighVariation ? d > bestSD : d < bestSD;
            if (better) {
                bestSD = d;
                averageOfBestSD = a;
            }
        } else {
            better = method == jxLimitsBasedOnHighAverage ? a > bestAverage : a < bestAverage;
            if (better) bestAverage = a;
        }
        if (better) {
            result.first = firstRow;
            result.last = lastRow;
        }
    }

    if (variation) {
        result.sd = bestSD == NoMinimum ? NullValue : bestSD;
        result.average = averageOfBestSD == NoMinimum ? NullValue : averageOfBestSD;
    } else {
        result.average = bestAverage == NoMinimum ? NullValue : bestAverage;
        result.sd = result.first != 0 && result.last != 0
                        ? repository.GetPopulationSD(fieldIndex, result.first, result.last, result.average)
                        : NullValue;
    }
    return result;
}

void StatisticsCalculation::CalcDeviationLimits() {
    const double s = Number(DST_POPSD);
    const double m = Number(DST_AVERAGE);
    const bool known = s != NullValue && m != NullValue;
    const Multipliers k{repository_.SpecLimitMultiplier(), repository_.ControlLimitMultiplier(),
                        repository_.WarningLimitMultiplier()};
    const std::pair<jxDataStatTypeConstants, double> limits[] = {
        {DST_CALCUSL, s * k.spec + m},    {DST_CALCUCL, s * k.control + m}, {DST_CALCUWL, s * k.warning + m},
        {DST_CALCLWL, m - s * k.warning}, {DST_CALCLCL, m - s * k.control}, {DST_CALCLSL, m - s * k.spec},
    };
    for (const auto& [code, value] : limits) Store(code, known ? value : NullValue, fineFormat_);
}

void StatisticsCalculation::CalcLimitMethod() {
    const jxLimitMethodConstants method = field_->LimitMethod();
    double sd = NullValue;
    double average = NullValue;
    switch (method) {
        case jxLimitsBasedOnPopulation:
            sd = Number(DST_POPSD);
            average = Number(DST_AVERAGE);
            break;
        case jxLimitsBasedOnLowVariation:
        case jxLimitsBasedOnHighVariation:
        case jxLimitsBasedOnLowAverage:
        case jxLimitsBasedOnHighAverage: {
            MethodWindow window = CalcMethodWindow(repository_, fieldIndex_, start_, end_, method);
            sd = window.sd;
            average = window.average;
            selection_->setMethodStart(window.first);
            selection_->setMethodEnd(window.last);
            break;
        }
        default: {
            double rangeAverage = Number(DST_RANGEAVG);
            sd = rangeAverage == NullValue ? NullValue : rangeAverage / MovingRangeD2;
            average = Number(DST_AVERAGE);
        }
    }
    Store(DST_SDMETHOD, sd, fineFormat_);
    Store(DST_AVGMETHOD, average, fineFormat_);

    const double sigma = sd > 0 ? sd : SmallestSigma;
    const jxChartLimits& own = *field_->Limits();
    double t = average;
    const JxLimitType targetType = own.TGTType();
    if (targetType != JXLT_BLANK && targetType != JXLT_CALCULATED &&
        field_->TargetMethod() != jxTargetBasedOnCalc)
        t = own.TGT();
    if (t == NullValue) t = 0;

    const Multipliers k{repository_.SpecLimitMultiplier(), repository_.ControlLimitMultiplier(),
                        repository_.WarningLimitMultiplier()};
    jxChartLimits& calculated = *selection_->CalculatedLimits();
    for (auto set : {&jxChartLimits::setUSLType, &jxChartLimits::setUCLType, &jxChartLimits::setUWLType,
                     &jxChartLimits::setTGTType, &jxChartLimits::setLWLType, &jxChartLimits::setLCLType,
                     &jxChartLimits::setLSLType})
        (calculated.*set)(JXLT_CALCULATED);
    SetLimits(calculated, t, sigma, k);

    if (field_->CalculationType() != jxCalcTypeXBar) return;
    jxChartLimits& control = *selection_->ControlChartLimits();
    control.setUSLType(JXLT_BLANK);
    for (auto set : {&jxChartLimits::setUCLType, &jxChartLimits::setUWLType, &jxChartLimits::setTGTType,
                     &jxChartLimits::setLWLType, &jxChartLimits::setLCLType})
        (control.*set)(JXLT_CALCULATED);
    control.setLSLType(JXLT_BLANK);
    for (auto set :
         {&jxChartLimits::setUSL, &jxChartLimits::setUCL, &jxChartLimits::setUWL, &jxChartLimits::setTGT,
          &jxChartLimits::setLWL, &jxChartLimits::setLCL, &jxChartLimits::setLSL})
        (control.*set)(NullValue);
    const double m = Number(DST_AVERAGE);
    if (m == NullValue) return;
    int32_t n = std::min(field_->PopVars()->Count(), stats::kLargestSubgroup);
    // The factor is single precision on purpose; it widens to double here.
    const double a2 = stats::TableXR(n).A2;
    const double rangeAverage = Number(DST_RANGEAVG);
    control.setUCL(rangeAverage * a2 + m);
    control.setUWL(stats::Midpoint(m, control.UCL()));
    control.setTGT(m);
    control.setLCL(m - rangeAverage * a2);
    control.setLWL(stats::Midpoint(m, control.LCL()));
}

}  // namespace jxrep
