#pragma once
// The Trieto screen on the main window: the breakdown of the current field's values in Trieto1,
// and the interval analysis of the records carrying the chosen value in ControlChart4, Histogram2
// and the interval statistics grid, whose one editable cell chooses the kind of interval.
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/com/Event.h"
#include "platform/vb/Variant.h"
#include "repository/JxRepository.h"
#include "viewer/screens/IntervalBuildGate.h"

namespace viewer {
struct ViewerState;
}  // namespace viewer

namespace viewer::qt {

class ScreenSet;
class frmPacifier;

class TrietoScreen : public QObject {
public:
    TrietoScreen(ScreenSet& screens, ViewerState& viewer);

    void InitTrieto();
    // Rebuilds the interval analysis for Value (nothing while the interval chart is switched off).
    void InitTrietoIntervals(const vb::Variant& Value);
    void ShowIntervalStats();
    const std::string& IntervalType() const { return IntervalType_; }
    void setIntervalType(std::string value) { IntervalType_ = std::move(value); }

private:
    void ConnectTrieto();
    void ConnectChart();
    void ConnectGrid();
    void BuildTrieto();
    void BuildIntervals(const vb::Variant& Value);
    void SetUpIntervalChart(const vb::Variant& Value);
    void FitIntervalChartToRanges();
    void SetUpIntervalHistogram();
    void RebuildIntervals();

    void Trieto1_Filter(int32_t SourceField, const vb::Variant& SourceValue, bool Include);
    void Trieto1_FieldChanged(int32_t NewFieldIndex);
    void ControlChart4_CursorBarMove(int32_t Index, std::string& TipText);
    void ControlChart4_FieldChanged(int16_t RelativeIndex);
    void vsfgIntervalStats_Click();
    void vsfgIntervalStats_AfterEdit(int row, int col);
    void vsfgIntervalStats_MouseMove();

    ScreenSet& screens_;
    ViewerState& viewer_;
    std::string IntervalType_;
    jxrep::JxRepositoryPtr intervals_;
    IntervalBuildGate gate_;
    std::vector<com::EventConnection> connections_;
};

}  // namespace viewer::qt
