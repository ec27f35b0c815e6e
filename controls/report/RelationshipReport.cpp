#include "controls/report/RelationshipReport.h"

#include <cmath>
#include <exception>
#include <utility>

#include "controls/report/ReportFrame.h"
#include "controls/report/ReportInputs.h"
#include "controls/report/ReportText.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "repository/StatisticsCalculation.h"

namespace jxreport {

using namespace jxrep;

namespace {

constexpr const char* kFooter = "Results Highlighted are 95% Significant";

// The gap-halving insertion sort, strongest |r| first; equal values keep their places.
void SortByStrength(std::vector<RelationshipResult>& list) {
    const int n = static_cast<int>(list.size());
    auto at = [&](int k) -> RelationshipResult& { return list[static_cast<size_t>(k - 1)]; };
    for (int gap = n / 2; gap > 0; gap /= 2)
        for (int i = gap; i <= n - 1; ++i)
            for (int j = i - gap + 1; j >= 1; j -= gap) {
                if (!(std::abs(at(j + gap).RValue) > std::abs(at(j).RValue))) break;
                std::swap(at(j), at(j + gap));
            }
}

constexpr const char* kNoResult = "n/a";

std::string Label(int32_t field) {
    return "V" + std::to_string(field);
}

// r squared in percent with the sign of r: "+64.0 %".
std::string VariationText(double r) {
    return std::string(r >= 0 ? "+" : "-") + vb::Format(vb::Variant(r * r * 100), "0.0") + " %";
}

}  // namespace

std::vector<RelationshipResult> BuildRelationshipResults(JxRepository& rep, int32_t primary,
                                                         const std::vector<int32_t>& related) {
    std::vector<RelationshipResult> significant, others;
    try {
        for (const int32_t field : related) {
            double r = 0, t = 0, m = 0, b = 0, se = 0;
            bool flag = false;
            rep.CalcCC(primary, field, 2, r, t, flag, m, b, se);
            (flag ? significant : others).push_back({field, flag, Label(field), r, t, true});
        }
        SortByStrength(significant);
        SortByStrength(others);
        significant.insert(significant.end(), others.begin(), others.end());
        return significant;
    } catch (const vb::Error& e) {
        ui::MsgBox(e.Description());
    } catch (const std::exception& e) {
        ui::MsgBox(e.what());
    }
    // The significant results found so far, unsorted, then every other related variable in list
    // order, without a result.
    std::vector<RelationshipResult> results = significant;
    for (int32_t field : related) {
        bool shown = false;
        for (const auto& result : significant) shown = shown || result.RelatedField == field;
        if (!shown) results.push_back({field, false, Label(field), 0, 0, false});
    }
    return results;
}

void ShowRelationshipReport(ReportSheet& sheet, ReportState& state, std::vector<RelationshipResult>& results,
                            JxRepository& rep, jxselect::JXselect& select) {
    auto& grid = sheet.grid;
    PrepareGrid(sheet, state, 4);
    const int32_t primary = rep.CurrentField();
    grid.SetCols(3);

    std::vector<int32_t> related;
    for (int32_t f = 3; f <= rep.Fields()->Count(); ++f)
        if (f != primary && IsChartable(FieldAt(rep, f))) related.push_back(f);
    // The primary's statistics are calculated anew; those of range 1, which the report does not
    // read, may fail as a related variable's may.
    const StatisticsRun wholeRange{static_cast<int16_t>(primary), 1};
    CalcStatisticsGoingOn(rep, {&wholeRange, 1});
    rep.CalcStatistics(static_cast<int16_t>(primary), 2);
    RefreshStatistics(rep, related, {1, 2});
    // A related variable whose working statistics could not be calculated has no correlation to show.
    LeaveOutStale(rep, related, {2});
    results = BuildRelationshipResults(rep, primary, related);

    std::string header = "Relationship Report Against " +
                         VariableLabel(primary, FieldAt(rep, primary).FieldName()) + std::string(kCrLf) +
                         ApplicationTitle(select) + std::string(kCrLf);
    if (!select.CurrentViewName().empty())
        header += " [" + select.CurrentViewName() + "]" + std::string(kCrLf);
    header += "From: ";
    if (rep.RecordCount() > 0)
        header = WithTrailingNul(header + RowDateTime(rep, RangeOf(rep, 2).StartIndex()) +
                                 " To: " + RowDateTime(rep, RangeOf(rep, 2).EndIndex()));
    const std::vector<std::string> lines = SplitLines(header);

    const int heading = ReserveTitleBlock(grid, static_cast<int>(lines.size()));
    state.TitleRowCount = heading;
    state.TableRowCount = 1;
    grid.SetCols(3);
    WriteHeading(grid, heading, {"Variable Name", "Variation Explained", "Covariance"});
    for (const RelationshipResult& result : results) {
        const int row = grid.Rows();
        grid.SetRows(row + 1);
        ++state.TableRowCount;
        grid.SetTextMatrix(row, 0,
                           VariableLabel(result.RelatedField, FieldAt(rep, result.RelatedField).FieldName()));
        grid.SetTextMatrix(row, 1, result.Computed ? VariationText(result.RValue) : kNoResult);
        grid.SetTextMatrix(row, 2,
                           result.Computed ? vb::Format(vb::Variant(result.TValue), "0.00") : kNoResult);
        Align(grid, {row, 1, row, 2}, jxgrid::gridAlignRightCenter);
        if (result.Significant) Paint(grid, {row, 1, row, 2}, kHighlight);
    }
    if (state.TableRowCount > 1) LineBelow(grid, grid.Rows() - 1);
    FitColumns(sheet);
    WriteLines(grid, lines, 0, 0);
    Paint(grid, {0, 0, static_cast<int>(lines.size()), 2}, kNearWhite);
    AppendFooter(grid, {kFooter}, 0);
    FinishGrid(sheet, state);
}

}  // namespace jxreport
