// The data sets' points, lines or bars with their highlight marks; the cursor bar and the drag
// guide line; the record-axis labels; the caption; the design-time sample.
#include <cmath>

#include "charts/chart_module/ChartErrors.h"
#include "charts/chart_module/ChartTrace.h"
#include "charts/chart_module/ColorShade.h"
#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/SampleData.h"
#include "charts/chart_module/Scale.h"
#include "charts/chart_module/TextMeasure.h"
#include "charts/control_chart/PlotOrder.h"
#include "charts/control_chart/RangeValues.h"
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

Color ControlChart::GetPointColor(int32_t Index, Color Colour) const {
    const jxTibSelection& tib = Tib(selectionIndex_);
    if (tib.StartIndex() <= Index && Index <= tib.EndIndex()) return Colour;
    if (Index >= 1 && Index <= repository_->RecordCount()) return GetFadedColor(Colour);
    return 0;
}

Color ControlChart::GetLineColor(int32_t Index, Color Colour) const {
    const jxTibSelection& tib = Tib(selectionIndex_);
    return tib.StartIndex() < Index && Index <= tib.EndIndex() ? Colour : GetFadedColor(Colour);
}

void ControlChart::DrawHighlightMarker(float X, float Y) {
    const float w = HighlightWidth_;
    const bool filled = DataHighlightStyle_ >= DHS_Filled_Circle;
    const Pen previousPen = DC().SelectPen({PS_SOLID, 1, chartColors_->ChartPointColor()});
    const Brush previousBrush =
        DC().SelectBrush(filled ? Brush::Solid(DataHighlightColor_) : Brush::HollowBrush());
    const Rect box{ToPixel(X - w), ToPixel(Y - w), ToPixel(X + w), ToPixel(Y + w)};
    switch (DataHighlightStyle_) {
        case DHS_Circle:
        case DHS_Filled_Circle: DC().Ellipse(box); break;
        case DHS_Square:
        case DHS_Filled_Square:
            DC().Polygon(
                {{box.Left, box.Top}, {box.Right, box.Top}, {box.Right, box.Bottom}, {box.Left, box.Bottom}});
            break;
        case DHS_Triangle:
        case DHS_Filled_Triangle:
            DC().Polygon({{ToPixel(X), box.Top}, {box.Right, box.Bottom}, {box.Left, box.Bottom}});
            break;
        default: break;
    }
    DC().SelectBrush(previousBrush);
    DC().SelectPen(previousPen);
}

void ControlChart::PlotPoints() {
    DrawingStep(DC(), kControlChartSource, kPlotPointsError, true, [&] {
        Trace("Begin - PlotPoints");
        JxRepository& repository = *repository_;
        const int32_t n = repository.RecordCount();
        if (n == 0) return;
        jxSelection& own = chartField_->Selections()->ItemRef(vb::Variant(1));
        if (vb::CDbl(own.Statistics()->Item(DST_NUMPOINTS)->Value()) == 0) return;
        pointX_.assign(static_cast<size_t>(n), 0.0f);
        const double spacing =
            GetPointSpacing(static_cast<float>(ChartLeft() + 5), static_cast<float>(ChartRight() - 5), n);
        auto yOf = [&](double v) {
            return static_cast<float>(
                GetScalePosition(scaleRatio_, v, scaleMin_, static_cast<float>(ChartBottom())));
        };
        ClipTo({ChartLeft(), ChartTop(), ChartRight(), ChartBottom()});
        for (const ChartDataSetPtr& dataSet : PlotOrder(*dataSets_)) {
            if (dataSet->DataFieldIndex() == 0 || dataSet->DataFieldIndex() > repository.Fields()->Count() ||
                !dataSet->Visible())
                continue;
            jxDataField& field = *repository.Fields()->Item(vb::Variant(dataSet->DataFieldIndex()));
            int32_t first = field.Index(), last = field.Index();
            if (field.CalculationType() != jxCalcTypeNone && field.PopVarsOrEmpty().Count() > 0)
                SubgroupColumns(field, first, last);
            float x = static_cast<float>(ChartLeft() + 5);
            bool havePrevious = false;
            float px = 0, py = 0;
            const Color pop = chartColors_->PopHighlightColor();
            for (int32_t t = 1; t <= n; ++t) {
                if (field.CalculationType() == jxCalcTypePop) {
                    double hi = nullValue_, lo = std::fabs(nullValue_);
                    int count = 0;
                    for (int32_t u = first; u <= last; ++u) {
                        DataValueType cell;
                        repository.GetValue(t, u, cell);
                        if (!IsNumericCell(cell.Value)) continue;
                        ++count;
                        const double v = vb::Val(vb::CStr(cell.Value));
                        if (v > hi) hi = v;
                        if (v < lo) lo = v;
                        const int32_t y = ToPixel(yOf(v));
                        DrawLine(DC(), ToPixel(x - 1), y, ToPixel(x + 1), y, LineWidth_, pop, PS_SOLID);
                    }
                    if (count > 1)
                        DrawLine(DC(), ToPixel(x), ToPixel(yOf(hi)), ToPixel(x), ToPixel(yOf(lo)), LineWidth_,
                                 pop, PS_SOLID);
                }
                DataValueType cell;
                repository.GetValue(t, field.Index(), cell);
                if (IsNumericCell(cell.Value)) {
                    const float y = yOf(vb::CDbl(cell.Value));
                    const bool highlighted =
                        DataHighlightStyle_ != DHS_NONE && cell.Attribute == jxAttribute_Highlight;
                    const Color pc = GetPointColor(t, dataSet->PointColor());
                    if (!havePrevious) {
                        if (ControlChartStyle_ != CSC_BARS) DrawPoint(DC(), x, y, PointWidth_, pc);
                        if (highlighted) DrawHighlightMarker(x, y);
                    } else {
                        const Color lc = GetLineColor(t, dataSet->LineColor());
                        if (ControlChartStyle_ == CSC_BARS) {
                            const int32_t l = ToPixel(px), r = ToPixel(x), top = ToPixel(y);
                            DrawRectangle(DC(), l, ChartBottom(), r, top, lc, true);
                            DrawRectangle(DC(), l, ChartBottom(), r, top, pc, false);
                            if (highlighted) DrawRectangle(DC(), l, ChartBottom(), r, top, pop, false);
                        } else {
                            if (ControlChartStyle_ == CSC_LINES)
                                DrawLine(DC(), ToPixel(px), ToPixel(py), ToPixel(x), ToPixel(y), LineWidth_,
                                         lc, PS_SOLID);
                            DrawPoint(DC(), x, y, PointWidth_, pc);
                            if (highlighted) DrawHighlightMarker(x, y);
                        }
                    }
                    havePrevious = true;
                    px = x;
                    py = y;
                }
                if (field.Index() == DataFieldIndex_) pointX_[t - 1] = x;
                x = static_cast<float>(x + spacing);
            }
        }
        DC().RestoreState();
        Trace("End - PlotPoints");
    });
}

void ControlChart::SetFadedColors() {
    if (!fadedColors_) fadedColors_ = std::make_shared<jxChartColors>();
    const jxChartColors& c = *chartColors_;
    jxChartColors& f = *fadedColors_;
    f.setAverageLineColor(GetFadedColor(c.AverageLineColor()));
    f.setChartLineColor(GetFadedColor(c.ChartLineColor()));
    f.setChartPointColor(GetFadedColor(c.ChartPointColor()));
    f.setLowerControlColor(GetFadedColor(c.LowerControlColor()));
    f.setLowerSpecColor(GetFadedColor(c.LowerSpecColor()));
    f.setLowerWarningColor(GetFadedColor(c.LowerWarningColor()));
    f.setTargetColor(GetFadedColor(c.TargetColor()));
    f.setTargetLineColor(GetFadedColor(c.TargetLineColor()));
    f.setUpperControlColor(GetFadedColor(c.UpperControlColor()));
    f.setUpperSpecColor(GetFadedColor(c.UpperSpecColor()));
    f.setUpperWarningColor(GetFadedColor(c.UpperWarningColor()));
}

// XOR onto the control's own surface: drawing the same bar again takes it away.
void ControlChart::DrawCursorBar() {
    DrawSurface& own = OwnSurface();
    const RasterOp previous = own.SetRasterOp(RasterOp::XorPen);
    const int32_t x = ToPixel(cursorX_);
    DrawLine(own, x, ChartTop(), x, ChartBottom(), 1, kWhite, PS_SOLID);
    if (ShowRangeChart_) DrawLine(own, x, layout_.RangeTop, x, layout_.RangeBottom, 1, kWhite, PS_SOLID);
    own.SetRasterOp(previous);
}

int32_t ControlChart::MoveCursor(float X, bool ShowTip) {
    if (!repository_) return 0;
    const float left = static_cast<float>(ChartLeft() + 5);
    const float spacing = static_cast<float>(
        GetPointSpacing(left, static_cast<float>(ChartRight() - 5), repository_->RecordCount()));
    if (cursorX_ != -1) {
        const int32_t old = GetPointIndexAt(cursorX_);
        cursorX_ = static_cast<float>(old - 1) * spacing + left;
        DrawCursorBar();
    }
    const int32_t record = GetPointIndexAt(X);
    cursorX_ = static_cast<float>(record - 1) * spacing + left;
    DrawCursorBar();
    if (!ShowTickMarks_ && ShowAxisBar_) DrawAxisBars(2);
    if (ShowTip) DrawAxisBox(X);
    cursorVisible_ = true;
    DrawAnnotationField(X);
    return record;
}

void ControlChart::SetCursorIndex(int32_t Index, bool IncludeTip) {
    if (!repository_ || Index < 1 || Index > repository_->RecordCount()) return;
    const float left = static_cast<float>(ChartLeft() + 5);
    const float spacing = static_cast<float>(
        GetPointSpacing(left, static_cast<float>(ChartRight() - 5), repository_->RecordCount()));
    MoveCursor(spacing * static_cast<float>(Index) - spacing + left, IncludeTip);
}

void ControlChart::DrawDragLine(float X, float& PrevX) {
    DrawSurface& own = OwnSurface();
    const RasterOp previous = own.SetRasterOp(RasterOp::XorPen);
    auto lines = [&](float at) {
        const int32_t x = ToPixel(at);
        DrawLine(own, x, ChartTop(), x, ChartBottom(), 1, kWhite, PS_DOT);
        if (ShowRangeChart_) DrawLine(own, x, layout_.RangeTop, x, layout_.RangeBottom, 1, kWhite, PS_DOT);
    };
    if (PrevX != 0) lines(PrevX);
    lines(X);
    own.SetRasterOp(previous);
    PrevX = X;
}

void ControlChart::DrawTickMarks() {
    JxRepository& repository = *repository_;
    if (repository.AxisField() == 0) {
        DC().SetBackgroundMode(BackgroundMode::Opaque);
        return;
    }
    const int32_t pitch = GetTextHeight(DC(), "M") + 6;
    const jxcharts::Font previous = DC().SelectFont(CreateRotatedFont(DC(), 0, 270));
    try {
        const int32_t y0 = (ShowRangeChart_ ? layout_.RangeBottom : layout_.ChartBottom) + 2;
        DrawRectangle(DC(), 0, y0, ToPixel(Scale().ScaleWidth()), ToPixel(Scale().ScaleHeight()), BackColor(),
                      true);
        const double labels =
            vb::RoundHalfEven(static_cast<double>((ChartRight() - 5) - (ChartLeft() + 5)) / pitch);
        if (labels == 0 || labels > 32767 || repository.RecordCount() > 32767)
            throw vb::Error(vb::err::Overflow);
        int32_t step = static_cast<int32_t>(repository.RecordCount() / labels);
        if (step < 1) step = 1;
        DC().SetBackgroundMode(BackgroundMode::Transparent);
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
    DC().SelectFont(previous);
}

void ControlChart::DrawCaption() {
    Rect box;
    if (ShowNavigationControl()) {
        box = {navigation_->x(), navigation_->y(), navigation_->x() + navigation_->width(),
               navigation_->y() + navigation_->height()};
    } else {
        const bool annotated = repository_ && repository_->AnnotatedField1() != 0;
        const int32_t right =
            annotated ? ToPixel((ChartRight() - ChartLeft()) / 2.0 + ChartLeft()) : ChartRight();
        const int32_t bottom = std::min(GetControlTextHeight(OwnFont(), "M"), ChartTop() - 1);
        box = {ChartLeft(), 0, right, bottom};
    }
    const int32_t margin = 2 * DC().AverageCharWidth();
    DC().DrawText(Caption_, box, DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER,
                  {margin, margin});
}

void ControlChart::LoadSampleData() {
    repository_ = BuildSampleRepository(DisplayName());
    DataFieldIndex_ = 1;
    LoadNavigationItems();
    Refresh();
}

void ControlChart::LoadNavigationItems() {
    const NavigationItemsPtr& items = navigation_->NavigationItems();
    items->Clear();
    for (int32_t i = 1; i <= repository_->Fields()->Count(); ++i) {
        const jxDataFieldPtr field = repository_->Fields()->Item(vb::Variant(i));
        if (!IsNumericField(field->FieldType())) continue;
        items->Add("v" + std::to_string(i), field->FieldName(), 0, static_cast<int16_t>(field->Index()));
    }
    navigation_->Refresh();
}

}  // namespace jxcharts::qt
