// The four selection markers above the chart, their tick row and their dragging, and the record
// positions every drawing step places records with.
#include <cmath>

#include "charts/chart_module/ChartErrors.h"
#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/Scale.h"
#include "charts/control_chart/qt/ControlChart.h"
#include "platform/vb/Rounding.h"
#include "repository/jxChartColors.h"

namespace jxcharts::qt {

using namespace jxrep;

namespace {
constexpr std::string_view kTibLocationsError = "An error occurred while setting tib locations.";
constexpr std::string_view kTibTicksError = "An error occurred while drawing tib ticks.";
constexpr std::string_view kSetTibIndexError = "Subscript out of range in SetTibIndex";
constexpr Color kTickColor = RGB(192, 192, 192);

// Which end of which record range a marker stands for.
struct MarkerRange {
    int32_t tib;
    bool start;
};
MarkerRange RangeOf(int marker, bool compare, int32_t selection) {
    const bool start = marker == 0 || marker == 2;
    if (!compare) return {selection, start};
    return {marker < 2 ? 3 : 4, start};
}
}  // namespace

float ControlChart::GetPointPosition(int32_t Index) const {
    const int32_t n = repository_ && repository_->RecordCount() > 0 ? repository_->RecordCount() : 1;
    const float left = static_cast<float>(ChartLeft() + 5);
    const float spacing = static_cast<float>(GetPointSpacing(left, static_cast<float>(ChartRight() - 5), n));
    return left + static_cast<float>(Index - 1) * spacing;
}

int32_t ControlChart::GetPointIndexAt(float X) const {
    if (!repository_) return 0;
    const int32_t n = repository_->RecordCount();
    const float left = static_cast<float>(ChartLeft() + 5), right = static_cast<float>(ChartRight() - 5);
    int32_t index = 1;
    if (right > left)
        index = static_cast<int32_t>(
            vb::RoundHalfEven(static_cast<double>(n - 1) / (right - left) * (X - left) + 1));
    if (index < 1) index = 1;
    if (index > n) index = n;
    return index;
}

int32_t ControlChart::GetTibIndex(int16_t Index) const {
    if (Index == 1) return Tib(selectionIndex_).StartIndex();
    if (Index == 2) return Tib(selectionIndex_).EndIndex();
    return Index > 2 ? -1 : 0;
}

void ControlChart::SetTibIndex(int32_t Index, int32_t NewTibIndex) {
    if (Index == 1)
        Tib(selectionIndex_).setStartIndex(NewTibIndex);
    else if (Index == 2)
        Tib(selectionIndex_).setEndIndex(NewTibIndex);
    else
        throw vb::Error(vb::vbObjectError + 9, std::string(kControlChartSource),
                        std::string(kSetTibIndexError));
}

int ControlChart::MarkerRow(int index) const {
    return ToPixel(index == 0 || index == 3 ? layout_.UpperTibTop : layout_.LowerTibTop);
}

void ControlChart::SetTibLocations() {
    DrawingStep(DC(), kControlChartSource, kTibLocationsError, true, [&] {
        const bool compare = repository_->Compare();
        for (int i = 0; i < 4; ++i) {
            if (!compare && i >= 2) {
                visTibs_[i]->hide();
                continue;
            }
            const MarkerRange range = RangeOf(i, compare, selectionIndex_);
            const jxTibSelection& tib = Tib(range.tib);
            const float x = GetPointPosition(range.start ? tib.StartIndex() : tib.EndIndex());
            visTibs_[i]->move(ToPixel(x - kTibWidth / 2.0f), MarkerRow(i));
            visTibs_[i]->setVisible(tibsVisible_);
        }
        for (TibPicture* tib : visTibs_) tib->setEnabled(repository_->RecordCount() != 0);
    });
}

void ControlChart::DrawTibTicks() {
    DrawingStep(DC(), kControlChartSource, kTibTicksError, true, [&] {
        const int32_t n = repository_->RecordCount();
        if (n == 0) return;
        const int32_t y = ChartTop() - kTibHeight - 5;
        const float left = static_cast<float>(ChartLeft() + 5);
        const float spacing =
            static_cast<float>(GetPointSpacing(left, static_cast<float>(ChartRight() - 5), n));
        DrawLine(DC(), ToPixel(left), y, ToPixel(left + static_cast<float>(n - 1) * spacing), y, LineWidth_,
                 kTickColor, PS_SOLID);
        float x = left;
        for (int32_t r = 1; r <= n; ++r) {
            DrawLine(DC(), ToPixel(x), y - 2, ToPixel(x), y + 2, LineWidth_, kTickColor, PS_SOLID);
            x += spacing;
        }
    });
}

float ControlChart::ClampedDragX(int index, float x) const {
    x += static_cast<float>(visTibs_.at(index)->x());
    if (x > tibDragMax_)
        x = tibDragMax_;
    else if (x < tibDragMin_)
        x = tibDragMin_;
    return x;
}

void ControlChart::TibMouseDown(int index, float) {
    if (!TibsEnabled_ || !repository_ || !visTibs_.at(index)->isEnabled()) return;
    tibDragging_ = true;
    dragTibs_[index]->show();
    dragTibs_[index]->raise();
    const bool compare = repository_->Compare();
    const int32_t records = repository_->RecordCount();
    int32_t low = 1, high = records;
    if (!compare) {
        const jxTibSelection& sel = Tib(selectionIndex_);
        if (index == 0 || index == 2)
            high = sel.EndIndex();
        else
            low = sel.StartIndex();
    } else {
        const jxTibSelection &first = Tib(3), &second = Tib(4);
        switch (index) {
            case 0: high = first.EndIndex(); break;
            case 1: low = first.StartIndex(), high = second.StartIndex() - 1; break;
            case 2: low = first.EndIndex() + 1, high = second.EndIndex(); break;
            default: low = second.StartIndex(); break;
        }
    }
    tibDragMin_ = GetPointPosition(low);
    tibDragMax_ = GetPointPosition(high);
}

void ControlChart::TibMouseMove(int index, float x) {
    if (!tibDragging_) return;
    const int32_t record = GetPointIndexAt(ClampedDragX(index, x));
    // The drag snaps to the drawn points; a record that was never plotted goes to its position.
    float snapped = GetPointPosition(record);
    if (record >= 1 && record <= static_cast<int32_t>(pointX_.size()) && pointX_[record - 1] != 0)
        snapped = pointX_[record - 1];
    DrawDragLine(snapped, dragLineX_[index]);
    if (ShowAxisBar_) DrawAxisBars(2);
    DrawAxisBox(snapped);
    dragTibs_[index]->move(ToPixel(snapped - kTibWidth / 2.0f), MarkerRow(index));
}

void ControlChart::TibMouseUp(int index, float x) {
    if (!tibDragging_) return;
    const int32_t record = GetPointIndexAt(ClampedDragX(index, x));
    bool cancel = false;
    if (!repository_->Compare()) {
        jxTibSelection& sel = Tib(selectionIndex_);
        const bool start = index == 0 || index == 2;
        BeforeSelectionChange.Raise(static_cast<int16_t>(index), start ? sel.StartIndex() : sel.EndIndex(),
                                    record, cancel);
        if (!cancel) {
            if (start)
                sel.setStartIndex(record);
            else
                sel.setEndIndex(record);
        }
    } else {
        switch (index) {
            case 0:
                Tib(3).setStartIndex(record);
                Tib(2).setStartIndex(record);
                break;
            case 1: Tib(3).setEndIndex(record); break;
            case 2: Tib(4).setStartIndex(record); break;
            default:
                Tib(4).setEndIndex(record);
                Tib(2).setEndIndex(record);
                break;
        }
    }
    if (!cancel) visTibs_[index]->move(dragTibs_[index]->pos());
    tibDragging_ = false;
    dragTibs_[index]->hide();
    dragTibs_[index]->lower();
    dragLineX_[index] = 0;
    Refresh();
    SelectionChanged.Raise();
}

}  // namespace jxcharts::qt
