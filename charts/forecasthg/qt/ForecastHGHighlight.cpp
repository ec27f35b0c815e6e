// The highlighted bar of a record painted over the picture.
#include <cmath>

#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/Scale.h"
#include "charts/forecasthg/qt/ForecastHG.h"

namespace jxcharts::qt {

using namespace jxrep;

// Repaints one record's bar, in the highlight colour or, when clearing, in its normal colour, and
// returns true only if something was painted. Class 0 means the record has no bar. For class k the
// bar spans BarEdges[k] to BarEdges[k + 1], so both entries must exist.
bool ForecastHG::PaintBar(int32_t Record, bool clearing) {
    JxRepository& repository = *repository_;
    const int16_t k = RecordClass(repository, DataFieldIndex_, fit_, classes_, Record);
    if (k == 0) return false;
    if (!chartColors_) throw vb::Error(vb::err::ObjectVariableNotSet);
    const jxChartColors& colors = *chartColors_;
    const double ratio = GetScaleRatio(chartTop_, chartBottom_, scaleMax_, scaleMin_);
    const auto x0 = static_cast<float>(chartLeft_ + (chartRight_ - chartLeft_) * 0.075);
    const double u = GetPointSpacing(x0, chartRight_ - x0, MaxFrequency_ + 1);
    const double y1 = Position(ratio, classes_.BarEdges[k + 1]), y2 = Position(ratio, classes_.BarEdges[k]);
    // In compare mode two selections share one class band. With y1 = 100 and y2 = 120, half is 10:
    // selection 3 takes 100 to 110 and selection 4 takes 110 to 120.
    const double half = std::fabs(y2 - y1) / 2;
    auto paint = [&](double top, double bottom, double count, Color fill) {
        const int32_t left = ToPixel(x0), right = ToPixel(x0 + u * count);
        DrawRectangle(DC(), left, ToPixel(top), right, ToPixel(bottom), fill, true);
        DrawRectangle(DC(), left, ToPixel(top), right, ToPixel(bottom), colors.ChartPointColor(), false);
    };
    // Both ends of a selection's range count as inside it.
    auto holds = [&](int n) {
        const jxTibSelectionPtr range = repository.TibSelections()->Item(vb::Variant(n));
        return range->StartIndex() <= Record && Record <= range->EndIndex();
    };
    const Color highlight = colors.StatHighlightColor();
    bool painted = false;
    if (repository.Compare()) {
        if (holds(3)) {
            paint(y1, y2 - half, classes_.PrimaryFrequencies[k],
                  clearing ? colors.ChartLineColor() : highlight);
            painted = true;
        }
        if (holds(4)) {
            paint(y1 + half, y2, classes_.SecondaryFrequencies[k],
                  clearing ? colors.ChartPointColor() : highlight);
            painted = true;
        }
    } else if (holds(2)) {
        paint(y1, y2, classes_.PrimaryFrequencies[k], clearing ? colors.ChartLineColor() : highlight);
        painted = true;
    }
    return painted;
}

void ForecastHG::HighlightBar(int32_t NewDataIndex) {
    try {
        if (!repository_) throw vb::Error(vb::err::ObjectVariableNotSet);
        // The record is remembered only once its bar was painted, so ClearHighlight has a bar to
        // restore. An index outside 1 to RecordCount leaves the remembered record as it was.
        if (NewDataIndex >= 1 && NewDataIndex <= repository_->RecordCount() && PaintBar(NewDataIndex, false))
            highlightedRecord_ = NewDataIndex;
        update();
    } catch (const vb::Error&) {
        // The host's record moves on whether or not a bar could be shown.
    }
}

void ForecastHG::ClearHighlight() {
    try {
        if (highlightedRecord_ != 0) {
            if (!repository_) throw vb::Error(vb::err::ObjectVariableNotSet);
            // Zero stands for no highlight. If nothing could be repainted, the record is kept and
            // a later call tries again.
            if (PaintBar(highlightedRecord_, true)) highlightedRecord_ = 0;
        }
        update();
    } catch (const vb::Error&) {
    }
}

}  // namespace jxcharts::qt
