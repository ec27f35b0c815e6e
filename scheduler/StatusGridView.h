#pragma once
// What the scheduler needs of the status grid; the window's grid implements it, tests record it.
// Row 0 is the heading; row r shows task r and carries r as its row data.
#include <cstdint>
#include <string>
#include <vector>

namespace sched {

enum class RowState { None, Waiting, Running, Condition, Error, Disabled };

struct RowColors {
    uint32_t back;  // 0x00BBGGRR
    uint32_t fore;
    bool keepsFore;  // Running leaves the text colour as it was
};
RowColors ColorsOf(RowState state);

class StatusGridView {
public:
    virtual ~StatusGridView() = default;
    virtual int32_t Rows() const = 0;
    // Only the heading row left: column 0 the check boxes, column 1 "Task Type", then the
    // chosen columns, centred; fitted.
    virtual void SetHeadings(const std::vector<std::string>& headings) = 0;
    // A new last row; the text is split at its tabs into cells.
    virtual void AddRow(const std::string& tabbedText) = 0;
    // Removes a task row; the rows below move up with their row data.
    virtual void RemoveRow(int32_t row) = 0;
    virtual void AutoSizeColumns(int32_t extraTwips) = 0;
    virtual void SetCell(int32_t row, int32_t col, const std::string& text) = 0;
    virtual int32_t RowData(int32_t row) const = 0;
    virtual void SetRowData(int32_t row, int32_t value) = 0;
    virtual void SetChecked(int32_t row, bool checked) = 0;
    // The state's colours over columns 1 to the last; the view remembers the state.
    virtual void PaintRow(int32_t row, RowState state) = 0;
    virtual RowState StateOf(int32_t row) const = 0;
    // The current cell, -1, -1 for none; selecting scrolls it into view.
    virtual void CurrentCell(int32_t& row, int32_t& col) const = 0;
    virtual void SelectCell(int32_t row, int32_t col) = 0;
    virtual void SetRedraw(bool on) = 0;
};

}  // namespace sched
