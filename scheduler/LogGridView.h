#pragma once
// What the scheduler's log needs of the log grid; the window's grid implements it, tests record it.
#include <cstdint>
#include <string>
#include <vector>

namespace sched {

class LogGridView {
public:
    virtual ~LogGridView() = default;
    // Rows including the fixed heading row 0.
    virtual int32_t Rows() const = 0;
    virtual void RemoveRow(int32_t row) = 0;
    // A new last row; the text is split at its tabs into cells.
    virtual void AddRow(const std::string& tabbedText) = 0;
    // Every column fitted to its contents plus the extra space.
    virtual void AutoSizeColumns(int32_t extraTwips) = 0;
    // Colours as 0x00BBGGRR over every cell of the row.
    virtual void PaintRow(int32_t row, uint32_t backColor, uint32_t foreColor) = 0;
    // The row's column 1 current, scrolled into view.
    virtual void SelectRow(int32_t row) = 0;
    virtual void SetRedraw(bool on) = 0;
    // Only the heading row left, with these headings; columns from 2 on centred; fitted.
    virtual void SetHeadings(const std::vector<std::string>& headings) = 0;
};

}  // namespace sched
