/*
 * Turns values and record indexes into drawing coordinates and back, and settles the scale ends,
 * default record ranges and number masks. GetScaleMaxMin yields the ends of a scale, GetScaleRatio
 * turns a span into drawing units per value unit, and GetScalePosition applies such a ratio from a
 * base value and an offset. Horizontally, GetIndexPosition spreads records by GetPointSpacing. The
 * functions keep no state here, but GetScaleMaxMin reads the thread's shared null value, so its
 * result depends on what was stored there.
 */
#include "charts/chart_module/Scale.h"

#include <cmath>

#include "charts/chart_module/ChartErrors.h"
#include "charts/chart_module/LimitChoice.h"
#include "charts/chart_module/SharedNullValue.h"
#include "platform/vb/Rounding.h"

namespace jxcharts {

using namespace jxrep;

namespace {
constexpr std::string_view kScaleRatioError = "An error occurred while calculating the scale ratio.";
constexpr std::string_view kScaleRatioSource = "ControlChart.GetScaleRatio";
constexpr std::string_view kScaleMaxMinError = "An error occurred while calculating scale max and min.";
constexpr std::string_view kTibIndexesError = "An error occurred setting the tib indexes.";

template <class T>
T& Required(const std::shared_ptr<T>& object) {
    if (!object) throw vb::Error(vb::err::ObjectVariableNotSet);
    return *object;
}
}  // namespace

double GetScaleRatio(double ExtentA, double ExtentB, double SpanHigh, double SpanLow) {
    return AsStep(kScaleRatioError, kScaleRatioSource, [&] {
        double span = Checked(SpanHigh - SpanLow);
        // Equal scale ends give 0 instead of a division by zero, and GetScalePosition then puts
        // every value at Offset.
        return span > 0 ? Checked(Checked(ExtentA - ExtentB) / span) : 0.0;
    });
}

double GetScalePosition(double Ratio, double Value, double Base, float Offset) {
    // Base lands on Offset. With Ratio 4, Base 10 and Offset 5, the value 12 lands on 13.
    return Checked(Checked(Checked(Value - Base) * Ratio) + Offset);
}

double GetPointSpacing(float Start, float End, int32_t Count) {
    // Count points have Count - 1 gaps: 11 points from 5 to 105 lie 10 apart. One point has no
    // gap, and the test avoids dividing by zero.
    return Count >= 2 ? Checked((static_cast<double>(End) - Start) / (Count - 1)) : 0.0;
}

float GetIndexPosition(int32_t Index, int32_t Count, int32_t Margin, const Rect& rect) {
    const float left = static_cast<float>(CheckedLong(static_cast<double>(rect.Left) + Margin));
    const float right = static_cast<float>(CheckedLong(static_cast<double>(rect.Right) - Margin));
    // Index 1 sits on the left margin. With a rect from 0 to 110, Margin 5 and 11 records, index 3
    // lies at 5 + 2 * 10 = 25.
    double x = Checked(left + (static_cast<double>(Index) - 1) * GetPointSpacing(left, right, Count));
    // The sum is a double, so it is compared with the largest float before it is narrowed.
    if (std::fabs(x) > 3.4028234663852886e38) throw vb::Error(vb::err::Overflow);
    return static_cast<float>(x);
}

int32_t GetBarIndexAt(double Start, double Margin1, double End, double Margin2, double Pos, int32_t Count) {
    const double lo = Checked(Start + Margin1);
    const double span = Checked(Checked(End - Margin2) - lo);
    if (!(span > 0)) return 0;
    // With 10 bars over a span of 100 from 0, Pos 42 gives 5.2 and so bar 5. Ties go to the even
    // number: 35 gives 4.5 and bar 4, 45 gives 5.5 and bar 6.
    return CheckedLong(vb::RoundHalfEven(Checked(Count / span * (Pos - lo) + 1)));
}

void GetScaleMaxMin(const jxDataFieldPtr& Field, const jxChartLimitsPtr& OwnLimits,
                    const jxChartLimitsPtr& CalcLimits, double ExtraHigh, double ExtraLow, double DataMax,
                    double DataMin, double& ScaleMax, double& ScaleMin) {
    AsStep(kScaleMaxMinError, kLibrarySource, [&] {
        const jxChartLimits& own = Required(OwnLimits);
        const jxChartLimits& calc = Required(CalcLimits);
        const jxDataField& field = Required(Field);
        double hi = DataMax, lo = DataMin;
        // Moves one end outward to a limit and never inward. A blank limit is skipped before its
        // value is read, so it cannot stretch the scale.
        auto pull = [&](LimitName name, bool upward) {
            if (LimitTypeOf(own, name) == JXLT_BLANK) return;
            double value = ChosenLimit(own, calc, name);
            if (upward && value > hi) hi = value;
            if (!upward && value < lo) lo = value;
        };
        // The target is in both lists because it may lie above or below the data.
        for (LimitName name : {LimitName::USL, LimitName::UCL, LimitName::UWL, LimitName::TGT})
            pull(name, true);
        for (LimitName name : {LimitName::LSL, LimitName::LCL, LimitName::LWL, LimitName::TGT})
            pull(name, false);
        // An extra value equal to the shared null value counts as not given. While that value is
        // still 0, an extra of 0 is ignored too.
        const double nullValue = SharedNullValue();
        if (ExtraHigh != nullValue && ExtraHigh > hi) hi = ExtraHigh;
        if (ExtraLow != nullValue && ExtraLow < lo) lo = ExtraLow;
        // The field's own range cuts the scale only when both its ends are nonzero, so a field
        // with a minimum of 0 is not cut at either end.
        if (field.MaximumValue() != 0 && field.MinimumValue() != 0) {
            if (hi > field.MaximumValue()) hi = field.MaximumValue();
            if (lo < field.MinimumValue()) lo = field.MinimumValue();
        }
        const double span = Checked(hi - lo);
        // The widening follows the cut, so the scale may pass the field's own maximum: 100 to 200
        // becomes 95 to 205.
        ScaleMax = Checked(hi + span * 0.05);
        ScaleMin = Checked(lo - span * 0.05);
    });
}

int32_t GetMidIndex(int32_t A, int32_t B) {
    // The 64-bit difference cannot wrap for indexes of opposite sign. Halving drops the fraction,
    // so 1 and 10 give 1 + 4 = 5.
    const int64_t difference = static_cast<int64_t>(B) - A;
    CheckedLong(static_cast<double>(difference));
    return A + static_cast<int32_t>(difference / 2);
}

// An index of 0 means not set, and only such indexes get a default while there are records. A
// range that the caller set keeps its ends.
void SetTibIndexes(const JxRepositoryPtr& Repository, int16_t SelectionIndex) {
    AsStep(kTibIndexesError, kLibrarySource, [&] {
        JxRepository& repository = Required(Repository);
        const jxTibSelections& tibs = Required(repository.TibSelections());
        auto tib = [&](int n) { return tibs.Item(vb::Variant(n)); };
        const int32_t records = repository.RecordCount();
        auto fillStart = [](const jxTibSelectionPtr& t, int32_t value) {
            if (t->StartIndex() == 0) t->setStartIndex(value);
        };
        auto fillEnd = [](const jxTibSelectionPtr& t, int32_t value) {
            if (t->EndIndex() == 0) t->setEndIndex(value);
        };
        // Without records no range can be valid, so here even ranges that were set go back to 0.
        if (records == 0) {
            for (int n = 1; n <= tibs.Count(); ++n) {
                tib(n)->setStartIndex(0);
                tib(n)->setEndIndex(0);
            }
            return;
        }
        fillStart(tib(1), 1);
        fillEnd(tib(1), records);
        const jxTibSelectionPtr base = tib(2);
        auto startOrFirst = [&] { return base->StartIndex() != 0 ? base->StartIndex() : 1; };
        auto endOrLast = [&] { return base->EndIndex() != 0 ? base->EndIndex() : records; };
        // The order matters, as the middle is taken from the outer ends filled just before, and
        // the second range starts after the first one's end. With 10 records and nothing set,
        // range 3 becomes 1 to 5 and range 4 becomes 6 to 10. Range 2 supplies the outer ends but
        // is not filled itself.
        if (repository.Compare()) {
            const jxTibSelectionPtr first = tib(3), second = tib(4);
            fillStart(first, startOrFirst());
            fillEnd(second, endOrLast());
            fillEnd(first, GetMidIndex(first->StartIndex(), second->EndIndex()));
            fillStart(second, first->EndIndex() + 1);
            return;
        }
        if (SelectionIndex == 2) {
            fillStart(base, 1);
            fillEnd(base, records);
        } else if (SelectionIndex == 3 || SelectionIndex == 4) {
            // Without a comparison, range 3 or 4 takes the ends of range 2, or the first and last
            // record where those are 0.
            const jxTibSelectionPtr own = tib(SelectionIndex);
            fillStart(own, startOrFirst());
            fillEnd(own, endOrLast());
        }
    });
}

bool IsNumericField(int32_t FieldType) {
    // Relies on the order of the enumeration: a type placed between these two counts as numeric.
    return FieldType >= jxNumeric && FieldType <= jxCalculated;
}

bool IsChartable(int32_t FieldType, const jxChartLimitsPtr& Limits) {
    // Checked before the type, so null Limits raise an error for a text field too.
    const jxChartLimits& limits = Required(Limits);
    if (!IsNumericField(FieldType)) return false;
    for (LimitName name : kAllLimits)
        if (LimitTypeOf(limits, name) != JXLT_BLANK) return true;
    return false;
}

bool CalculateStaleStatistics(JxRepository& Repository, int32_t FieldIndex, int16_t Selection) {
    jxSelection& selection = Repository.FieldAt(FieldIndex)->Selections()->ItemRef(vb::Variant(Selection));
    // Statistics that are still valid return at once, so repeated calls do not calculate again.
    if (!selection.Statistics()->StatsInvalid()) return true;
    try {
        Repository.CalcStatistics(static_cast<int16_t>(FieldIndex), Selection);
    } catch (const vb::Error&) {
        return false;
    }
    // The flag is read again, since a calculation that returns without an error may still leave
    // the statistics stale.
    return !selection.Statistics()->StatsInvalid();
}

std::string GetFormatString(int32_t Width, int16_t Decimals) {
    if (Decimals < 0 || Width <= 0 || Decimals >= Width) return "";
    std::string mask(static_cast<size_t>(Width), '#');
    if (Decimals == 0) {
        mask.back() = '0';
        return mask;
    }
    // Width 6 with 2 decimals puts the point at position 4 and gives "##0.00". Width 3 with 2
    // decimals leaves no room for a leading digit and gives ".00".
    const int32_t point = Width - Decimals;  // 1-based position of the point
    if (point > 1) mask[point - 2] = '0';
    mask[point - 1] = '.';
    for (int32_t i = point; i < Width; ++i) mask[i] = '0';
    return mask;
}

}  // namespace jxcharts
