/*
 * Correlates one field with the other chartable ones and prepares the results for the navigation
 * list. LoadCorrelations collects the entries in field order and hands them to OrderCorrelations,
 * which splits them by Highlight and sorts each part. RelateNavigationEntryOf then turns a single
 * entry into a signed percentage and a colour.
 */
#include "viewer/screens/RelateCorrelations.h"

#include <cmath>
#include <utility>

#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "repository/JxRepository.h"
#include "repository/jxChartColors.h"
#include "viewer/shell/ViewerState.h"

namespace viewer {
namespace {

constexpr int32_t kPlainBaseColor = 0xFFFFFF;

// The shell sort of the original list: it never swaps equal |R| directly, which fixes the order
// of ties.
void SortByStrength(std::vector<CorrelationField>& list) {
    const int32_t n = static_cast<int32_t>(list.size());
    auto at = [&list](int32_t oneBased) -> CorrelationField& { return list[oneBased - 1]; };
    for (int32_t gap = n / 2; gap > 0; gap /= 2) {
        for (int32_t i = gap; i <= n - 1; ++i) {
            // An entry moves up in steps of gap until its neighbour is at least as strong; five
            // entries use gaps 2 and 1. The test of j must come first, as at(j) is valid only from
            // 1.
            for (int32_t j = i - gap + 1; j >= 1 && std::fabs(at(j + gap).R) > std::fabs(at(j).R); j -= gap)
                std::swap(at(j), at(j + gap));
        }
    }
}

}  // namespace

std::vector<CorrelationField> OrderCorrelations(const std::vector<CorrelationField>& inFieldOrder) {
    std::vector<CorrelationField> significant;
    std::vector<CorrelationField> others;
    for (const CorrelationField& entry : inFieldOrder)
        (entry.Highlight ? significant : others).push_back(entry);
    SortByStrength(significant);
    SortByStrength(others);
    significant.insert(significant.end(), others.begin(), others.end());
    return significant;
}

std::vector<CorrelationField> LoadCorrelations(jxrep::JxRepository& repository, int32_t FieldIndex,
                                               const std::vector<int32_t>& numericFields,
                                               const FieldTest& chartable) {
    std::vector<CorrelationField> found;
    if (numericFields.size() < 2) return found;
    try {
        for (int32_t field : numericFields) {
            if (field == FieldIndex || !chartable(field)) continue;
            CorrelationField entry;
            entry.FieldNumber = field;
            double slope = 0, intercept = 0, error = 0;
            // CalcCC fills R, T and Highlight in the entry; slope, intercept and error are not
            // used afterwards.
            repository.CalcCC(FieldIndex, field, 2, entry.R, entry.T, entry.Highlight, slope, intercept,
                              error);
            // Adding the entry after the call means that a field whose calculation throws leaves
            // no half-filled entry, while earlier ones are kept and still ordered.
            found.push_back(entry);
        }
    } catch (const vb::Error& e) {
        ui::MsgBox(e.Description(), ui::vbOKOnly, ProgramTitle());
    }
    return OrderCorrelations(found);
}

RelateNavigationEntry RelateNavigationEntryOf(const CorrelationField& correlation) {
    RelateNavigationEntry entry;
    entry.Key = "v" + std::to_string(correlation.FieldNumber);
    entry.RelativeIndex = correlation.FieldNumber;
    // Going through text rounds to one decimal: R = 0.876 gives 76.7376 and then 76.7.
    entry.BaseValue = vb::Val(vb::Format(vb::Variant(correlation.R * correlation.R * 100), "##0.0"));
    // Squaring lost the sign, so it is put back here: R = -0.5 becomes -25.
    if (correlation.R <= 0) entry.BaseValue = -entry.BaseValue;
    entry.BaseValueColor =
        correlation.Highlight ? jxrep::jxChartColors().StatHighlightColor() : kPlainBaseColor;
    return entry;
}

}  // namespace viewer
