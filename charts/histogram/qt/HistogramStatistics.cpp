// The shares of values beyond the limits, and the highlighted bar of a row painted over the
// picture.
#include <cmath>

#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/Scale.h"
#include "charts/control_chart/RangeValues.h"
#include "charts/histogram/qt/Histogram.h"
#include "platform/vb/Conversions.h"

namespace jxcharts::qt {

using namespace jxrep;

namespace {
// The two name lists run in parallel from USL down to LSL. The notify loop takes its length from
// this one and indexes both, so they must stay equally long.
constexpr const char* kAboveNames[] = {"PercentAboveUSL", "PercentAboveUCL", "PercentAboveUWL",
                                       "PercentAboveTGT", "PercentAboveLWL", "PercentAboveLCL",
                                       "PercentAboveLSL"};
constexpr const char* kBelowNames[] = {"PercentBelowUSL", "PercentBelowUCL", "PercentBelowUWL",
                                       "PercentBelowTGT", "PercentBelowLWL", "PercentBelowLCL",
                                       "PercentBelowLSL"};
}  // namespace

// Recomputes the shares into shares_ and valueCount_, then announces all fourteen properties. A
// failure announces them too, before the error goes on to the caller.
void Histogram::CalculateHistogramStatistics() {
    // The shares are properties the container hears about, as the public setters tell it.
    auto notify = [&] {
        for (size_t i = 0; i < std::size(kAboveNames); ++i) {
            PropertyChanged(kAboveNames[i]);
            PropertyChanged(kBelowNames[i]);
        }
    };
    try {
        CalculateLimitShares(*repository_, DataFieldIndex_, *fieldLimits_, *primaryLimits_, shares_,
                             valueCount_);
    } catch (const vb::Error&) {
        notify();
        throw;
    }
    notify();
}

// Paints one row's class bar over the finished picture, either highlighted or, when clearing, in
// its normal colours. The geometry is rebuilt from classes_, MaxFrequency_ and the scale, so
// DrawUserBars must have run before. Returns false with nothing drawn for a cell that is not
// numeric or a row outside the selection's range.
bool Histogram::PaintHighlight(int32_t Row, bool UseSecondaryField, bool clearing) {
    JxRepository& repository = *repository_;
    if (!chartColors_) throw vb::Error(vb::err::ObjectVariableNotSet);
    const jxChartColors& colors = *chartColors_;
    const double ratio = GetScaleRatio(chartTop_, chartBottom_, scaleMax_, scaleMin_);
    const auto origin = static_cast<float>(chartLeft_ + 0.075 * (chartRight_ - chartLeft_));
    const double step = GetPointSpacing(origin, static_cast<float>(CountEnd(origin)), MaxFrequency_ + 1);
    const int32_t column = UseSecondaryField ? SecondaryField_ : DataFieldIndex_;
    DataValueType cell;
    repository.GetValue(Row, column, cell);
    if (!IsNumericCell(cell.Value)) return false;
    const double v = vb::CDbl(cell.Value);
    const std::vector<double>& edges = classes_.BarEdges;
    const int16_t bars = classes_.BarCount;
    // The last class reads edges[bars + 1], so 10 bars need 12 entries, slot 0 included.
    if (edges.size() < static_cast<size_t>(bars) + 2) throw vb::Error(vb::err::SubscriptOutOfRange);
    // A value above the last bar's lower edge belongs to that bar even beyond its upper edge: with
    // 10 bars, edges[10] at 95 and edges[11] at 100, a value of 103 still gives class 10.
    const int16_t g = v > edges[bars] ? bars : ClassOf(edges, bars, v);
    auto y = [&](double value) {
        return GetScalePosition(ratio, value, scaleMin_, static_cast<float>(chartBottom_));
    };
    const double high = y(edges[g + 1]), low = y(edges[g]);
    const double half = std::fabs(low - high) / 2;
    const bool secondaryHalf = SecondaryField_ != 0 && UseSecondaryField;
    const int16_t range = secondaryHalf ? SecondarySelection_ : PrimarySelection_;
    const double count = secondaryHalf ? classes_.SecondaryFrequencies[g] : classes_.PrimaryFrequencies[g];
    double top = high, bottom = low;
    // The same split as in DrawUserBars: for a class from 100 to 140, the secondary bar covers 120
    // to 140 and the primary 100 to 120.
    if (SecondaryField_ != 0) {
        if (secondaryHalf)
            top = high + half;
        else
            bottom = low - half;
    }
    const jxTibSelectionPtr tib = repository.TibSelections()->Item(vb::Variant(range));
    // Both ends of the range belong to the selection. A row outside it was not counted in this
    // bar.
    if (Row < tib->StartIndex() || Row > tib->EndIndex()) return false;
    // Clearing fills with the colour DrawUserBars gave this bar, so the picture looks as it did
    // before the highlight.
    const Color fill = !clearing       ? colors.StatHighlightColor()
                       : secondaryHalf ? colors.ChartPointColor()
                                       : colors.ChartLineColor();
    const int32_t left = ToPixel(origin), right = ToPixel(origin + step * count);
    DrawRectangle(DC(), left, ToPixel(top), right, ToPixel(bottom), fill, true);
    // The fill has just covered the old outline, so it is drawn again.
    DrawRectangle(DC(), left, ToPixel(top), right, ToPixel(bottom), colors.ChartPointColor(), false);
    return true;
}

// highlightIndex_ is set only once a bar has really been painted. It holds a single row and an
// earlier highlight is not repainted here, so ClearHighlight has to come before the next row. A
// row outside 1 to RecordCount only asks for a repaint.
void Histogram::HighlightBar(int32_t NewDataIndex, bool UseSecondaryField) {
    try {
        if (!repository_) throw vb::Error(vb::err::ObjectVariableNotSet);
        if (NewDataIndex >= 1 && NewDataIndex <= repository_->RecordCount() &&
            PaintHighlight(NewDataIndex, UseSecondaryField, false))
            highlightIndex_ = NewDataIndex;
        update();
    } catch (const vb::Error&) {
        // The host's record moves on whether or not a bar could be shown.
    }
}

// The field of the highlight is not remembered, so the caller must pass the same UseSecondaryField
// as to HighlightBar. When the bar cannot be repainted, highlightIndex_ stays set and a later call
// tries again.
void Histogram::ClearHighlight(bool UseSecondaryField) {
    try {
        if (highlightIndex_ != 0) {
            if (!repository_) throw vb::Error(vb::err::ObjectVariableNotSet);
            if (PaintHighlight(highlightIndex_, UseSecondaryField, true)) highlightIndex_ = 0;
        }
        update();
    } catch (const vb::Error&) {
    }
}

}  // namespace jxcharts::qt
