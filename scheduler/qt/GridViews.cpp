#include "scheduler/qt/GridViews.h"

#include <algorithm>

#include "platform/vb/Conversions.h"

namespace sched::qt {

namespace {

constexpr int kCentreCentre = 4;
// The state a row shows is kept in the row's column-0 cell data, beside its colours.
constexpr int kStateCol = 0;
constexpr int kCheckColumnTwips = 300;

void ColourRow(jxgrid::Grid& grid, int row, uint32_t back, std::optional<uint32_t> fore) {
    const int last = grid.Model().Cols() - 1;
    if (last < 1) return;
    grid.Model().FormatRange({row, 1, row, last}, [&](jxgrid::CellFormat& format) {
        format.backColor = back;
        if (fore) format.foreColor = *fore;
    });
}

void Headings(jxgrid::Grid& grid, const std::vector<std::string>& headings, int firstCentred) {
    jxgrid::GridModel& model = grid.Model();
    model.SetRows(1);
    model.SetFixedRows(1);
    model.SetCols(static_cast<int>(headings.size()));
    for (size_t col = 0; col < headings.size(); ++col) {
        model.SetTextMatrix(0, static_cast<int>(col), headings[col]);
        if (static_cast<int>(col) >= firstCentred)
            model.SetColAlignment(static_cast<int>(col), kCentreCentre);
    }
    grid.AutoSize(0, model.Cols() - 1);
}

}  // namespace

void StatusGrid::SetHeadings(const std::vector<std::string>& headings) {
    // Column 0 holds only the check boxes: a fixed column, so the row selection starts at column 1.
    grid_.Model().SetFixedCols(0);
    Headings(grid_, headings, 2);
    grid_.Model().SetFixedCols(1);
    grid_.Model().SetColWidthMin(0, kCheckColumnTwips);
    measuredRows_ = -1;
    AutoSizeColumns(0);
}

void StatusGrid::AutoSizeColumns(int32_t extraTwips) {
    jxgrid::GridModel& model = grid_.Model();
    // Rows appended since the last fitting are measured alone; any other change measures all.
    const bool onlyAppended =
        measuredRows_ >= 0 && measuredRows_ <= Rows() && widest_.size() == static_cast<size_t>(model.Cols());
    if (!onlyAppended) {
        widest_.assign(static_cast<size_t>(model.Cols()), 0.0);
        measuredRows_ = 0;
    }
    if (measuredRows_ < Rows()) grid_.WidenToLines(measuredRows_, Rows() - 1, widest_);
    measuredRows_ = Rows();
    for (int col = 0; col < model.Cols(); ++col) {
        const int width = static_cast<int>(widest_[static_cast<size_t>(col)] + 0.5) + extraTwips;
        model.SetColWidth(col, std::max(width, model.ColWidthMin(col)));
    }
}

void StatusGrid::SetCell(int32_t row, int32_t col, const std::string& text) {
    if (row >= Rows() || col >= grid_.Model().Cols()) return;
    grid_.Model().SetTextMatrix(row, col, text);
    measuredRows_ = -1;  // the next fitting measures every row again
}

int32_t StatusGrid::RowData(int32_t row) const {
    return static_cast<int32_t>(vb::NumberOrZero(grid_.Model().RowData(row)));
}

void StatusGrid::SetRowData(int32_t row, int32_t value) {
    grid_.Model().SetRowData(row, vb::Variant(value));
}

void StatusGrid::SetChecked(int32_t row, bool checked) {
    grid_.Model().SetCellChecked(row, 0, checked ? jxgrid::gridChecked : jxgrid::gridUnchecked);
}

void StatusGrid::PaintRow(int32_t row, sched::RowState state) {
    if (row < 1 || row >= Rows()) return;
    const sched::RowColors colors = sched::ColorsOf(state);
    ColourRow(grid_, row, colors.back,
              colors.keepsFore ? std::nullopt : std::optional<uint32_t>(colors.fore));
    grid_.Model().SetCellData(row, kStateCol, vb::Variant(static_cast<int32_t>(state)));
}

void StatusGrid::RemoveRow(int32_t row) {
    if (row < 1 || row >= Rows()) return;
    grid_.RemoveItem(row);
    measuredRows_ = -1;  // the removed row may have been the widest
}

sched::RowState StatusGrid::StateOf(int32_t row) const {
    if (row < 1 || row >= Rows()) return sched::RowState::None;
    return static_cast<sched::RowState>(
        static_cast<int>(vb::NumberOrZero(grid_.Model().CellData(row, kStateCol))));
}

void StatusGrid::CurrentCell(int32_t& row, int32_t& col) const {
    row = grid_.Row();
    col = grid_.Col();
}

void StatusGrid::SelectCell(int32_t row, int32_t col) {
    grid_.Select(row, col, row, col);
    if (row >= 0 && col >= 0) grid_.ShowCell(row, col);
}

void LogGrid::AutoSizeColumns(int32_t extraTwips) {
    grid_.AutoSize(0, grid_.Model().Cols() - 1, true, extraTwips);
}

void LogGrid::PaintRow(int32_t row, uint32_t backColor, uint32_t foreColor) {
    const int last = grid_.Model().Cols() - 1;
    grid_.Model().FormatRange({row, 0, row, last}, [&](jxgrid::CellFormat& format) {
        format.backColor = backColor;
        format.foreColor = foreColor;
    });
}

void LogGrid::SelectRow(int32_t row) {
    grid_.Select(row, 1, row, 1);
    grid_.ShowCell(row, 1);
}

void LogGrid::SetHeadings(const std::vector<std::string>& headings) {
    Headings(grid_, headings, 2);
}

}  // namespace sched::qt
