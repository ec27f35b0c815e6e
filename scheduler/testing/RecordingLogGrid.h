/*
 * Lets tests read back what was done to a log grid: the overrides write straight into public
 * fields, and row 0 holds the headings, so log entries start at row 1.
 */
#pragma once
// A LogGridView that keeps its rows as cell lists, with the colours and selection it was given.
#include <cstdint>
#include <string>
#include <vector>

#include "scheduler/LogGridView.h"

namespace schedtest {

class RecordingLogGrid : public sched::LogGridView {
public:
    struct Row {
        std::vector<std::string> cells;
        uint32_t back = 0xFFFFFF;
        uint32_t fore = 0;
    };

    int32_t Rows() const override { return static_cast<int32_t>(rows.size()); }
    // The index must exist and counts the heading row; later rows move up by one.
    void RemoveRow(int32_t row) override { rows.erase(rows.begin() + row); }
    void AddRow(const std::string& tabbedText) override;
    void AutoSizeColumns(int32_t extraTwips) override { lastExtra = extraTwips; }
    void PaintRow(int32_t row, uint32_t backColor, uint32_t foreColor) override {
        rows[static_cast<size_t>(row)].back = backColor;
        rows[static_cast<size_t>(row)].fore = foreColor;
    }
    void SelectRow(int32_t row) override { selected = row; }
    void SetRedraw(bool on) override { redraw = on; }
    // Replaces the whole list, so log rows are dropped along with the old headings.
    void SetHeadings(const std::vector<std::string>& headings) override { rows = {Row{headings}}; }

    std::vector<Row> rows{Row{}};  // row 0: headings
    // Stays -1 until a row is selected; removing rows does not adjust it.
    int32_t selected = -1;
    int32_t lastExtra = 0;
    bool redraw = true;
};

}  // namespace schedtest
