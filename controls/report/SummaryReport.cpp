/*
 * Builds the summary of rule violations on a three-column sheet. It refreshes selection 2 of the
 * fields, collects one violation per field that breaks a rule, and sorts them by weight. The rows
 * are then appended below the heading, and the title text is written after the columns are fitted.
 */
#include "controls/report/SummaryReport.h"

#include <utility>

#include "controls/report/ReportFrame.h"
#include "controls/report/ReportInputs.h"
#include "controls/report/ReportText.h"

namespace jxreport {

namespace {

struct Violation {
    int32_t field;
    int16_t weight;
    std::string rule;
};

// The Shell sort that fixes the order of equal weights, highest weight first.
void SortByWeight(std::vector<Violation>& v) {
    // Positions are compared a gap apart, with k counted from 1. Equal weights are not swapped
    // directly, yet they can change order through a larger gap: weights 2a, 2b, 5, 1 become 5, 2b,
    // 2a, 1. A stable sort would give a different row order.
    const int n = static_cast<int>(v.size());
    for (int gap = n / 2; gap > 0; gap /= 2)
        for (int y = gap; y <= n - 1; ++y)
            for (int k = y - gap + 1; k >= 1; k -= gap) {
                Violation& low = v[static_cast<size_t>(k - 1)];
                Violation& high = v[static_cast<size_t>(k + gap - 1)];
                if (high.weight <= low.weight) break;
                std::swap(low, high);
            }
}

}  // namespace

void ShowSummaryReport(ReportSheet& sheet, ReportState& state, jxrep::JxRepository& rep,
                       jxselect::JXselect& select) {
    auto& grid = sheet.grid;
    PrepareGrid(sheet, state, 3);
    grid.SetCols(3);

    std::vector<int32_t> fields;
    for (const auto& field : *rep.Fields()) fields.push_back(field->Index());
    // Must come before the loop below, which reads both the invalid mark and the rule violation of
    // selection 2.
    RefreshStatistics(rep, fields, {2});
    std::vector<Violation> violations;
    for (const auto& field : *rep.Fields()) {
        auto selection = field->Selections()->Item(vb::Variant(2));
        // A field whose statistics could not be calculated is left out.
        if (selection->Statistics()->StatsInvalid()) continue;
        const auto& rule = selection->RuleViolation();
        if (rule) violations.push_back({field->Index(), rule->Weight(), rule->Name()});
    }
    SortByWeight(violations);

    std::string title =
        "Summary of Rule Violations" + std::string(kCrLf) + ApplicationTitle(select) + std::string(kCrLf);
    if (!select.CurrentViewName().empty())
        title += " [" + select.CurrentViewName() + "]" + std::string(kCrLf);
    title += rep.RecordCount() > 0 ? WithTrailingNul("As Of: " + RowDateTime(rep, RangeOf(rep, 2).EndIndex()))
                                   : "As Of: ";
    const std::vector<std::string> lines = SplitLines(title);

    // The number of title lines decides where the heading goes, so the title has to be complete by
    // now.
    const int heading = ReserveTitleBlock(grid, static_cast<int>(lines.size()));
    state.TitleRowCount = heading;
    state.TableRowCount = 1;
    WriteHeading(grid, heading, {"Variable Name", "Rule", "Actions/Comments"});
    for (const Violation& v : violations) {
        // The old row count is the index of the new row, so each violation lands at the end of the
        // grid.
        const int row = grid.Rows();
        grid.SetRows(row + 1);
        ++state.TableRowCount;
        grid.SetTextMatrix(row, 0, VariableLabel(v.field, FieldAt(rep, v.field).FieldName()));
        grid.SetTextMatrix(row, 1, v.rule);
    }
    // Without violations the count is still 1 for the heading, and no line is drawn.
    if (state.TableRowCount > 1) LineBelow(grid, grid.Rows() - 1);
    FitColumns(sheet);
    WriteLines(grid, lines, 0, 0);
    // The last row of a range is included, so this paints one row more than there are title lines.
    Paint(grid, {0, 0, static_cast<int>(lines.size()), 2}, kNearWhite);
    FinishGrid(sheet, state);
}

}  // namespace jxreport
