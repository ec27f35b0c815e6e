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
constexpr std::string_view kSetTibIndexError = "Subscript out of range in SetTibIndex";

// Which end of which record range a marker stands for.
struct MarkerRange {
    // Number of the selection as Tib() takes it; start tells whether the marker sits on its first
    // record or its last.
    int32_t tib;
    bool start;
};
// Markers 0 and 2 are starts, 1 and 3 are ends. Outside compare mode they all refer to the current
// selection; when comparing, 0 and 1 bound selection 3 and 2 and 3 bound selection 4. Marker 2
// thus gives {4, true} when comparing.
MarkerRange RangeOf(int marker, bool compare, int32_t selection) {
    const bool start = marker == 0 || marker == 2;
    if (!compare) return {selection, start};
    return {marker < 2 ? 3 : 4, start};
}
}  // namespace

// Index 1 is the start and 2 the end of the current selection. Other values do not raise an error
// as they do in SetTibIndex: above 2 the answer is -1, below 1 it is 0.
int32_t ControlChart::GetTibIndex(int16_t Index) const {
    if (Index == 1) return Tib(selectionIndex_).StartIndex();
    if (Index == 2) return Tib(selectionIndex_).EndIndex();
    return Index > 2 ? -1 : 0;
}

// Stores the record number without checking it against the record count or the other end, and does
// not redraw.
void ControlChart::SetTibIndex(int32_t Index, int32_t NewTibIndex) {
    if (Index == 1)
        Tib(selectionIndex_).setStartIndex(NewTibIndex);
    else if (Index == 2)
        Tib(selectionIndex_).setEndIndex(NewTibIndex);
    else
        throw vb::Error(vb::vbObjectError + 9, std::string(kControlChartSource),
                        std::string(kSetTibIndexError));
}

// The two ends of one range get different rows, so both markers can still be grabbed when the
// range is a single record.
int ControlChart::MarkerRow(int index) const {
    return TibRowTop(index == 0 || index == 3 ? 1 : 2);
}

void ControlChart::SetTibLocations() {
    DrawingStep(DC(), kControlChartSource, kTibLocationsError, true, [&] {
        const bool compare = repository_->Compare();
        for (int i = 0; i < 4; ++i) {
            // Without compare mode there is one range to mark, so markers 0 and 1 suffice.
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
        // With no records the markers are disabled, and TibMouseDown refuses to start a drag on a
        // disabled marker.
        for (TibPicture* tib : visTibs_) tib->setEnabled(repository_->RecordCount() != 0);
    });
}

void ControlChart::TibMouseDown(int index, float) {
    DrawIfDue();
    if (!TibsEnabled_ || !repository_ || !visTibs_.at(index)->isEnabled()) return;
    BeginTibDrag(index);
    const bool compare = repository_->Compare();
    const int32_t records = repository_->RecordCount();
    // The bounds start as the whole record range, and each marker then tightens the side where
    // another marker stands. A start may meet its own end, leaving a range of one record.
    int32_t low = 1, high = records;
    if (!compare) {
        const jxTibSelection& sel = Tib(selectionIndex_);
        if (index == 0 || index == 2)
            high = sel.EndIndex();
        else
            low = sel.StartIndex();
    } else {
        // The two compared ranges must not share a record. With ranges 1 to 10 and 15 to 20,
        // marker 1 may move from 1 to 14 and marker 2 from 11 to 20.
        const jxTibSelection &first = Tib(3), &second = Tib(4);
        switch (index) {
            case 0: high = first.EndIndex(); break;
            case 1: low = first.StartIndex(), high = second.StartIndex() - 1; break;
            case 2: low = first.EndIndex() + 1, high = second.EndIndex(); break;
            default: low = second.StartIndex(); break;
        }
    }
    SetDragBounds(low, high);
}

// Shows the drag without touching the selection, which TibMouseUp changes. The mouse position is
// turned into a record and back into that record's x, so the line and marker jump from record to
// record.
void ControlChart::TibMouseMove(int index, float x) {
    if (!tibDragging_) return;
    const int32_t record = GetPointIndexAt(ClampedDragX(index, x));
    const float snapped = SnappedX(record, pointX_);
    DrawDragLine(snapped, dragLineX_[index], ShowRangeChart_);
    if (ShowAxisBar_) DrawAxisBars(2);
    DrawAxisBox(snapped);
    dragTibs_[index]->move(ToPixel(snapped - kTibWidth / 2.0f), MarkerRow(index));
}

void ControlChart::TibMouseUp(int index, float x) {
    if (!tibDragging_) return;
    const int32_t record = GetPointIndexAt(ClampedDragX(index, x));
    // A handler of BeforeSelectionChange can set this to keep the old selection. The event is
    // raised outside compare mode only, so a compare drag is not cancellable through it.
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
                // Selection 2 follows the outer markers: its start moves with the start of
                // selection 3 and its end with the end of selection 4, so that it spans both
                // compared ranges.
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
    // A cancelled drag is reported to EndTibDrag as false, yet the refresh and SelectionChanged
    // still follow. Handlers run after the refresh.
    EndTibDrag(index, !cancel);
    Refresh();
    SelectionChanged.Raise();
}

}  // namespace jxcharts::qt
