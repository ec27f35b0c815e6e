// The user bars: the classes counted and drawn as horizontal bars from the left margin, the spread
// of each selection marked in that margin, and the count axis under the chart.
#include <algorithm>

#include "charts/chart_module/ChartErrors.h"
#include "charts/chart_module/ChartTrace.h"
#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/Scale.h"
#include "charts/chart_module/TextMeasure.h"
#include "charts/histogram/HistogramTexts.h"
#include "charts/histogram/qt/Histogram.h"
#include "platform/vb/Conversions.h"

namespace jxcharts::qt {

using namespace jxrep;

namespace {
void Trace(const std::string& text) {
    DebugPrint("Histogram", "DrawUserBars", vb::Variant(text));
}

// The value is narrowed to single precision first, so the trace shows a Single's few digits, not a
// double's long tail.
std::string SingleText(double v) {
    return vb::CStr(vb::Variant(static_cast<float>(v)));
}

// Reads one statistic of a selection as a plain number. DrawSpreadMarkers compares the result with
// the repository's null value before using it as a position.
double HistogramBarsStatisticValue(jxSelection& selection, jxDataStatTypeConstants code) {
    return vb::CDbl(selection.Statistics()->Item(code)->Value());
}
}  // namespace

// With the frame's left edge at 0, an origin at 30 and the chart's right edge at 400, the counts
// end at 370.
double Histogram::CountEnd(double origin) const {
    // As far from the right edge as the origin lies from the frame's left edge, on a page too.
    return chartRight_ - (origin - Scale().ScaleLeft());
}

// Counts the classes, derives the pixel length of one count, paints bars and spread markers inside
// the chart rectangle and last the axis below it. The counts stay in classes_ and MaxFrequency_
// afterwards, because PaintHighlight rebuilds a single bar from them.
void Histogram::DrawUserBars(double Ratio) {
    RestoringOnError(
        DC(),
        [&] {
            JxRepository& repository = *repository_;
            // A secondary field of 0 stands for no second field. When the classes cannot be
            // formed, the method leaves before any drawing and MaxFrequency_ keeps its former
            // value.
            if (!ClassValues(repository, {DataFieldIndex_, PrimarySelection_},
                             {SecondaryField_, SecondarySelection_}, scaleMin_, scaleMax_, classes_))
                return;
            MaxFrequency_ = classes_.MaxFrequency;
            // The left 7.5 % of the chart is kept free for the spread markers: a chart 400 pixels
            // wide gives a margin of 30. PaintHighlight uses the same share, so the two must
            // change together or highlights will miss their bars.
            const auto margin = static_cast<int16_t>(ToPixel((chartRight_ - chartLeft_) * 0.075));
            const auto origin = static_cast<float>(chartLeft_ + margin);
            // One more than the highest frequency is passed, so the number is 1 and not 0 when no
            // value falls in a class. PaintHighlight makes the same call to get bars of the same
            // length.
            const double step = static_cast<float>(
                GetPointSpacing(origin, static_cast<float>(CountEnd(origin)), MaxFrequency_ + 1));
            auto y = [&](double v) {
                return static_cast<float>(
                    GetScalePosition(Ratio, v, scaleMin_, static_cast<float>(chartBottom_)));
            };
            auto bar = [&](float top, double count, float bottom, Color colour, bool filled) {
                DrawRectangle(DC(), ToPixel(origin), ToPixel(top), ToPixel(origin + step * count),
                              ToPixel(bottom), colour, filled);
            };
            // Raised before SaveState, so at this point there is no saved drawing state to give
            // back.
            if (!chartColors_) throw vb::Error(vb::err::ObjectVariableNotSet);
            const jxChartColors& colors = *chartColors_;
            DC().SaveState();
            DC().SetClipRect({chartLeft_, chartTop_, chartRight_, chartBottom_});
            for (int16_t t = 1; t <= classes_.BarCount; ++t) {
                // Class t lies between BarEdges[t] and BarEdges[t + 1], counted from 1, so
                // BarEdges needs BarCount + 2 entries. The upper edge has the smaller y, because
                // pixels grow downwards.
                const float low = y(classes_.BarEdges[t]), high = y(classes_.BarEdges[t + 1]);
                const double primary = classes_.PrimaryFrequencies[t];
                if (SecondaryField_ == 0) {
                    bar(high, primary, low, colors.ChartLineColor(), true);
                    bar(high, primary, low, colors.ChartPointColor(), false);
                    continue;
                }
                const double secondary = classes_.SecondaryFrequencies[t];
                // Two fields share the height of a class. With high at 100 and low at 140, half is
                // 20: the primary bar fills 100 to 120, the secondary 120 to 140, and one outline
                // runs from 100 to 140 at the longer of the two counts.
                const float half = (low - high) / 2;
                bar(high, primary, low - half, colors.ChartLineColor(), true);
                bar(high + half, secondary, low, colors.ChartPointColor(), true);
                bar(high, std::max(primary, secondary), low, colors.ChartPointColor(), false);
            }
            DrawSpreadMarkers(Ratio, margin);
            // The clip has to end here, since the axis ticks and the count label lie below
            // chartBottom_ and would be cut away.
            DC().RestoreState();
            DrawCountAxis(origin, step);
        },
        [&](const vb::Error& e) {
            Trace("ERROR: " + e.Description());
            RaiseStepError(kUserBarsError, kHistogramSource, e);
        });
}

// Draws a box from the lower to the upper calculated limit of each selection, with a line at the
// average. It relies on DrawUserBars for the colours check, the clip and the margin width, and
// reads chartColors_ without testing it again.
void Histogram::DrawSpreadMarkers(double Ratio, int32_t margin) {
    JxRepository& repository = *repository_;
    const double nullValue = repository.NullValue();
    const jxChartColors& colors = *chartColors_;
    // Turns a fraction of the margin into a pixel: with chartLeft_ at 40 and a margin of 40, 0.25
    // gives 50 and 0.75 gives 70.
    auto x = [&](double f) { return ToPixel(chartLeft_ + f * margin); };
    auto y = [&](double v) {
        return static_cast<float>(GetScalePosition(Ratio, v, scaleMin_, static_cast<float>(chartBottom_)));
    };
    // An end without a statistic lies on the edge it heads for.
    auto upper = [&](jxSelection& s) {
        const double v = HistogramBarsStatisticValue(s, DST_CALCUCL);
        // A limit above the chart is held at its top edge: y 5 with chartTop_ at 20 becomes 20.
        // The lower end is held at chartBottom_ in the same way.
        return v == nullValue ? static_cast<float>(chartTop_) : std::max(y(v), static_cast<float>(chartTop_));
    };
    auto lower = [&](jxSelection& s) {
        const double v = HistogramBarsStatisticValue(s, DST_CALCLCL);
        return v == nullValue ? static_cast<float>(chartBottom_)
                              : std::min(y(v), static_cast<float>(chartBottom_));
    };
    auto average = [&](jxSelection& s, double from, double to) {
        const double v = HistogramBarsStatisticValue(s, DST_AVERAGE);
        // Without an average there is no line. An average outside the scale is not held at an edge
        // as the limits are; the clip set by DrawUserBars hides it.
        if (v == nullValue) return;
        const int32_t at = ToPixel(y(v));
        DrawLine(DC(), x(from), at, x(to), at, LineWidth_, colors.AverageLineColor(), PS_SOLID);
    };
    auto box = [&](double from, double to, float top, float bottom, Color colour, bool filled) {
        DrawRectangle(DC(), x(from), ToPixel(top), x(to), ToPixel(bottom), colour, filled);
    };
    if (SecondaryField_ == 0) {
        jxSelection& s = dataField_->Selections()->ItemRef(vb::Variant(2));
        const float top = upper(s), bottom = lower(s);
        // The order matters: the fill would cover the average line, and the outline goes last to
        // stay whole.
        box(0.25, 0.75, top, bottom, colors.ChartLineColor(), true);
        average(s, 0.25, 0.75);
        box(0.25, 0.75, top, bottom, colors.ChartPointColor(), false);
        return;
    }
    jxSelection& p = dataField_->Selections()->ItemRef(vb::Variant(PrimarySelection_));
    jxSelection& s = repository.Fields()
                         ->Item(vb::Variant(SecondaryField_))
                         ->Selections()
                         ->ItemRef(vb::Variant(SecondarySelection_));
    // The common outline takes in both boxes. Tops of 40 and 55 with bottoms of 120 and 110 give
    // an outline from 40 to 120.
    const float outerTop = std::min(upper(p), upper(s)), outerBottom = std::max(lower(p), lower(s));
    const float primaryTop = upper(p), primaryBottom = lower(p);
    Trace("Before Cap Top=" + SingleText(primaryTop) + ", Chart Top=" + std::to_string(chartTop_));
    Trace("Before Cap Bottom=" + SingleText(primaryBottom) +
          ", Chart Bottom=" + std::to_string(chartBottom_));
    // The primary selection takes the left half of the marker and the secondary the right half,
    // each with its own average line; the shared outline follows once both are filled.
    box(0.25, 0.5, primaryTop, primaryBottom, colors.ChartLineColor(), true);
    average(p, 0.25, 0.5);
    const float secondaryTop = upper(s), secondaryBottom = lower(s);
    Trace("After Cap Top=" + SingleText(secondaryTop) + ", Chart Top=" + std::to_string(chartTop_));
    Trace("After Cap Bottom=" + SingleText(secondaryBottom) +
          ", Chart Bottom=" + std::to_string(chartBottom_));
    box(0.5, 0.75, secondaryTop, secondaryBottom, colors.ChartPointColor(), true);
    average(s, 0.5, 0.75);
    box(0.25, 0.75, outerTop, outerBottom, colors.ChartPointColor(), false);
}

void Histogram::DrawCountAxis(float origin, double step) {
    // Up to a count of 50 each count has a tick. Above that the whole-number division thins them
    // out: 99 still gives a step of 1, 120 gives 2 and 260 gives 5.
    const int32_t tick = MaxFrequency_ <= 50 ? 1 : std::max(1, MaxFrequency_ / 50);
    const double h = GetTextHeight(DC(), "M") / 2.0;
    const int32_t top = chartBottom_, bottom = ToPixel(chartBottom_ + h);
    // Returns the tick's x so that the label can be set under the last one.
    auto mark = [&](int32_t count) {
        const int32_t at = ToPixel(origin + step * count);
        DrawLine(DC(), at, top, at, bottom, LineWidth_, kBlack, PS_SOLID);
        return at;
    };
    // The highest count is left out of the loop and marked on its own, because the step may not
    // reach it: at 125 with a step of 2 the loop ends at 124. With a highest count of 0 the loop
    // draws nothing and the single mark falls on the origin.
    for (int32_t c = 0; c < MaxFrequency_; c += tick) mark(c);
    const int32_t last = mark(MaxFrequency_);
    DC().TextOut(last, bottom, std::to_string(MaxFrequency_));
}

}  // namespace jxcharts::qt
