/*
 * Lays the heading and body rows of the statistics report into the grid, with the variables as
 * rows or as columns, and keeps the row cursor and the counts in the report state in step. Both
 * layouts bring the statistics up to date, drop the variables whose calculation failed from
 * `fields`, and read their statistic cells from selection 2. Down the side the refresh comes
 * first; across the top it can run while the detail rows are written, so the columns of failed
 * variables are taken out afterwards. The caller reads the trimmed `fields` once the layout is
 * done.
 */
#include "controls/report/StatisticsLayouts.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "controls/report/DetailRows.h"
#include "controls/report/FormattedField.h"
#include "controls/report/ReportText.h"
#include "platform/vb/Conversions.h"
#include "repository/StatisticsCalculation.h"

namespace jxreport {

using jxgrid::gridAlignCenterCenter;
using jxgrid::gridAlignLeftCenter;
using jxgrid::gridAlignRightCenter;

// Reads the value as it stands, so the refresh must have run and the failed variables must be gone
// from `fields` before this is called.
void StatisticsLayout::StatisticCell(int row, int col, int32_t field, int32_t code) {
    auto& stat = StatisticOf(rep, field, 2, code);
    sheet.grid.SetTextMatrix(row, col, vb::CStr(stat.FormattedValue()));
    sheet.grid.SetCellAlignment(row, col, gridAlignRightCenter);
    if (stat.Highlighted()) MarkHighlighted(sheet.grid, row, col, stat.HighlightReason());
}

void StatisticsLayout::RefreshStatistics() {
    // The callback is emptied before it runs, so a second call does nothing, even when the first
    // one threw.
    if (const std::function<void()> refresh = std::exchange(refreshStatistics, nullptr)) refresh();
}

std::vector<size_t> StatisticsLayout::LeaveOutFailed(size_t first) {
    std::vector<size_t> positions;
    // Walking from the back keeps the positions still to be visited valid after an erase. With
    // `first` 2, fields {1, 2, 7, 8, 9} and failures in 7 and 9, the result is {4, 2} and `fields`
    // becomes {1, 2, 8}. An empty list ends the loop at once.
    for (size_t i = fields.size(); i-- > first;) {
        if (!StatisticsOf(rep, fields[i], 2).StatsInvalid()) continue;
        positions.push_back(i);
        fields.erase(fields.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return positions;
}

namespace {

// The lines of the tallest caption across the top: one per "_" of a field's name, and one more.
int CaptionLineCount(jxrep::JxRepository& rep, const std::vector<int32_t>& fields) {
    // Starting at 2 gives captions at least three lines; a name such as A_B_C_D has three
    // underscores and makes it four.
    int32_t most = 2;
    for (int32_t f : fields) most = std::max(most, CountText(FieldAt(rep, f).FieldName(), "_"));
    return 1 + most;
}

// A detail cell's alignment: numbers to the right, other texts to the left.
int DetailAlignment(const jxrep::jxDataField& field) {
    return IsNumericType(field.FieldType()) ? gridAlignRightCenter : gridAlignLeftCenter;
}

}  // namespace

// Works on the row in TitleRowCount and across the present columns, so both must be set before the
// call.
void StatisticsLayout::FinishHeading(double heightFactor) {
    auto& grid = sheet.grid;
    const int row = state.TitleRowCount;
    grid.SetRowHeight(row, TextRowHeight(sheet, heightFactor));
    const jxgrid::CellRange heading{row, 0, row, grid.Cols() - 1};
    Align(grid, heading, gridAlignCenterCenter);
    BoxAll(grid, heading);
}

void StatisticsLayout::DownSide() {
    RefreshStatistics();
    LeaveOutFailed(0);
    auto& grid = sheet.grid;
    const int heading = cursor.Row();
    // The index of the heading row is also the number of rows above it. TableRowCount starts at 1
    // because it counts the heading.
    state.TitleRowCount = heading;
    state.TableRowCount = 1;
    grid.SetCols(1);
    grid.SetTextMatrix(heading, 0, "Variable Name");
    const auto& range = RangeOf(rep, 2);
    const int32_t first = range.StartIndex(), last = range.EndIndex();
    const bool details = select.ReportIncludeDetails();
    const bool withStatistics = select.ReportIncludeStatistics();
    if (details) {
        const int firstDetail = grid.Cols();
        // One column per record of range 2, so rangeRecords has to agree with the range's start
        // and end; with no records nothing is added and the statistics begin in column 1.
        grid.SetCols(grid.Cols() + rangeRecords);
        FormattedField dates(rep, 1), times(rep, 2);
        if (rangeRecords > 0) {
            std::vector<std::string> captions;
            captions.reserve(static_cast<size_t>(last - first + 1));
            for (int32_t r = first; r <= last; ++r)
                captions.push_back(dates.Text(r) + std::string(kCrLf) + times.Text(r));
            grid.SetRowTexts(heading, firstDetail, captions);
        }
    }
    if (withStatistics) {
        const int firstStat = grid.Cols();
        grid.SetCols(grid.Cols() + static_cast<int>(statistics.size()));
        for (size_t s = 0; s < statistics.size(); ++s)
            grid.SetTextMatrix(heading, firstStat + static_cast<int>(s), statistics[s].abbreviation);
    }
    FinishHeading(details ? 2.5 : 1.5);

    // Kept outside the loop so that the strings can be reused from one variable to the next.
    std::vector<std::string> texts;
    for (int32_t f : fields) {
        cursor.Add();
        ++state.TableRowCount;
        const int row = cursor.Row();
        auto& field = FieldAt(rep, f);
        grid.SetTextMatrix(row, 0, VariableLabel(f, field.FieldName()));
        int col = 1;
        if (details && rangeRecords > 0) {
            const int alignment = DetailAlignment(field);
            texts.resize(static_cast<size_t>(rangeRecords));
            for (int32_t r = first; r <= last; ++r)
                DetailText(rep, r, f, texts[static_cast<size_t>(r - first)]);
            grid.SetRowTexts(row, col, texts);
            Align(grid, {row, col, row, col + rangeRecords - 1}, alignment);
            // Moves to the first statistic column, the same one the heading used: with 5 records
            // that is column 6 in both places.
            col += rangeRecords;
        }
        if (withStatistics)
            for (size_t s = 0; s < statistics.size(); ++s)
                StatisticCell(row, col + static_cast<int>(s), f, statistics[s].code);
    }
}

// Writes no cells; trimming `fields` still matters because the caller fills the header and footer
// tokens from it.
void StatisticsLayout::StatisticsAlone() {
    RefreshStatistics();
    LeaveOutFailed(static_cast<size_t>(leadCols));
}

// Column i belongs to fields[i], the lead columns included. It can run again after columns are
// removed, when the tallest remaining caption may need fewer lines.
void StatisticsLayout::AcrossHeading(bool details) {
    auto& grid = sheet.grid;
    const int heading = state.TitleRowCount;
    const int n = static_cast<int>(fields.size());
    const int captionLines = CaptionLineCount(rep, fields);
    grid.SetCols(n);
    grid.SetTextMatrix(heading, 0, details ? "Date" : "Statistics");
    if (details) grid.SetTextMatrix(heading, 1, "Time");
    for (int i = leadCols; i < n; ++i)
        grid.SetTextMatrix(
            heading, i,
            PadCaptionLines(FieldAt(rep, fields[static_cast<size_t>(i)]).FieldName(), captionLines));
    FinishHeading(captionLines + 1.5);
}

void StatisticsLayout::AcrossTop() {
    auto& grid = sheet.grid;
    // AcrossHeading takes its row from here, so this is set before the call.
    state.TitleRowCount = cursor.Row();
    state.TableRowCount = 1;
    const bool details = select.ReportIncludeDetails();
    AcrossHeading(details);

    if (details) {
        const auto& range = RangeOf(rep, 2);
        const int32_t first = range.StartIndex(), last = range.EndIndex();
        // A range that starts or ends at 0 has no detail rows; the refresh then stays in place for
        // the call further down.
        if (first != 0 && last != 0) {
            const int n = static_cast<int>(fields.size());
            const int records = std::max(0, last - first + 1);
            // Taken before the rows are added, since AddRows moves the cursor to the last of them.
            const int firstRow = cursor.Row() + 1;
            cursor.AddRows(records);
            state.TableRowCount += records;
            // The date and time keep the default format; each variable is aligned by its type.
            std::vector<jxgrid::CellFormat> formats(static_cast<size_t>(n));
            for (int i = leadCols; i < n; ++i)
                formats[static_cast<size_t>(i)].alignment =
                    DetailAlignment(FieldAt(rep, fields[static_cast<size_t>(i)]));
            // Handing the refresh over leaves the member empty, so the later RefreshStatistics
            // call does not calculate a second time.
            const std::function<void()> meanwhile = std::exchange(refreshStatistics, nullptr);
            // A message box of the calculation waits until the rows are written.
            jxrep::HoldingCalculationMessages([&] {
                // The span skips date and time, which matches leadCols being 2 when details are
                // shown. It points into `fields`, so nothing may be erased from there until the
                // rows are written.
                WriteDetailRows(rep, std::span(fields).subspan(2), first, last, grid, firstRow, formats,
                                meanwhile);
            });
            LineBelow(grid, cursor.Row());
        }
    }

    RefreshStatistics();
    // A variable left out takes its column, with its detail values, out of the sheet.
    const std::vector<size_t> leftOut = LeaveOutFailed(static_cast<size_t>(leadCols));
    // The positions come last first, so removing one column does not shift those still to go. For
    // {4, 2} in five columns, column 4 is cut off, then column 2 is moved to position 3 and cut
    // off, which leaves the columns in line with `fields` again.
    for (size_t col : leftOut) {
        grid.MoveCol(static_cast<int>(col), grid.Cols() - 1);
        grid.SetCols(grid.Cols() - 1);
    }
    if (!leftOut.empty()) AcrossHeading(details);

    // Counted again here, because `fields` may have become shorter.
    const int n = static_cast<int>(fields.size());
    if (select.ReportIncludeStatistics()) {
        for (const auto& statistic : statistics) {
            cursor.Add();
            ++state.TableRowCount;
            const int row = cursor.Row();
            grid.SetTextMatrix(row, 0, statistic.abbreviation);
            for (int i = leadCols; i < n; ++i)
                StatisticCell(row, i, fields[static_cast<size_t>(i)], statistic.code);
        }
    }
}

}  // namespace jxreport
