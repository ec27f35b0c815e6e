/*
 * Derives value ranges, number formats and numeric codes from a column's template settings, with
 * each function standing on its own and keeping no state.
 */
#include "select/ColumnFormats.h"

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace jxselect {

// Length 6 with 2 decimals gives the mask "999.99"; the minimum drops one leading 9 to make room
// for the sign, giving -99.99. When decimals are too many, the error comes before either output is
// set.
void SetFieldRange(int16_t length, int16_t decimals, double& minimum, double& maximum) {
    if (length < 0) length = 0;
    std::string mask(static_cast<size_t>(length), '9');
    if (decimals > 0) {
        if (decimals >= length) throw vb::Error(vb::err::InvalidProcedureCall);
        mask[static_cast<size_t>(length - decimals - 1)] = '.';
    }
    maximum = vb::Val(mask);
    // With fewer than two places before the decimals, no negative number fits, so the minimum is
    // 0.
    minimum = length - decimals < 2 ? 0 : vb::Val("-" + mask.substr(1));
}

// The point and a sign take places too: length 8 with 2 decimals gives "####0.00", and length 3
// with 2 gives ".00".
std::string GetColumnFormat(int32_t typeCode, int16_t length, int16_t decimals) {
    if (typeCode < 4 || typeCode > 7) return {};
    if (decimals == 0) return std::string(length >= 2 ? static_cast<size_t>(length - 1) : 0, '#') + "0";
    std::string format;
    if (length - decimals - 2 > 0) format.assign(static_cast<size_t>(length - decimals - 2), '#');
    if (length - decimals - 1 > 0) format += '0';
    format += '.';
    format.append(decimals > 0 ? static_cast<size_t>(decimals) : 0, '0');
    return format;
}

int32_t GetFieldTypeCode(std::string_view letter) {
    const std::string l = vb::UCase(letter);
    if (l == "N") return 4;
    if (l == "A") return 5;
    if (l == "R") return 6;
    if (l == "C") return 7;
    if (l == "T") return 1;
    if (l == "P") return 2;
    if (l == "L") return 3;
    return 0;
}

// "B" gives 0, just like an unknown letter.
int32_t GetLimitTypeCode(std::string_view letter) {
    const std::string l = vb::UCase(letter);
    if (l == "C") return 1;
    if (l == "F") return 2;
    return 0;
}

double GetDoubleValue(const vb::Variant& value) {
    if (value.IsEmpty() || value.IsNull() || !vb::IsNumeric(value)) return 0;
    if (value.IsString() && value.get<std::string>().empty()) return 0;
    return vb::CDbl(value);
}

}  // namespace jxselect
