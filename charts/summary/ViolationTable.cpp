/*
 * Collects and orders the rule violations of a repository without any user interface. A row's
 * weight decides everything after BuildViolationTable: the null value there means no violation,
 * ViolationCount skips such rows and SortByWeight puts them behind the others. A caller that sorts
 * first can therefore take the violations as the first ViolationCount rows.
 */
#include "charts/summary/ViolationTable.h"

#include <utility>

#include "charts/cells/CellGeometry.h"
#include "charts/cells/LimitZone.h"
#include "charts/chart_module/Scale.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace jxcharts {

namespace {

constexpr const char* kPreviousZone = "PREV";

// The rule's Max, plus one if its zone is PREV in upper or lower case; no rule gives 0. A Max of 8
// with zone "Prev" gives 9.
int16_t HighlightCount(const jxrep::jxRulePtr& rule) {
    if (!rule) return 0;
    const int16_t extra = vb::UCase(rule->Zone()) == kPreviousZone ? 1 : 0;
    return static_cast<int16_t>(vb::CInt(vb::Variant(rule->Max())) + extra);
}

}  // namespace

std::vector<ViolationRow> BuildViolationTable(jxrep::JxRepository& Repository, int16_t Selection) {
    const auto range = Repository.TibSelections()->Item(vb::Variant(kSummaryRange));
    const int32_t first = range->StartIndex();
    const int32_t last = range->EndIndex();
    std::vector<ViolationRow> table;
    for (const auto& field : *Repository.Fields()) {
        const int32_t i = field->Index();
        // A field whose statistics cannot be had gets no row, so the table can be shorter than the
        // field list and rows must be matched by FieldIndex.
        if (!CalculateStaleStatistics(Repository, i, kSummaryRange)) continue;
        jxrep::jxSelection& s = field->Selections()->ItemRef(vb::Variant(kSummaryRange));
        ViolationRow row;
        row.FieldIndex = i;
        row.Weight = Repository.NullValue();
        const auto& rule = s.RuleViolation();
        if (rule) {
            row.Weight = rule->Weight();
            for (int32_t r = first; r <= last; ++r) {
                jxrep::DataValueType cell;
                Repository.GetValue(r, i, cell);
                if (r > first) row.Icons += ",";
                row.Icons +=
                    std::to_string(GetLimitZone(&Repository, Selection, static_cast<int16_t>(i), cell.Value));
            }
            row.RuleName = rule->Name();
            // The count comes from the rule of Selection, while name and weight come from the
            // summary range. That rule may be absent, which HighlightCount turns into 0.
            row.HighlightCount =
                HighlightCount(field->Selections()->ItemRef(vb::Variant(Selection)).RuleViolation());
        }
        table.push_back(std::move(row));
    }
    return table;
}

int32_t ViolationCount(const std::vector<ViolationRow>& table) {
    int32_t n = 0;
    for (const auto& row : table)
        if (row.Weight != jxrep::NullValue) ++n;
    return n;
}

void SortByWeight(std::vector<ViolationRow>& table, int32_t SortOrder) {
    const int32_t n = static_cast<int32_t>(table.size());
    auto weight = [&](int32_t row) { return table[static_cast<size_t>(row - 1)].Weight; };
    auto before = [&](double a, double b) {
        // This order has no test for the null value: rows without a violation come last only
        // because it lies below the real weights. The ascending order has to test for it.
        if (SortOrder == 0) return a > b;
        if (b == jxrep::NullValue) return a != jxrep::NullValue;
        return a != jxrep::NullValue && a < b;
    };
    // Row numbers count from 1 here, hence the -1 at each table access. Five rows are compared at
    // gaps 2 and 1; none or one row gives gap 0 and no pass. Rows of equal weight may change
    // places.
    for (int32_t gap = n / 2; gap > 0; gap /= 2) {
        for (int32_t i = gap; i <= n - 1; ++i) {
            for (int32_t j = i - gap + 1; j >= 1; j -= gap) {
                if (!before(weight(j + gap), weight(j))) break;
                std::swap(table[static_cast<size_t>(j - 1)], table[static_cast<size_t>(j + gap - 1)]);
            }
        }
    }
}

std::string SummaryCaption(int32_t fieldIndex, const std::string& fieldName) {
    return "v" + std::to_string(fieldIndex) + " - " + vb::Replace(fieldName, "_", " ");
}

int32_t SymbolIndexAt(int32_t RecordCount, int32_t right, int32_t x) {
    int32_t index = RecordCount;
    // If symbols were 10 wide and the strip ended at 300, x = 290 would give the last record and x
    // = 285 the one before.
    for (int32_t p = right - kSymbolWidth; p > x; p -= kSymbolWidth) --index;
    return index;
}

}  // namespace jxcharts
