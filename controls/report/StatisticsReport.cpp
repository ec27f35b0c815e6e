/*
 * Builds the statistics report on a sheet from start to finish. It clears the sheet, collects the
 * fields and statistics, reserves rows for the header, and lets StatisticsLayout write the table.
 * The header and footer text comes last, because its tokens are filled from the refreshed
 * statistics and the trimmed field list. The refresh is handed to the layout as a callback, so the
 * layout decides when the calculation runs.
 */
#include "controls/report/StatisticsReport.h"

#include "controls/report/FilterText.h"
#include "controls/report/ReportFrame.h"
#include "controls/report/ReportInputs.h"
#include "controls/report/ReportText.h"
#include "controls/report/ReportTokens.h"
#include "controls/report/StatisticsLayouts.h"

namespace jxreport {

using namespace jxrep;

namespace {

// Across the top the list position is the column number, so field 1, and field 2 with two lead
// columns, must come first. Down the side the list starts at field 3, because date and time go
// into the column captions instead.
std::vector<int32_t> ReportFieldList(JxRepository& rep, jxselect::JXselect& select, int leadCols) {
    std::vector<int32_t> list;
    if (select.ReportType() != kReportDownSide) {
        list.push_back(1);
        if (leadCols == 2) list.push_back(2);
    }
    const int32_t count = rep.Fields()->Count();
    for (int32_t f = 3; f <= count; ++f)
        if (!select.ReportNumericOnly() || IsChartable(FieldAt(rep, f))) list.push_back(f);
    return list;
}

// The empty sheet a statistics report starts from; the number of columns that lead each row.
int StartSheet(ReportSheet& sheet, ReportState& state, jxselect::JXselect& select) {
    // Also used to reset the sheet after a failed calculation, so it has to set everything it
    // needs itself and not rely on an earlier state.
    auto& grid = sheet.grid;
    state.ReportKind = 1;
    ClearSheet(sheet, 0, 2, 1);
    grid.SetCols(2);
    state.TitleRowCount = 0;
    state.TableRowCount = 0;
    if (select.ReportType() != kReportAcrossTop || !select.ReportIncludeDetails()) return 1;
    grid.SetFrozenCols(2);
    grid.SetCols(3);
    return 2;
}

}  // namespace

void ShowReport(ReportSheet& sheet, ReportState& state, JxRepository& rep, jxselect::JXselect& select) {
    auto& grid = sheet.grid;
    const int leadCols = StartSheet(sheet, state, select);
    RowCursor cursor(grid);

    const std::string filterText = ReportFilterText(select);
    StatisticsLayout layout{sheet, state, rep, select, cursor, 1, {}, {}, 0, {}};
    layout.leadCols = leadCols;
    layout.fields = ReportFieldList(rep, select, leadCols);
    layout.statistics = ReportStatisticList(rep, select);

    std::string header = select.ReportHeader();
    if (select.ReportIncludeFilter()) header += std::string(kCrLf) + filterText;
    std::vector<std::string> headerLines = SplitLines(header);
    std::vector<std::string> footerLines = SplitLines(select.ReportFooter());

    layout.rangeRecords = 0;
    // Both ends of the range count: records 11 to 20 give 10. Without records the range is not
    // read and the count stays 0.
    if (rep.RecordCount() > 0)
        layout.rangeRecords = RangeOf(rep, 2).EndIndex() - RangeOf(rep, 2).StartIndex() + 1;

    int titleRows = 0;
    if (!headerLines.empty()) {
        // Reserves a row for each header line and one blank row after them; three lines give
        // titleRows 4. The text follows later, when the tokens can be filled.
        for (size_t i = 0; i < headerLines.size(); ++i, ++titleRows) cursor.Add();
        cursor.Add();
        ++titleRows;
    }
    if (cursor.Row() % 2 == 0) cursor.AddHidingPrevious();

    // Nothing above reads the statistics: they are brought up to date by the layout, across the top
    // while the detail rows are written.
    bool statisticsFailed = false;
    layout.refreshStatistics = [&] {
        try {
            // Reads layout.fields when it is called, which is before the layout erases failed
            // variables from it.
            RefreshStatistics(rep, layout.fields, {1, 2});
        } catch (...) {
            // The flag tells a failed calculation from an exception thrown elsewhere in the
            // layout, which does not reset the sheet.
            statisticsFailed = true;
            throw;
        }
    };
    try {
        if (select.ReportType() == kReportDownSide)
            layout.DownSide();
        else if (select.ReportType() == kReportAcrossTop)
            layout.AcrossTop();
        else
            layout.StatisticsAlone();
    } catch (...) {
        // A failure of the calculation that is not one field's leaves the sheet as the report began
        // it, with nothing written.
        if (statisticsFailed) StartSheet(sheet, state, select);
        throw;
    }

    const TokenTable tokens = FillTokens(rep, select, layout.fields, layout.rangeRecords);
    // Tokens are replaced line by line after the split, so the number of lines still matches the
    // rows reserved above.
    for (auto& line : headerLines) line = ReplaceTokens(line, tokens);
    for (auto& line : footerLines) line = ReplaceTokens(line, tokens);

    if (grid.Cols() < 2) grid.SetCols(2);
    if (state.TableRowCount > 1) LineBelow(grid, cursor.Row());
    // Runs before the header and footer are written, so their long lines have no part in the
    // column widths.
    FitColumns(sheet);
    grid.SetRowHidden(state.TitleRowCount, !select.ReportIncludeColumns());
    const int lastCol = grid.Cols() - 1;
    if (!headerLines.empty()) {
        WriteLines(grid, headerLines, 0, leadCols);
        Paint(grid, {0, 0, titleRows - 1, lastCol}, kNearWhite);
    }
    if (!footerLines.empty()) AppendFooter(grid, footerLines, leadCols);
    // The title rows and the heading row stay in place while scrolling; TitleRowCount is an index,
    // hence the 1.
    grid.SetFrozenRows(state.TitleRowCount + 1);
    sheet.redraw = true;
}

}  // namespace jxreport
