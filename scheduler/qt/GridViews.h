#pragma once
// The status and log grids of the main window on the grid control.
#include <string>
#include <vector>

#include "platform/qt/grid/Grid.h"
#include "scheduler/LogGridView.h"
#include "scheduler/StatusGridView.h"

namespace sched::qt {

class StatusGrid : public sched::StatusGridView {
public:
    explicit StatusGrid(jxgrid::Grid& grid) : grid_(grid) {}

    int32_t Rows() const override { return grid_.Model().Rows(); }
    void SetHeadings(const std::vector<std::string>& headings) override;
    void AddRow(const std::string& tabbedText) override { grid_.AddItem(tabbedText); }
    void RemoveRow(int32_t row) override;
    void AutoSizeColumns(int32_t extraTwips) override;
    void SetCell(int32_t row, int32_t col, const std::string& text) override;
    int32_t RowData(int32_t row) const override;
    void SetRowData(int32_t row, int32_t value) override;
    void SetChecked(int32_t row, bool checked) override;
    void PaintRow(int32_t row, sched::RowState state) override;
    sched::RowState StateOf(int32_t row) const override;
    void CurrentCell(int32_t& row, int32_t& col) const override;
    void SelectCell(int32_t row, int32_t col) override;
    void SetRedraw(bool on) override { grid_.SetRedraw(on); }

private:
    jxgrid::Grid& grid_;
    // The widest text of each column over rows 0..measuredRows_ - 1, in twips; rows appended
    // after them are measured alone, so that filling n rows stays linear.
    std::vector<double> widest_;
    int measuredRows_ = -1;
};

class LogGrid : public sched::LogGridView {
public:
    explicit LogGrid(jxgrid::Grid& grid) : grid_(grid) {}

    int32_t Rows() const override { return grid_.Model().Rows(); }
    void RemoveRow(int32_t row) override { grid_.RemoveItem(row); }
    void AddRow(const std::string& tabbedText) override { grid_.AddItem(tabbedText); }
    void AutoSizeColumns(int32_t extraTwips) override;
    void PaintRow(int32_t row, uint32_t backColor, uint32_t foreColor) override;
    void SelectRow(int32_t row) override;
    void SetRedraw(bool on) override { grid_.SetRedraw(on); }
    void SetHeadings(const std::vector<std::string>& headings) override;

private:
    jxgrid::Grid& grid_;
};

}  // namespace sched::qt
