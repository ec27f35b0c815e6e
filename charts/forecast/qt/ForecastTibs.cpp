// The four record-range markers: which range end each shows, their places, the bounds and
// write-back of a drag, and the methods that read and set the range ends.
#include "charts/chart_module/ChartErrors.h"
#include "charts/chart_module/Drawing.h"
#include "charts/forecast/qt/Forecast.h"

namespace jxcharts::qt {

using namespace jxrep;

namespace {
constexpr std::string_view kTibLocationsError = "An error occurred while setting tib locations.";
constexpr std::string_view kSetTibIndexError = "Subscript out of range in SetTibIndex";

// The range end a marker shows: markers 1 and 2 range 2 (range 3 when comparing), 3 and 4 range 4.
struct MarkerEnd {
    // Number of the record range, as Tib() takes it. Marker indexes in the code count from 0, one
    // less than in the comment above.
    int32_t tib;
    bool start;
};
// When comparing, marker index 2 gives the start of range 4 and index 1 the end of range 3.
// Without comparing, only indexes 0 and 1 are meaningful; SetTibLocations hides the other two.
MarkerEnd EndOf(int marker, bool compare) {
    const bool start = marker == 0 || marker == 2;
    if (!compare) return {2, start};
    return {marker < 2 ? 3 : 4, start};
}
}  // namespace

// Start markers sit in row 1 and end markers in row 2, so the two ends of a range covering a
// single record do not hide each other.
int Forecast::MarkerRow(int index) const {
    return TibRowTop(index == 0 || index == 2 ? 1 : 2);
}

// 1 and 2 are the range markers 1 and 2 show, so a host reading and setting them sees the markers.
int32_t Forecast::GetTibIndex(int16_t Index) const {
    const int32_t shown = repository_ && repository_->Compare() ? 3 : 2;
    switch (Index) {
        case 1: return Tib(shown).StartIndex();
        case 2: return Tib(shown).EndIndex();
        case 3: return Tib(3).StartIndex();
        case 4: return Tib(3).EndIndex();
        // Reading an unknown index answers 0, whereas SetTibIndex raises an error for it.
        default: return 0;
    }
}

// Odd indexes set a start, even ones an end. The value is passed on as given and this method draws
// nothing; the markers take their new places when SetTibLocations next runs.
void Forecast::SetTibIndex(int32_t Index, int32_t NewTibIndex) {
    if (Index < 1 || Index > 4)
        throw vb::Error(vb::vbObjectError + 9, std::string(kForecastSource), std::string(kSetTibIndexError));
    const int32_t shown = repository_ && repository_->Compare() ? 3 : 2;
    jxTibSelection& tib = Tib(Index <= 2 ? shown : 3);
    if (Index % 2 == 1)
        tib.setStartIndex(NewTibIndex);
    else
        tib.setEndIndex(NewTibIndex);
}

// Depends on the layout and the range ends, so Refresh calls it after both are set. Each marker is
// centred on its record by moving it left by half its width.
void Forecast::SetTibLocations() {
    DrawingStep(DC(), kForecastSource, kTibLocationsError, true, [&] {
        const bool compare = repository_->Compare();
        for (int i = 0; i < 4; ++i) {
            if (!compare && i >= 2) {
                visTibs_[i]->hide();
                continue;
            }
            const MarkerEnd end = EndOf(i, compare);
            const jxTibSelection& tib = Tib(end.tib);
            const float x = GetRecordX(end.start ? tib.StartIndex() : tib.EndIndex());
            visTibs_[i]->move(ToPixel(x - kTibWidth / 2.0f), MarkerRow(i));
            visTibs_[i]->setVisible(tibsVisible_);
        }
        // Without records there is nothing to drag to. TibMouseDown tests this enabled state
        // before it starts a drag.
        for (TibPicture* tib : visTibs_) tib->setEnabled(repository_->RecordCount() != 0);
    });
}

// Fixes how far the marker may travel so that a range cannot turn inside out and compared ranges
// cannot overlap. With range 3 at 1..20 and range 4 at 31..50, the end of range 3 may move within
// 1..30 and the start of range 4 within 21..50. The outer markers are bounded by record 1 and the
// last record.
void Forecast::TibMouseDown(int index, float) {
    if (!TibsEnabled_ || !repository_ || !visTibs_.at(index)->isEnabled()) return;
    BeginTibDrag(index);
    const bool compare = repository_->Compare();
    int32_t low = 1, high = repository_->RecordCount();
    switch (index) {
        case 0: high = Tib(compare ? 3 : 2).EndIndex(); break;
        case 1:
            low = Tib(compare ? 3 : 2).StartIndex();
            if (compare) high = Tib(4).StartIndex() - 1;
            break;
        case 2: low = Tib(3).EndIndex() + 1, high = Tib(4).EndIndex(); break;
        default: low = Tib(4).StartIndex(); break;
    }
    SetDragBounds(low, high);
}

// The pointer is clamped to the drag bounds, turned into a record and snapped to that record's
// place, so line, box and marker move from record to record. The axis bars are redrawn before the
// box, which would otherwise be painted over.
void Forecast::TibMouseMove(int index, float x) {
    if (!tibDragging_) return;
    const int32_t record = GetRecordAtX(ClampedDragX(index, x));
    const float snapped = SnappedX(record, pointX_);
    DrawDragLine(snapped, dragLineX_[index], ShowRangeChart_);
    if (ShowAxisBar_) DrawAxisBars();
    DrawAxisBox(snapped);
    dragTibs_[index]->move(ToPixel(snapped - kTibWidth / 2.0f), MarkerRow(index));
    const bool compare = repository_->Compare();
    // The range ends are written during the drag, not at its end. The outer markers also move the
    // matching end of range 2, so that it keeps spanning from the first compared range to the
    // last.
    switch (index) {
        case 0:
            Tib(2).setStartIndex(record);
            Tib(3).setStartIndex(record);
            break;
        case 1: Tib(compare ? 3 : 2).setEndIndex(record); break;
        case 2: Tib(4).setStartIndex(record); break;
        default:
            Tib(4).setEndIndex(record);
            Tib(2).setEndIndex(record);
            break;
    }
}

// The chart is refreshed before the event is raised, so handlers find statistics and trend already
// matching the new range.
void Forecast::TibMouseUp(int index, float) {
    if (!tibDragging_) return;
    EndTibDrag(index, true);
    Refresh();
    SelectionChanged.Raise();
}

}  // namespace jxcharts::qt
