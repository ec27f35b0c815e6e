#include "select/RowRecord.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/DateText.h"
#include "engine/JXaccess.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/LocaleNumber.h"
#include "platform/vb/Strings.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"

namespace jxselect {
namespace {

vb::Variant RowRecordIndex(int i) {
    return vb::Variant(static_cast<int16_t>(i));
}

// The row's stamp: the number in the first column of the stamp (variable 0), the date or the time.
std::optional<double> RowStamp(jxrep::JxRepository& rep, int32_t row) {
    auto fields = rep.Fields();
    for (int32_t c = 1; c <= fields->Count(); ++c) {
        const int v = fields->Item(vb::Variant(c))->VariableNo();
        if (v < 0 || v > 2) continue;
        jxrep::DataValueType cell;
        rep.GetValue(row, c, cell);
        if (cell.Value.IsString() || cell.Value.IsNull() || cell.Value.IsEmpty()) return std::nullopt;
        return vb::CDbl(cell.Value);
    }
    return std::nullopt;
}

// Digits after the decimal separator of a number's text.
int DecimalsOf(const std::string& text) {
    const size_t separator = text.find_last_of(".,");
    return separator == std::string::npos ? 0 : static_cast<int>(text.size() - separator - 1);
}

// Whether a cell of the view shows `value`: a number to the digits the cell shows, a text as far
// as the cell's column holds it. A cell that is no number of a numeric value (a statistic, a
// picture of its own) tells nothing against it.
bool CellShows(const vb::Variant& cell, const vb::Variant& value) {
    const bool noValue =
        value.IsNull() || value.IsEmpty() || (value.IsString() && vb::Trim(vb::CStr(value)).empty());
    const std::string shown = cell.IsNull() || cell.IsEmpty() ? std::string() : vb::Trim(vb::CStr(cell));
    if (noValue || shown.empty()) return noValue == shown.empty();
    if (!value.IsString()) {
        const double number = vb::CDbl(value);
        if (!cell.IsString())
            return std::abs(vb::CDbl(cell) - number) <= 1e-9 * std::max(1.0, std::abs(number));
        const std::optional<double> read = vb::LocaleNumber(shown);
        if (!read) return true;
        return std::abs(*read - number) <= 0.5 * std::pow(10.0, -DecimalsOf(shown)) + 1e-9 * std::abs(number);
    }
    return vb::Trim(vb::CStr(value)).starts_with(shown);
}

// Whether record `recNo` holds the values row `row` shows.
bool RowShows(jxrep::JxRepository& rep, jxaccess::JXaccess& engine, int32_t row, int32_t recNo) {
    engine.GetRecord(vb::Variant(recNo));
    if (engine.RecordReadAt() != recNo) return false;
    auto fields = rep.Fields();
    const int32_t variables = engine.Fields()->Count();
    for (int32_t c = 1; c <= fields->Count(); ++c) {
        const int v = fields->Item(vb::Variant(c))->VariableNo();
        if (v < 3 || v > variables) continue;
        jxrep::DataValueType cell;
        rep.GetValue(row, c, cell);
        if (!CellShows(cell.Value, engine.Value(RowRecordIndex(v)))) return false;
    }
    return true;
}

}  // namespace

bool DataFileChangedSinceView(const jxselect::JXselect& select, const jxaccess::JXaccess& engine) {
    const std::string& stamp = select.LastJXDstamp();
    if (!stamp.empty()) return engine.JXDstamp() != stamp;
    return engine.JXDdateTime() != select.LastJXDdateTime();
}

int32_t RecordOfRow(jxrep::JxRepository& rep, jxaccess::JXaccess& engine, bool fileChanged, int32_t row) {
    if (row < 1 || row > rep.RecordCount()) return 0;
    const int32_t recNo = rep.RowData(row);
    if (recNo < 1 || !fileChanged) return recNo;
    const std::optional<double> stamp = RowStamp(rep, row);
    if (!stamp) return RowShows(rep, engine, row, recNo) ? recNo : 0;
    // "yyyy-mm-ddhh:mm:ss" without the century: the stamp as the record holds it.
    const std::string key = jxaccess::GetDateTimeKey(*stamp);
    const std::vector<int32_t> stamped = engine.RecordsStamped(std::string_view(key).substr(2));
    if (stamped.size() == 1) return stamped[0];
    int32_t found = 0;
    for (const int32_t candidate : stamped) {
        if (!RowShows(rep, engine, row, candidate)) continue;
        if (found != 0) return 0;
        found = candidate;
    }
    return found;
}

}  // namespace jxselect
