#pragma once
// The statistics of every numeric variable over the working record range, computed after each
// execution of the view, with the numeric fields' list kept in the shared state.
#include <cstdint>
#include <functional>
#include <string>

namespace viewer {

struct ViewerState;

// What the refresh shows while it works; empty members do nothing.
struct RefreshProgress {
    // The window disabled (false) or enabled again (true), with the wait cursor while disabled.
    std::function<void(bool)> setWindowEnabled;
    // The progress window shown over 0..max with its text; then each position; then closed.
    std::function<void(int32_t max, const std::string& text)> show;
    std::function<void(int32_t position)> step;
    std::function<void()> close;
};

// Fills numericFields, numericFieldCount and chartableFieldCount and computes
// CalcStatistics of range 2 (and CalcRangeStats with debug) of every numeric field. The
// window is enabled again and the progress closed on every way out. A field whose statistics fail
// is kept in statisticsFailures and left out of the charts, and the other fields go on; once the
// window is enabled again, one message names each field that the previous refresh had not.
void RefreshRepository(ViewerState& viewer, const RefreshProgress& progress = {});
// The field's statistics failed at the last refresh.
bool StatisticsFailed(const ViewerState& viewer, int32_t field);

}  // namespace viewer
