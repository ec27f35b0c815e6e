/*
 * Changes the recorded rows and logs cell writes and paints in one shared list, so a test can
 * check their order; added rows are not logged there.
 */
#include "scheduler/testing/RecordingStatusGrid.h"

#include "platform/vb/Strings.h"

namespace schedtest {

namespace {
const char* StateName(sched::RowState state) {
    switch (state) {
        case sched::RowState::Waiting: return "Waiting";
        case sched::RowState::Running: return "Running";
        case sched::RowState::Condition: return "Condition";
        case sched::RowState::Error: return "Error";
        case sched::RowState::Disabled: return "Disabled";
        case sched::RowState::None: break;
    }
    return "None";
}
}  // namespace

void RecordingStatusGrid::AddRow(const std::string& tabbedText) {
    rows.push_back(Row{vb::Split(tabbedText, "\t")});
}

void RecordingStatusGrid::SetCell(int32_t row, int32_t col, const std::string& text) {
    auto& cells = rows[static_cast<size_t>(row)].cells;
    // A row may have fewer cells than the column needs: writing column 5 of a 3-cell row grows it
    // to 6, with empty strings in the gap.
    if (cells.size() <= static_cast<size_t>(col)) cells.resize(static_cast<size_t>(col) + 1);
    cells[static_cast<size_t>(col)] = text;
    // Logged even if the text is unchanged, as in "cell 2=y", so redundant writes show up.
    writes.emplace_back(row, "cell " + std::to_string(col) + "=" + text);
}

void RecordingStatusGrid::PaintRow(int32_t row, sched::RowState state) {
    rows[static_cast<size_t>(row)].state = state;
    writes.emplace_back(row, StateName(state));
}

std::string RecordingStatusGrid::Cell(int32_t row, int32_t col) const {
    const auto& cells = rows[static_cast<size_t>(row)].cells;
    return static_cast<size_t>(col) < cells.size() ? cells[static_cast<size_t>(col)] : std::string();
}

}  // namespace schedtest
