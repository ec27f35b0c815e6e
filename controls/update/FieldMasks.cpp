/*
 * Turns a field's length and decimals into display pictures and number ranges and stores them in
 * the entry state. The builders clamp the decimals in the same way, so the decimal point falls at
 * the same position in mask, range and pattern. DetermineFieldMasks goes over the engine's fields
 * first and then over the entries; without an engine it changes nothing.
 */
#include "controls/update/FieldMasks.h"

#include <algorithm>

#include "engine/JXaccess.h"
#include "platform/vb/Conversions.h"
#include "select/JXselect.h"

namespace jxupdate {
namespace {

// Keeps one position for the point: length 3 with 5 decimals gives 2, and length 1 gives 0.
int UsableDecimals(int length, int decimals) {
    return std::clamp(decimals, 0, std::max(length - 1, 0));
}

// Positions count from 1 at the left, so a position below 1 would wrap to a huge index.
size_t At(int position) {
    return static_cast<size_t>(position - 1);
}

vb::Variant Index(int i) {
    return vb::Variant(static_cast<int16_t>(i));
}

}  // namespace

bool IsNumericType(const std::string& fieldType) {
    return fieldType == "N" || fieldType == "A" || fieldType == "R" || fieldType == "C";
}

std::string NumericMask(int length, int decimals) {
    if (length <= 0) return {};
    const int d = UsableDecimals(length, decimals);
    std::string mask(static_cast<size_t>(length), '#');
    if (d == 0) {
        mask[At(length)] = '0';
        return mask;
    }
    mask[At(length - d)] = '.';
    for (int i = length - d + 1; i <= length; ++i) mask[At(i)] = '0';
    // For 6 and 2 the point is at position 4 and the units zero goes to 3. For 3 and 2 the point
    // is at position 1, which leaves no units place.
    if (length - d - 1 > 0) mask[At(length - d - 1)] = '0';
    return mask;
}

NumericRange WidthRange(int length, int decimals) {
    if (length <= 0) return {};
    const int d = UsableDecimals(length, decimals);
    std::string nines(static_cast<size_t>(length), '9');
    if (d > 0) nines[At(length - d)] = '.';
    NumericRange range;
    range.MaxValue = vb::Val(nines);
    // 6 and 2 give -99.99 to 999.99. A width of 1, or a text that starts with the point, has no
    // digit to give up for the minus, so the minimum stays 0.
    if (length > 1 && nines.front() != '.') {
        nines.front() = '-';
        range.MinValue = vb::Val(nines);
    }
    return range;
}

std::string NumberPattern(int length, int decimals, const std::string& decimalSeparator) {
    if (length <= 0) return {};
    const int d = UsableDecimals(length, decimals);
    std::string pattern(static_cast<size_t>(length), '#');
    if (d > 0) pattern.replace(At(length - d), 1, decimalSeparator);
    return pattern;
}

void DetermineFieldMasks(EntryState& state) {
    const auto engine = state.Engine();
    if (!engine) return;
    const auto fields = engine->Fields();
    const int count = fields->Count();
    // The extra slot 0 lets the engine's 1-based field number index the list directly.
    state.NumberFormats.assign(static_cast<size_t>(count) + 1, "");
    for (int i = 1; i <= count; ++i) {
        const auto field = fields->Item(Index(i));
        if (IsNumericType(field->FieldType()))
            state.NumberFormats[static_cast<size_t>(i)] = NumericMask(field->Length(), field->Decimals());
    }
    const auto results = state.JXselect->ResultField();
    for (int m = 1; m <= state.EntryCount(); ++m) {
        EntryInfo& e = state.EntryAt(m);
        const auto field = fields->Item(Index(e.VarNo));
        e.EditMask = e.RepCol == 1 ? kDateMask : e.RepCol == 2 ? kTimeMask : "";
        const std::string& type = field->FieldType();
        if (type == "T")
            e.ValueFormat = e.RepCol == 1 ? kDateFormat : e.RepCol == 2 ? kTimeFormat : "";
        else if (IsNumericType(type))
            e.ValueFormat = NumericMask(field->Length(), field->Decimals());
        else
            e.ValueFormat.clear();
        e.MinValue = e.MaxValue = 0;
        if (type != "N" && type != "A") continue;
        const auto& bounds = results->Item(vb::Variant(static_cast<int32_t>(e.ResultIdx)))->JXfield();
        const double mn = bounds->Minimum();
        const double mx = bounds->Maximum();
        // Two zero bounds count as none set, and the width decides; 0 and 100 are taken as they
        // stand.
        if (mn == 0 && mx == 0) {
            const NumericRange range = WidthRange(field->Length(), field->Decimals());
            e.MinValue = range.MinValue;
            e.MaxValue = range.MaxValue;
        } else {
            e.MinValue = mn;
            e.MaxValue = mx;
        }
    }
}

}  // namespace jxupdate
