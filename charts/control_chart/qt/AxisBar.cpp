// The strip below the chart: the axis bar naming the ends of the selection, the box with the
// values of the record under the pointer; and the annotation box in the top row.
#include "charts/chart_module/AxisStripText.h"
#include "charts/chart_module/ChartErrors.h"
#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/TextMeasure.h"
#include "charts/control_chart/qt/ControlChart.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"

namespace jxcharts::qt {

using namespace jxrep;

namespace {
constexpr std::string_view kAxisBarError = "An error occurred while drawing axis bar.";
constexpr std::string_view kAxisBoxError = "An error occurred while drawing axis box.";
constexpr std::string_view kAnnotationError = "An error occurred while drawing annotation field.";
}  // namespace

void ControlChart::DrawAxisBars(int32_t singleTib) {
    // Cleared first because in a comparison each bar fills only its own span and would leave old
    // drawing beside it.
    ClearAxisBar(ShowRangeChart_);
    if (repository_->Compare()) {
        DrawAxisBar(Tib(3).StartIndex(), Tib(3).EndIndex(), chartColors_->ChartLineColor(), kWhite);
        DrawAxisBar(Tib(4).StartIndex(), Tib(4).EndIndex(), chartColors_->ChartPointColor(), kWhite);
    } else {
        DrawAxisBar(Tib(singleTib).StartIndex(), Tib(singleTib).EndIndex(), kWhite, kBlack);
    }
}

void ControlChart::DrawAxisBar(int32_t StartIndex, int32_t EndIndex, int32_t BackColour, int32_t ForeColour) {
    DrawingStep(DC(), kControlChartSource, kAxisBarError, true, [&] {
        if (!repository_) return;
        JxRepository& repository = *repository_;
        // Joins the axis value and the first annotation with a space, "12" and "A" to "12 A". A
        // record number outside the repository gives an empty text instead of a failed lookup.
        auto axisText = [&](int32_t record) {
            std::string text;
            if (record < 1 || record > repository.RecordCount()) return text;
            if (FieldCounts(repository.AxisField()))
                text = OrNoText(repository.GetFormattedData(record, repository.AxisField()));
            if (FieldCounts(repository.AnnotatedField1()))
                text += " " + OrNoText(repository.GetFormattedData(record, repository.AnnotatedField1()));
            return text;
        };
        std::string startText = axisText(StartIndex), endText = axisText(EndIndex);
        // Raised before anything is painted or measured. The padding, widths and colours below are
        // all taken from these same variables afterwards.
        BeforeDrawAxis.Raise(StartIndex, EndIndex, startText, endText, BackColour, ForeColour);
        startText = " " + startText + " ";
        endText = " " + endText + " ";
        // The strip hangs below whichever chart is lowest.
        const int32_t b = ShowRangeChart_ ? layout_.RangeBottom : layout_.ChartBottom;
        const int32_t top = b + 2, bottom = b + AxisStripHeight() - 2;
        const bool compare = repository.Compare();
        const int32_t startX = ToPixel(GetPointPosition(StartIndex)),
                      endX = ToPixel(GetPointPosition(EndIndex));
        // Two bars share the strip in a comparison, so each covers only its selection; a single
        // bar takes the full width.
        DrawRectangle(DC(), compare ? startX : ChartLeft(), top, compare ? endX : ChartRight(), bottom,
                      BackColour, true);
        const Color previousText = DC().SetTextColor(ForeColour);
        // The records the limits were calculated from are marked over the bar, but before the
        // texts, which must stay readable. Limits taken from the population or the moving range
        // estimate get no such mark.
        if (FieldCounts(DataFieldIndex_) && chartField_ &&
            chartField_->LimitMethod() != jxLimitsBasedOnPopulation &&
            chartField_->LimitMethod() != jxLimitsBasedOnMrEstimate) {
            jxSelection& selection = chartField_->Selections()->ItemRef(vb::Variant(selectionIndex_));
            DrawRectangle(DC(), ToPixel(GetPointPosition(selection.MethodStart())), top,
                          ToPixel(GetPointPosition(selection.MethodEnd())), bottom,
                          chartColors_->MethodHighlightColor(), true);
        }
        // Otherwise the text background would paint over the bar and the mark. The mode and both
        // colours are set back at the end of the step.
        DC().SetBackgroundMode(BackgroundMode::Transparent);
        const Color previousBack = DC().SetBackgroundColor(kWhite);

        const int32_t e = GetTextWidth(DC(), startText), g = GetTextWidth(DC(), endText);
        // The start text stands to the left of its position if it fits, otherwise to the right.
        // With the chart's left edge at 50 and a width of 60, position 200 gives 140 to 200 and
        // position 90 gives 90 to 150.
        Rect startRect = startX - e > ChartLeft() ? Rect{startX - e, top, startX, bottom}
                                                  : Rect{startX, top, startX + e, bottom};
        // The mirror image: right of the end position if there is room before the chart's right
        // edge, otherwise left of it.
        Rect endRect =
            endX + g < ChartRight() ? Rect{endX, top, endX + g, bottom} : Rect{endX - g, top, endX, bottom};
        const int32_t middle = ToPixel((ChartRight() - ChartLeft()) / 2.0 + ChartLeft());
        // When the texts overlap, the one with more room gives way. In a chart from 50 to 650 with
        // both texts 60 wide, positions 600 and 640 give 540 to 600 and 580 to 640, so the start
        // text moves to 520 to 580. Positions 60 and 80 lie in the left half, so there the end
        // text moves, to 120 to 180.
        if (GetPointPosition(StartIndex) > static_cast<float>(middle) && startRect.Right > endRect.Left)
            startRect = {endRect.Left - e, top, endRect.Left, bottom};
        else if (endRect.Left < startRect.Right)
            endRect = {startRect.Right, top, startRect.Right + g, bottom};
        // A comparison does not use the two rectangles above: both texts go into the bar's own
        // span, one at each end.
        if (compare) {
            Rect span{startX, top, endX, bottom};
            DC().DrawText(startText, span, kStripText, kStripMargins);
            DC().DrawText(endText, span, kStripText | DT_RIGHT, kStripMargins);
        } else {
            DC().DrawText(startText, startRect, kStripText, kStripMargins);
            DC().DrawText(endText, endRect, kStripText, kStripMargins);
        }
        DrawRectangle(DC(), ChartLeft(), top, ChartRight(), bottom, kBlack, false);
        DC().SetBackgroundColor(previousBack);
        DC().SetBackgroundMode(BackgroundMode::Opaque);
        DC().SetTextColor(previousText);
    });
}

void ControlChart::DrawAxisBox(float X) {
    DrawingStep(DC(), kControlChartSource, kAxisBoxError, false, [&] {
        if (!repository_ || !chartColors_) return;
        JxRepository& repository = *repository_;
        // Stored before the event is raised, so the member already names the new record while
        // handlers run.
        currentRecord_ = GetPointIndexAt(X);
        std::string text = AxisBoxText(repository, currentRecord_, DataFieldIndex_, ShowRangeChart_,
                                       rangeValues_, chartField_ ? chartField_->Decimals() : 0);
        CursorBarMove.Raise(currentRecord_, text);

        // Measured after the event, so the width fits the text as it stands then.
        const auto [left, right] = AxisBoxSpan(X, text);
        int32_t top = 0, bottom = 0;
        if (ShowTickMarks_) {
            // With tick marks the box sits at the bottom of the drawing area: a height of 400 and
            // a text height of 14 give 382 to 398. The whole row is wiped first because the box
            // moves with the pointer and would leave its old text behind.
            top = ToPixel(Scale().ScaleHeight() - GetTextHeight(DC(), text) - 4);
            bottom = ToPixel(Scale().ScaleHeight() - 2);
            DrawRectangle(DC(), ToPixel(Scale().ScaleLeft()), top, ToPixel(Scale().ScaleWidth()), bottom,
                          BackColor(), true);
        } else {
            const int32_t b = ShowRangeChart_ ? layout_.RangeBottom : layout_.ChartBottom;
            const int32_t t = GetTextHeight(DC(), text);
            // Without tick marks the box is centred in the strip: a strip of 24 below 300 and a
            // text height of 14 give 305 to 319.
            top = ToPixel((AxisStripHeight() - t) / 2.0 + b);
            bottom = top + t;
        }
        DrawAxisBoxText(text, {left, top, right, bottom});
    });
}

void ControlChart::DrawAnnotationField(float X) {
    DrawingStep(DC(), kControlChartSource, kAnnotationError, false, [&] {
        // Without a repository the field number is taken as 0, and the steps below rely on
        // FieldCounts rejecting it.
        if (!ShowAnnotationTop_ || !FieldCounts(repository_ ? repository_->AnnotatedField2() : 0)) return;
        const int32_t top = ToPixel(Scale().ScaleTop() + 2);
        // Measured on a fixed letter, so the box keeps its height when the text is empty.
        const int32_t bottom = top + GetTextHeight(DC(), "M");
        const int32_t left = navigation_->x() + navigation_->width();
        const int32_t right = ChartRight();
        const int32_t record = GetPointIndexAt(X);
        // Off the records the text is empty, yet the box is still wiped and framed, so the last
        // annotation does not linger.
        const std::string text = record >= 1 && record <= repository_->RecordCount()
                                     ? repository_->GetFormattedData(record, repository_->AnnotatedField2())
                                     : std::string();
        DrawRectangle(DC(), left, top, right, bottom, BackColor(), true);
        Rect box{left, top, right, bottom};
        DC().DrawText(text, box, kStripText, kStripMargins);
        DrawRectangle(DC(), left, top, right, bottom, kBlack, false);
    });
}

}  // namespace jxcharts::qt
