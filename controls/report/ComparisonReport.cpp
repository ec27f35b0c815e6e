#include "controls/report/ComparisonReport.h"

#include <optional>

#include "controls/report/ReportFrame.h"
#include "controls/report/ReportInputs.h"
#include "controls/report/ReportText.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "repository/StatDefinitions.h"

namespace jxreport {

using namespace jxrep;

namespace {

constexpr std::string_view kTestPattern = "0.000000";
constexpr const char* kAveragesDiffer = " Averages are Statistically Different ";
constexpr const char* kVariationDiffers = " Variation is Statistically Different ";
constexpr const char* kLegend =
    "Highlighted t indicates Averages are Statistically Different\r\n"
    "Highlighted F indicates Variation is Statistically Different";

// Both values, when the statistic can be compared.
std::optional<std::pair<double, double>> Pair(JxRepository& rep, int32_t f1, int32_t s1, int32_t f2,
                                              int32_t s2, int32_t code) {
    if (code == DST_RULE) return std::nullopt;
    const vb::Variant a = StatisticOf(rep, f1, s1, code).Value(), b = StatisticOf(rep, f2, s2, code).Value();
    if (!vb::IsNumeric(a) || !vb::IsNumeric(b)) return std::nullopt;
    const double x = vb::CDbl(a), y = vb::CDbl(b);
    if (x == rep.NullValue() || y == rep.NullValue()) return std::nullopt;
    return std::make_pair(x, y);
}

std::string Fixed(double value, int decimals) {
    return vb::Format(vb::Variant(value),
                      decimals > 0 ? "0." + std::string(static_cast<size_t>(decimals), '0') : "0");
}

std::string RangeLine(JxRepository& rep, const std::string& label, int32_t range) {
    const auto& r = RangeOf(rep, range);
    return WithTrailingNul(label + "\t" + RowDateTime(rep, r.StartIndex()) + " to " +
                           RowDateTime(rep, r.EndIndex()));
}

std::string ShownValue(jxStatistic& s) {
    const std::string text = vb::CStr(s.FormattedValue());
    return text.empty() ? "n/a" : text;
}

void ShowHighlight(jxgrid::GridModel& grid, int row, int col, jxStatistic& s) {
    if (s.Highlighted()) MarkHighlighted(grid, row, col, s.HighlightReason());
}

void TestCells(jxgrid::GridModel& grid, int row, int col, double calc, double table, double diff,
               const char* tip) {
    grid.SetTextMatrix(row, col, vb::Format(vb::Variant(calc), kTestPattern));
    grid.SetTextMatrix(row, col + 1, vb::Format(vb::Variant(table), kTestPattern));
    if (diff != 1) return;
    for (int c : {col, col + 1}) {
        grid.SetBackColor(row, c, kHighlight);
        grid.SetCellDataText(row, c, tip);
        BoxOuter(grid, {row, c, row, c});
    }
}

}  // namespace

std::string DeltaText(JxRepository& rep, int32_t Field1, int32_t Selection1, int32_t Field2,
                      int32_t Selection2, int32_t StatCode) {
    const auto values = Pair(rep, Field1, Selection1, Field2, Selection2, StatCode);
    if (!values) return "n/a";
    return Fixed(values->second - values->first, FieldAt(rep, Field1).Decimals() + 1);
}

std::string DeltaPercentText(JxRepository& rep, int32_t Field1, int32_t Selection1, int32_t Field2,
                             int32_t Selection2, int32_t StatCode) {
    const auto values = Pair(rep, Field1, Selection1, Field2, Selection2, StatCode);
    if (!values) return "n/a";
    const auto [first, second] = *values;
    return Fixed(first != 0 ? 100 * (second - first) / first : 0, 1);
}

void ShowComparisonReport(ReportSheet& sheet, ReportState& state, JxRepository& rep,
                          jxselect::JXselect& select, int32_t PrimaryField, int32_t PrimarySelection,
                          int32_t SecondaryField, int32_t SecondarySelection) {
    auto& grid = sheet.grid;
    PrepareGrid(sheet, state, 2);
    grid.SetCols(2);
    const bool across = PrimaryField == SecondaryField;

    std::vector<int32_t> variables;
    for (int32_t f = 3; f <= rep.Fields()->Count(); ++f)
        if (IsChartable(FieldAt(rep, f))) variables.push_back(f);
    RefreshStatistics(rep, variables, {PrimarySelection, SecondarySelection});
    LeaveOutStale(rep, variables, {PrimarySelection, SecondarySelection});
    const std::vector<ReportStatistic> statistics = ReportStatisticList(rep, select);

    std::string title = across ? "Comparison Report Across All Variables"
                               : "Comparison Report Against " +
                                     VariableLabel(PrimaryField, FieldAt(rep, PrimaryField).FieldName());
    title += std::string(kCrLf) + ApplicationTitle(select) + std::string(kCrLf);
    if (!select.CurrentViewName().empty())
        title += " [" + select.CurrentViewName() + "]" + std::string(kCrLf);
    if (rep.RecordCount() > 0)
        title += RangeLine(rep, across ? "Before Range: " : "Left-Side Range: ", 3) + std::string(kCrLf) +
                 RangeLine(rep, across ? "After Range: " : "Right-Side Range: ", 4);
    std::vector<std::string> lines = vb::Split(title, kCrLf);
    std::vector<std::string> legend = SplitLines(kLegend);
    for (auto& line : lines) line = vb::Replace(line, "~", "\t");
    for (auto& line : legend) line = vb::Replace(line, "~", "\t");

    const int heading = ReserveTitleBlock(grid, static_cast<int>(lines.size()));
    state.TitleRowCount = heading;
    state.TableRowCount = 1;
    grid.SetCols(10);
    WriteHeading(grid, heading,
                 {"Variable Name", "Statistic", across ? "Before" : "Left", across ? "After" : "Right",
                  "Delta", "Delta %", "t-Value", "t-Crit.", "F-Value", "F-Crit."});

    for (int32_t v : variables) {
        int row = grid.Rows();
        grid.SetRows(row + 1);
        ++state.TableRowCount;
        grid.SetTextMatrix(row, 0, VariableLabel(v, FieldAt(rep, v).FieldName()));
        double fDiff = 0, fCalc = 0, fTable = 0, tDiff = 0, tCalc = 0, tTable = 0;
        if (across)
            rep.GetFandT(v, fDiff, fCalc, fTable, tDiff, tCalc, tTable);
        else
            rep.GetFandT2(PrimaryField, PrimarySelection, v, SecondarySelection, fDiff, fCalc, fTable, tDiff,
                          tCalc, tTable);
        TestCells(grid, row, 6, tCalc, tTable, tDiff, kAveragesDiffer);
        TestCells(grid, row, 8, fCalc, fTable, fDiff, kVariationDiffers);
        const int32_t field1 = across ? v : PrimaryField;
        for (size_t j = 0; j < statistics.size(); ++j) {
            if (j > 0) {
                row = grid.Rows();
                grid.SetRows(row + 1);
                ++state.TableRowCount;
            }
            const int32_t code = statistics[j].code;
            auto& first = StatisticOf(rep, field1, PrimarySelection, code);
            auto& second = StatisticOf(rep, v, SecondarySelection, code);
            grid.SetTextMatrix(row, 1, statistics[j].abbreviation);
            grid.SetTextMatrix(row, 2, ShownValue(first));
            grid.SetTextMatrix(row, 3, ShownValue(second));
            grid.SetTextMatrix(row, 4, DeltaText(rep, field1, PrimarySelection, v, SecondarySelection, code));
            grid.SetTextMatrix(row, 5,
                               DeltaPercentText(rep, field1, PrimarySelection, v, SecondarySelection, code));
            ShowHighlight(grid, row, 2, first);
            ShowHighlight(grid, row, 3, second);
            Align(grid, {row, 2, row, 9}, jxgrid::gridAlignRightCenter);
        }
    }
    if (state.TableRowCount > 1) LineBelow(grid, grid.Rows() - 1);
    FitColumns(sheet);
    WriteLines(grid, lines, 0, 0);
    Paint(grid, {0, 0, static_cast<int>(lines.size()), 9}, kNearWhite);
    AppendFooter(grid, legend, 0);
    FinishGrid(sheet, state);
}

}  // namespace jxreport
