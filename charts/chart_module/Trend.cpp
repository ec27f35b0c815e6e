/*
 * Fits a straight or exponential trend to a field and derives limits and sigma distances from it.
 * The Calc functions run FitTrend and return slope M, intercept B and mean moving range MRBar,
 * which the caller passes on to the Set functions and the Z functions. Exponential fits work on
 * logarithms, so their M and B belong only with the exponential functions. The fit reads record
 * range 2, which must therefore be set beforehand, while the limits are written for all records.
 */
#include "charts/chart_module/Trend.h"

#include <cmath>
#include <functional>

#include "charts/chart_module/ChartErrors.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"

namespace jxcharts {

using namespace jxrep;

namespace {
// d2 of ranges of two values.
constexpr double kD2 = 1.128;
constexpr double kSmallestMovingRange = 0.0001;

enum class TrendKind { Linear, Exponential };

// Filled step by step, so after an error it still holds the parts that were finished.
struct TrendFit {
    double M = 0;
    double B = 0;
    double MRBar = 0;
    bool counted = false;  // false: the range held no number
};

// Accumulates the sums over record range 2; M and B hold what was computed when it failed.
void FitTrend(JxRepository& repository, int32_t fieldIndex, TrendKind kind, TrendFit& progress) {
    const double nullValue = repository.NullValue();
    const jxTibSelectionPtr range = repository.TibSelections()->Item(vb::Variant(2));
    double previous = nullValue;
    double n = 0, sx = 0, sy = 0, sxy = 0, sxx = 0, smr = 0;
    for (int32_t i = range->StartIndex(); i <= range->EndIndex(); ++i) {
        DataValueType cell;
        repository.GetValue(i, fieldIndex, cell);
        // Skipped records add nothing to the sums, and the next moving range then spans the gap
        // between the numbers on either side.
        if (cell.Value.IsEmpty() || !vb::IsNumeric(cell.Value)) continue;
        const double v = vb::CDbl(cell.Value);
        const double y = kind == TrendKind::Linear ? v : GetLog10(v);
        n += 1;
        sx = Checked(sx + i);
        sy = Checked(sy + y);
        sxy = Checked(sxy + Checked(y * i));
        sxx = Checked(sxx + static_cast<double>(i) * i);
        // Taken from the values themselves even in an exponential fit, because the limits add the
        // moving range to a trend in the field's own units.
        if (previous != nullValue) smr = Checked(smr + std::fabs(Checked(previous - v)));
        previous = v;
        if (i == range->EndIndex()) break;  // the index would step past the 32-bit range
    }
    if (n == 0) return;
    if (n >= 2) {
        progress.MRBar = smr / (n - 1);
        // Values 2, 4 and 6 at records 1 to 3 give sums 6, 12, 28 and 14, so M = (84 - 72) / (42 -
        // 36) = 2, B = 0 and MRBar = 4 / 2 = 2.
        progress.M = Checked(Checked(n * sxy - sx * sy) / Checked(n * sxx - sx * sx));
    } else {
        // One number has neither a moving range nor a slope, so the trend is level at that number.
        progress.MRBar = nullValue;
        progress.M = 0;
    }
    progress.B = Checked((sy - sx * progress.M) / n);
    progress.counted = true;
}

std::string ErrorBoxText(const vb::Error& e) {
    return "Error " + std::to_string(e.Number()) + ": " + e.Description();
}

void SetTrendLimits(JxRepository& repository, int32_t fieldIndex, double mrBar,
                    const std::function<double(int32_t)>& trendAt) {
    double mr = mrBar;
    // Without this substitute the limits would collapse onto the trend, or be spread by the null
    // value after a fit on one number.
    if (mr == 0 || mr == repository.NullValue()) mr = kSmallestMovingRange;
    // A mean moving range of 2.256 gives a sigma of 2, and a multiplier of 3 then puts the limit 6
    // from the trend.
    const double s = mr / kD2;
    for (int32_t i = 1; i <= repository.RecordCount(); ++i) {
        DataValueLimits limits;
        // Read first, so that whatever the structure holds besides the seven limits is written
        // back as it was. An error midway leaves the earlier records with their new limits.
        repository.GetValueLimits(i, fieldIndex, limits);
        const double t = Checked(trendAt(i));
        limits.USL = Checked(t + repository.SpecLimitMultiplier() * s);
        limits.UCL = Checked(t + repository.ControlLimitMultiplier() * s);
        limits.UWL = Checked(t + repository.WarningLimitMultiplier() * s);
        limits.TGT = t;
        limits.LWL = Checked(t - repository.WarningLimitMultiplier() * s);
        limits.LCL = Checked(t - repository.ControlLimitMultiplier() * s);
        limits.LSL = Checked(t - repository.SpecLimitMultiplier() * s);
        repository.SetValueLimits(i, fieldIndex, limits);
    }
}

double ExponentialTrend(int32_t i, double M, double B) {
    // This is 10^B * (10^M)^i: with B = 1 and M = 2, record 1 gives 10 * 100 = 1000. Each power is
    // checked by itself, before the product.
    return Checked(Checked(std::pow(10.0, B)) * Checked(std::pow(Checked(std::pow(10.0, M)), i)));
}
}  // namespace

void CalcLinearStats(JxRepository& Repository, int32_t FieldIndex, double& M, double& B, double& MRBar) {
    // Cleared first, so an error or a range without numbers leaves zeros.
    M = B = MRBar = 0;
    TrendFit fit;
    try {
        FitTrend(Repository, FieldIndex, TrendKind::Linear, fit);
    } catch (const vb::Error& e) {
        ui::MsgBox(ErrorBoxText(e), ui::vbOKOnly, "CalcLinearStats");
        ui::MsgBox("M: " + vb::CStr(vb::Variant(fit.M)) + ", B: " + vb::CStr(vb::Variant(fit.B)));
        return;
    }
    if (!fit.counted) return;
    M = fit.M;
    B = fit.B;
    MRBar = fit.MRBar;
}

void CalcExponentialStats(JxRepository& Repository, int32_t FieldIndex, double& M, double& B, double& MRBar) {
    TrendFit fit;
    try {
        FitTrend(Repository, FieldIndex, TrendKind::Exponential, fit);
    } catch (const vb::Error& e) {
        ui::MsgBox(ErrorBoxText(e), ui::vbOKOnly, "CalcExponentialStats");
        return;
    }
    if (!fit.counted) return;
    // Reached only after a complete fit, so the caller never gets a mix of old and new numbers.
    M = fit.M;
    B = fit.B;
    MRBar = fit.MRBar;
}

void SetLinearLimits(JxRepository& Repository, int32_t FieldIndex, double M, double B, double MRBar) {
    SetTrendLimits(Repository, FieldIndex, MRBar, [&](int32_t i) { return Checked(i * M + B); });
}

void SetExponentialLimits(JxRepository& Repository, int32_t FieldIndex, double M, double B, double MRBar) {
    SetTrendLimits(Repository, FieldIndex, MRBar, [&](int32_t i) { return ExponentialTrend(i, M, B); });
}

// B comes before M here, the reverse of the Calc and Set functions, and swapped doubles still
// compile.
double GetLinearZ(int32_t Index, double Value, double B, double M, double MRBar) {
    if (MRBar == 0) return 0;
    // Value 12 at Index 3 with B 2, M 2 and MRBar 2.256 lies 4 above the trend, which gives 2.
    const double z = (Value - B - Index * M) / MRBar * kD2;
    return std::isfinite(z) ? z : 0;
}

double GetExponentialZ(int32_t Index, double Value, double B, double M, double MRBar) {
    if (MRBar == 0) return 0;
    // The trend itself can raise an error for large powers, so this needs a catch besides the test
    // for a finite result.
    try {
        const double z = (Value - ExponentialTrend(Index, M, B)) * kD2 / MRBar;
        return std::isfinite(z) ? z : 0;
    } catch (const vb::Error&) {
        return 0;
    }
}

double GetLog10(double X) {
    // A value of 0 or less gives 0, so an exponential fit counts it as if it were 1.
    return X > 0 ? std::log(X) / std::log(10.0) : 0;
}

}  // namespace jxcharts
