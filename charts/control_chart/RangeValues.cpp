/*
 * Turns the cells of a field into one spread per record and finds the largest. A plain field gives
 * the difference between successive numbers, a calculated one the highest minus the lowest cell of
 * the record across its subgroup columns. Cells that are not numeric are skipped in both cases.
 */
#include "charts/control_chart/RangeValues.h"

#include <cmath>

#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace jxcharts {

using namespace jxrep;

bool IsNumericCell(const vb::Variant& value) {
    return !value.IsEmpty() && vb::IsNumeric(value);
}

namespace {
// Drops the first character whatever it is and converts the rest, so "V12" gives 12.
int32_t MemberColumn(const vb::Variant& member) {
    return vb::CLng(vb::Variant(vb::Mid(vb::CStr(member), 2)));
}

bool CellNumber(const JxRepository& repository, int32_t row, int32_t column, double& number) {
    DataValueType cell;
    repository.GetValue(row, column, cell);
    if (!IsNumericCell(cell.Value)) return false;
    number = vb::CDbl(cell.Value);
    return true;
}
}  // namespace

// Only the first and last members are read, and LoadRangeValues takes every column between them,
// so the members have to lie side by side in ascending order.
void SubgroupColumns(const jxDataField& field, int32_t& first, int32_t& last) {
    const vb::Collection& members = field.PopVarsOrEmpty();
    first = MemberColumn(members.Item(vb::Variant(1)));
    last = MemberColumn(members.Item(vb::Variant(members.Count())));
}

void LoadRangeValues(const JxRepository& repository, jxDataField& field, int32_t fieldIndex,
                     std::vector<double>& Values, double& Max) {
    const double nullValue = repository.NullValue();
    Max = nullValue;
    const int32_t n = repository.RecordCount();
    if (n <= 0) return;
    Values.assign(static_cast<size_t>(n), nullValue);
    if (field.CalculationType() == jxCalcTypeNone) {
        bool havePrevious = false;
        double previous = 0;
        for (int32_t r = 1; r <= n; ++r) {
            double value = 0;
            // A skipped cell leaves previous as it was, so the next range spans the gap: 5, blank,
            // 9 gives record 3 the range 4. The first number never has a range.
            if (!CellNumber(repository, r, fieldIndex, value)) continue;
            if (havePrevious) {
                const double range = std::fabs(value - previous);
                Values[r - 1] = range;
                if (range > Max) Max = range;
            }
            previous = value;
            havePrevious = true;
        }
        return;
    }
    int32_t first = 0, last = 0;
    SubgroupColumns(field, first, last);
    for (int32_t r = 1; r <= n; ++r) {
        // The start values are outer bounds and rely on a null value that is negative and larger
        // in size than any data. From -9999 and 9999 the cells 4, 9, 6 give 9 and 4, hence a range
        // of 5; a single number gives 0.
        double high = nullValue, low = std::fabs(nullValue);
        for (int32_t f = first; f <= last; ++f) {
            double value = 0;
            if (!CellNumber(repository, r, f, value)) continue;
            if (value > high) high = value;
            if (value < low) low = value;
        }
        if (high != nullValue && low != std::fabs(nullValue)) {
            const double range = std::fabs(high - low);
            Values[r - 1] = range;
            if (range > Max) Max = range;
        }
    }
}

}  // namespace jxcharts
