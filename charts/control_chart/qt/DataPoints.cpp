// The data sets' points, lines or bars with their highlight marks; the cursor bar and the drag
// guide line; the record-axis labels; the caption; the design-time sample.
#include <cmath>

#include "charts/chart_module/ChartErrors.h"
#include "charts/chart_module/ChartTrace.h"
#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/NavigationFields.h"
#include "charts/chart_module/SampleData.h"
#include "charts/chart_module/Scale.h"
#include "charts/chart_module/TextMeasure.h"
#include "charts/control_chart/qt/ControlChart.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Rounding.h"

namespace jxcharts::qt {

using namespace jxrep;

namespace {
constexpr std::string_view kPlotPointsError = "An error occurred while plotting points.";

void Trace(std::string_view text) {
    DebugPrint("ControlChart", "PlotPoints", vb::Variant(std::string(text)));
}
}  // namespace

// Built anew for each call from the active selection's marker range, so point and line colours
// follow a moved marker. It needs a repository.
RecordColorRule ControlChart::ColorRule() const {
    const jxTibSelection& tib = Tib(selectionIndex_);
    return {{{tib.StartIndex(), tib.EndIndex()}}, repository_->RecordCount()};
}

Color ControlChart::GetPointColor(int32_t Index, Color Colour) const {
    return ColorRule().PointColor(Index, Colour);
}

Color ControlChart::GetLineColor(int32_t Index, Color Colour) const {
    return ColorRule().LineColor(Index, Colour);
}

void ControlChart::PlotPoints() {
    // The whole plot runs as one drawing step that carries its own error text. The two early
    // returns inside leave pointX_ as it was and write no end trace.
    DrawingStep(DC(), kControlChartSource, kPlotPointsError, true, [&] {
        Trace("Begin - PlotPoints");
        JxRepository& repository = *repository_;
        const int32_t n = repository.RecordCount();
        if (n == 0) return;
        jxSelection& own = chartField_->Selections()->ItemRef(vb::Variant(1));
        // Selection 1 of the chart's own field decides: with no points there, the extra data sets
        // are not plotted either.
        if (vb::CDbl(own.Statistics()->Item(DST_NUMPOINTS)->Value()) == 0) return;
        PlotSeries(DC(), repository, *dataSets_,
                   SeriesPlotOf(*this, scaleRatio_, scaleMin_, nullValue_, ColorRule()), pointX_);
        Trace("End - PlotPoints");
    });
}

void ControlChart::DrawCursorBar() {
    DrawCursorLine(cursorX_, ShowRangeChart_);
}

// Snaps x to a record and returns its number, or 0 without a repository. Record r stands at left +
// (r - 1) * spacing: with left 105 and spacing 10, record 4 is at 135, and an x of 137 ends there
// too.
int32_t ControlChart::MoveCursor(float X, bool ShowTip) {
    if (!repository_) return 0;
    const float left = static_cast<float>(ChartLeft() + 5);
    const float spacing = static_cast<float>(
        GetPointSpacing(left, static_cast<float>(ChartRight() - 5), repository_->RecordCount()));
    // A bar is already on the drawing. Its place is worked out again from its record, so this pass
    // falls exactly on the old line before the new one is drawn.
    if (cursorX_ != -1) {
        const int32_t old = GetPointIndexAt(cursorX_);
        cursorX_ = static_cast<float>(old - 1) * spacing + left;
        DrawCursorBar();
    }
    const int32_t record = GetPointIndexAt(X);
    cursorX_ = static_cast<float>(record - 1) * spacing + left;
    DrawCursorBar();
    if (!ShowTickMarks_ && ShowAxisBar_) DrawAxisBars(2);
    // Must come after the axis bars, because drawing them clears the strip the box lies in.
    if (ShowTip) DrawAxisBox(X);
    cursorVisible_ = true;
    DrawAnnotationField(X);
    return record;
}

void ControlChart::SetCursorIndex(int32_t Index, bool IncludeTip) {
    // An index outside the records is ignored and the cursor stays where it is.
    if (!repository_ || Index < 1 || Index > repository_->RecordCount()) return;
    // A chart resized since its drawing draws at its size first, or the redraw would wipe the bar.
    DrawIfDue();
    const float left = static_cast<float>(ChartLeft() + 5);
    const float spacing = static_cast<float>(
        GetPointSpacing(left, static_cast<float>(ChartRight() - 5), repository_->RecordCount()));
    // Turns the index into the x of its record, which MoveCursor turns back into the index:
    // spacing 10, Index 4 and left 105 give 40 - 10 + 105 = 135.
    MoveCursor(spacing * static_cast<float>(Index) - spacing + left, IncludeTip);
}

void ControlChart::DrawTickMarks() {
    JxRepository& repository = *repository_;
    if (repository.AxisField() == 0) {
        DC().SetBackgroundMode(BackgroundMode::Opaque);
        return;
    }
    // The labels stand upright, so the space each needs along the axis is its text height plus a
    // gap of 6. It is measured before the rotated font is selected.
    const int32_t pitch = GetTextHeight(DC(), "M") + 6;
    const jxcharts::Font previous = DC().SelectFont(CreateRotatedFont(DC(), 0, 270));
    try {
        const int32_t y0 = (ShowRangeChart_ ? layout_.RangeBottom : layout_.ChartBottom) + 2;
        // Wipes the strip from just below the lowest chart to the control's edge, so earlier
        // labels do not show through.
        DrawRectangle(DC(), 0, y0, ToPixel(Scale().ScaleWidth()), ToPixel(Scale().ScaleHeight()), BackColor(),
                      true);
        // How many labels fit side by side: 400 pixels at a pitch of 20 give 20.
        const double labels =
            vb::RoundHalfEven(static_cast<double>((ChartRight() - 5) - (ChartLeft() + 5)) / pitch);
        // Zero labels would make the division below fail, and counts beyond the 16-bit range are
        // refused too. The throw lands in the catch below, leaving the strip wiped and without
        // labels.
        if (labels == 0 || labels > 32767 || repository.RecordCount() > 32767)
            throw vb::Error(vb::err::Overflow);
        // 200 records and 20 labels give a step of 10; 12 records give 0, which is raised to 1 so
        // that the loop moves on.
        int32_t step = static_cast<int32_t>(repository.RecordCount() / labels);
        if (step < 1) step = 1;
        DC().SetBackgroundMode(BackgroundMode::Transparent);
        // Counting down from the end guarantees the last record a label; the first may go without,
        // as with 200, 190 down to 10.
        for (int32_t i = repository.RecordCount(); i >= 1; i -= step) {
            const float x = GetPointPosition(i);
            DrawLine(DC(), ToPixel(x), y0, ToPixel(x), y0 + 10, LineWidth_, kBlack, PS_SOLID);
            DC().TextOut(ToPixel(x + pitch / 2.0f), y0 + 10,
                         repository.GetFormattedData(i, repository.AxisField()) + " ");
        }
        DC().SetBackgroundMode(BackgroundMode::Opaque);
    } catch (const vb::Error&) {
        // Labels that do not fit are left out without a word.
    }
    // Outside the try block, so the upright font is put back whether or not the labels were drawn.
    DC().SelectFont(previous);
}

void ControlChart::DrawCaption() {
    Rect box;
    if (ShowNavigationControl()) {
        box = {navigation_->x(), navigation_->y(), navigation_->x() + navigation_->width(),
               navigation_->y() + navigation_->height()};
    } else {
        const bool annotated = repository_ && repository_->AnnotatedField1() != 0;
        // An annotated field leaves the caption half the chart's width: a chart from 40 to 440
        // ends the box at 240.
        const int32_t right =
            annotated ? ToPixel((ChartRight() - ChartLeft()) / 2.0 + ChartLeft()) : ChartRight();
        // The box stops above the chart's frame even if the text is taller: height 16 with
        // ChartTop at 12 gives 11.
        const int32_t bottom = std::min(GetControlTextHeight(OwnFont(), "M"), ChartTop() - 1);
        box = {ChartLeft(), 0, right, bottom};
    }
    const int32_t margin = 2 * DC().AverageCharWidth();
    DC().DrawText(Caption_, box, DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER,
                  {margin, margin});
}

void ControlChart::LoadSampleData() {
    repository_ = BuildSampleRepository(DisplayName());
    // The repository and a valid field index have to be in place before Refresh, or PrepareChart
    // would stop and the sample would stay blank.
    DataFieldIndex_ = 1;
    LoadNavigationItems(*navigation_->NavigationItems(), *repository_);
    navigation_->Refresh();
    Refresh();
}

}  // namespace jxcharts::qt
