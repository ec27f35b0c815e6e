/*
 * Describes the statistics box's columns as plain specs, then applies a set of them to the live
 * columns. The set functions build the specs through Column, Statistic and Delta, where each
 * helper extends the result of the one before. ApplyStatColumns first brings the column count to
 * the size of the set and then writes the specs through Set, the first spec to column 1 and so on.
 */
#include "viewer/screens/StatBoxColumns.h"

#include <exception>
#include <functional>

#include "viewer/screens/RecordRanges.h"

namespace viewer {
namespace {

using namespace jxcharts;

StatColumnSpec Column(int16_t type, int32_t alignment, const std::string& caption) {
    StatColumnSpec spec;
    spec.ColumnType = type;
    spec.Alignment = alignment;
    spec.Caption = caption;
    return spec;
}

StatColumnSpec Statistic(const std::string& caption, int32_t field, int16_t selection) {
    StatColumnSpec spec = Column(jxStatCol_Statistic, jxStatColumnRight, caption);
    spec.FieldIndex = field;
    spec.Selection = selection;
    return spec;
}

StatColumnSpec Delta(int16_t type, const std::string& caption, int32_t field, int32_t compareField) {
    // Starts as a statistic of the primary field's first range; the type is then replaced and the
    // second range of compareField added as the other side.
    StatColumnSpec spec = Statistic(caption, field, kFirstRange);
    spec.ColumnType = type;
    spec.CompareFieldIndex = compareField;
    spec.CompareSelection = kSecondRange;
    return spec;
}

void Set(StatColumn& column, const StatColumnSpec& spec, bool skipFailures) {
    // Each property gets its own try, so with skipFailures a refused caption does not keep the
    // field index from being set.
    const auto step = [skipFailures](const std::function<void()>& set) {
        if (!skipFailures) return set();
        try {
            set();
        } catch (const std::exception&) {
        }
    };
    step([&] { column.setColumnType(spec.ColumnType); });
    step([&] { column.setAlignment(spec.Alignment); });
    step([&] { column.setCaption(spec.Caption); });
    // A description column leaves these empty, so a reused column keeps its former field and
    // selection.
    if (spec.FieldIndex) step([&] { column.setFieldIndex(*spec.FieldIndex); });
    if (spec.Selection) step([&] { column.setSelection(*spec.Selection); });
    if (spec.CompareFieldIndex) step([&] { column.setCompareFieldIndex(*spec.CompareFieldIndex); });
    if (spec.CompareSelection) step([&] { column.setCompareSelection(*spec.CompareSelection); });
}

}  // namespace

std::vector<StatColumnSpec> StatBoxColumnSet(int32_t currentField) {
    return {Column(jxStatCol_Description, jxStatColumnLeft, ""),
            Column(jxStatCol_Abbreviation, jxStatColumnLeft, "Abbrev."),
            Statistic("Value", currentField, kWorkingRange)};
}

std::vector<StatColumnSpec> RelateStatBoxColumnSet(int32_t currentField, int32_t compareField) {
    return {Column(jxStatCol_Description, jxStatColumnLeft, ""),
            Column(jxStatCol_Abbreviation, jxStatColumnLeft, "Abbrev."),
            Statistic("Upper", currentField, kWorkingRange), Statistic("Lower", compareField, kWorkingRange)};
}

std::vector<StatColumnSpec> CompareStatBoxColumnSet(int32_t currentField, int32_t compareField,
                                                    bool compare) {
    return {Column(jxStatCol_Abbreviation, jxStatColumnLeft, "Stat"),
            Statistic(compare ? "Before" : "Left", currentField, kFirstRange),
            Statistic(compare ? "After" : "Right", compareField, kSecondRange),
            Delta(jxStatCol_Delta, "Delta", currentField, compareField),
            Delta(jxStatCol_DeltaPercent, "Delta %", currentField, compareField)};
}

void ApplyStatColumns(StatColumns& columns, const std::vector<StatColumnSpec>& set, int32_t addFieldIndex,
                      bool skipFailures) {
    const auto wanted = static_cast<int32_t>(set.size());
    int32_t failedAdds = 0;
    while (true) {
        int32_t count = 0;
        try {
            // Read again on each pass, so the loop goes by what Add and Remove really did, not by
            // what was asked.
            count = columns.Count();
        } catch (const std::exception&) {
            if (!skipFailures) throw;
            break;
        }
        if (count == wanted) break;
        try {
            if (count < wanted)
                columns.Add(addFieldIndex, jxStatCol_Description, jxStatColumnLeft, "");
            else
                columns.Remove(vb::Variant(count));
        } catch (const std::exception&) {
            if (!skipFailures) throw;
            // Failed removals count as well, and a success does not reset the tally: with three
            // columns wanted, the third failure ends the loop.
            if (++failedAdds >= wanted) break;
        }
    }
    // With skipFailures this runs even when the loop above gave up early; a column whose Item call
    // throws is skipped and the next one tried.
    for (int32_t i = 1; i <= wanted; ++i) {
        try {
            Set(*columns.Item(vb::Variant(i)), set[static_cast<size_t>(i - 1)], skipFailures);
        } catch (const std::exception&) {
            if (!skipFailures) throw;
        }
    }
}

}  // namespace viewer
