/*
 * Turns a column's settings and a statistic definition into the text a statistics box shows.
 * ColumnHeader gives the heading, and ColumnCell picks the source of a cell by column type: the
 * definition itself, the column's own statistic, or DeltaText for a difference. DeltaText reads
 * its own side through StatisticOf and the other side through CompareStatistic, which may find
 * none. No state is kept between calls; everything comes from the repository passed in.
 */
#include "charts/statbox/StatCells.h"

#include "platform/vb/Conversions.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"

namespace jxcharts {

using namespace jxrep;

namespace {
constexpr std::string_view kStatCellsNoValue = "n/a";
constexpr std::string_view kDescriptionHeader = "Statistic";
constexpr std::string_view kAbbreviationHeader = "Abbrev.";
constexpr std::string_view kDeltaHeader = "Delta";
constexpr std::string_view kDeltaPercentHeader = "Delta %";

// Field indexes count from 1, so 0, the value of CompareFieldIndex in a new column, means no
// field.
bool HasField(JxRepository& repository, int32_t index) {
    return index >= 1 && index <= repository.Fields()->Count();
}

// Checks nothing itself: callers test the field index first. The reference owns nothing and is
// good only while the repository keeps the statistic.
jxStatistic& StatisticOf(JxRepository& repository, int32_t field, int16_t selection,
                         jxDataStatTypeConstants type) {
    return *repository.Fields()
                ->Item(vb::Variant(field))
                ->Selections()
                ->Item(vb::Variant(selection))
                ->Statistics()
                ->Item(type);
}

// The compare statistic, when the column names one the repository holds.
const jxStatistic* CompareStatistic(JxRepository& repository, const StatColumn& column,
                                    jxDataStatTypeConstants type) {
    if (!HasField(repository, column.CompareFieldIndex())) return nullptr;
    jxDataField& field = *repository.Fields()->Item(vb::Variant(column.CompareFieldIndex()));
    // A new column has CompareSelection 0, so it has no compare statistic until a host sets one.
    if (column.CompareSelection() < 1 || column.CompareSelection() > field.Selections()->Count())
        return nullptr;
    return &StatisticOf(repository, column.CompareFieldIndex(), column.CompareSelection(), type);
}

// 2 gives "0.00"; 0 or less gives "0", which also keeps a negative count away from the cast to
// size_t.
std::string DecimalMask(int32_t decimals) {
    return decimals > 0 ? "0." + std::string(static_cast<size_t>(decimals), '0') : "0";
}

// The difference is compare minus own. With 10 in the column's selection and 12 in the compared
// one, Delta is 2 and Delta % is (12 - 10) / 10 * 100 = 20.0.
std::string DeltaText(JxRepository& repository, const StatColumn& column, jxDataStatTypeConstants type,
                      bool percent) {
    if (type == DST_RULE) return std::string(kStatCellsNoValue);
    const vb::Variant own = StatisticOf(repository, column.FieldIndex(), column.Selection(), type).Value();
    const jxStatistic* compare = CompareStatistic(repository, column, type);
    if (!compare) return std::string(kStatCellsNoValue);
    const vb::Variant other = compare->Value();
    if (!vb::IsNumeric(own) || !vb::IsNumeric(other)) return std::string(kStatCellsNoValue);
    const double a = vb::CDbl(own), b = vb::CDbl(other);
    // The repository marks a missing value by a number of its own, which passes IsNumeric; without
    // this test it would be subtracted like a real one.
    if (a == repository.NullValue() || b == repository.NullValue()) return std::string(kStatCellsNoValue);
    // An own value of 0 reads 0.0, as there is nothing to divide by.
    if (percent) return vb::Format(vb::Variant(a != 0 ? (b - a) / a * 100 : 0.0), DecimalMask(1));
    // One decimal more than the field has: a field with 2 decimals shows its delta as "0.000".
    const int32_t decimals = repository.Fields()->Item(vb::Variant(column.FieldIndex()))->Decimals() + 1;
    return vb::Format(vb::Variant(b - a), DecimalMask(decimals));
}
}  // namespace

std::optional<std::string> ColumnHeader(JxRepository& repository, const StatColumn& column) {
    const std::string caption = vb::Trim(column.Caption());
    const int16_t type = column.ColumnType();
    // Tested before the caption, so an unknown type gives no header even when a caption is set.
    if (type < jxStatCol_Description || type > jxStatCol_DeltaPercent) return std::nullopt;
    if (!caption.empty()) return caption;
    switch (type) {
        case jxStatCol_Description: return std::string(kDescriptionHeader);
        case jxStatCol_Abbreviation: return std::string(kAbbreviationHeader);
        case jxStatCol_Delta: return std::string(kDeltaHeader);
        case jxStatCol_DeltaPercent: return std::string(kDeltaPercentHeader);
        // Only Statistic columns get here, the range test above having turned away unknown types.
        // Their header is the field's name.
        default:
            if (!HasField(repository, column.FieldIndex())) return std::nullopt;
            return repository.Fields()->Item(vb::Variant(column.FieldIndex()))->FieldName();
    }
}

StatCell ColumnCell(JxRepository& repository, const StatColumn& column, const jxStatProp& definition) {
    StatCell cell;
    const jxDataStatTypeConstants type = definition.StatType();
    switch (column.ColumnType()) {
        case jxStatCol_Description: cell.text = definition.Description(); break;
        case jxStatCol_Abbreviation: cell.text = definition.Abbreviation(); break;
        case jxStatCol_Statistic: {
            if (!HasField(repository, column.FieldIndex())) break;
            const jxStatistic& s = StatisticOf(repository, column.FieldIndex(), column.Selection(), type);
            const vb::Variant value = s.Value();
            // A missing value reads "n/a" instead of its marker number. The highlight below is
            // still taken from the statistic.
            const bool none = vb::IsNumeric(value) && vb::CDbl(value) == repository.NullValue();
            cell.text = none ? std::string(kStatCellsNoValue) : vb::CStr(s.FormattedValue());
            cell.highlighted = s.Highlighted();
            if (cell.highlighted) cell.reason = s.HighlightReason();
            break;
        }
        case jxStatCol_Delta:
        case jxStatCol_DeltaPercent:
            if (HasField(repository, column.FieldIndex()))
                cell.text =
                    DeltaText(repository, column, type, column.ColumnType() == jxStatCol_DeltaPercent);
            break;
        default: break;
    }
    return cell;
}

}  // namespace jxcharts
