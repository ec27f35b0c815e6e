/*
 * Keeps a status grid in memory so that tests can inspect it without a window. The overrides
 * change public fields directly, row 0 holds the headings, and `writes` gathers cell writes and
 * paints in the order they came.
 */
#pragma once
// A StatusGridView that keeps its rows, with row data, ticks, states and every cell written.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "scheduler/StatusGridView.h"

namespace schedtest {

class RecordingStatusGrid : public sched::StatusGridView {
public:
    struct Row {
        std::vector<std::string> cells;
        int32_t data = 0;
        bool checked = false;
        sched::RowState state = sched::RowState::None;
    };

    int32_t Rows() const override { return static_cast<int32_t>(rows.size()); }
    // Starts over with the heading row alone; `writes` and the current cell are kept.
    void SetHeadings(const std::vector<std::string>& headings) override { rows = {Row{headings}}; }
    void AddRow(const std::string& tabbedText) override;
    // Rows below move up with their data, tick and state, while row numbers already in `writes`
    // stay as they were.
    void RemoveRow(int32_t row) override { rows.erase(rows.begin() + row); }
    // Only counts the calls, so a test can tell how often the columns were fitted.
    void AutoSizeColumns(int32_t) override { ++autoSizes; }
    void SetCell(int32_t row, int32_t col, const std::string& text) override;
    int32_t RowData(int32_t row) const override { return rows[static_cast<size_t>(row)].data; }
    void SetRowData(int32_t row, int32_t value) override { rows[static_cast<size_t>(row)].data = value; }
    void SetChecked(int32_t row, bool checked) override { rows[static_cast<size_t>(row)].checked = checked; }
    void PaintRow(int32_t row, sched::RowState state) override;
    sched::RowState StateOf(int32_t row) const override { return rows[static_cast<size_t>(row)].state; }
    void CurrentCell(int32_t& row, int32_t& col) const override {
        row = currentRow;
        col = currentCol;
    }
    void SelectCell(int32_t row, int32_t col) override {
        currentRow = row;
        currentCol = col;
    }
    void SetRedraw(bool) override {}

    // The text of a cell, empty beyond the row's cells.
    std::string Cell(int32_t row, int32_t col) const;

    // Begins with an empty heading row, so Rows() is 1 before any task is added.
    std::vector<Row> rows{Row{}};
    // -1 in both means that no cell is selected.
    int32_t currentRow = -1;
    int32_t currentCol = -1;
    int autoSizes = 0;
    // Every paint and cell write, in order: (row, what).
    std::vector<std::pair<int32_t, std::string>> writes;
};

}  // namespace schedtest
