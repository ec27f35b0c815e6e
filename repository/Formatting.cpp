#include "repository/Formatting.h"

#include <bit>

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "repository/JxRepository.h"

namespace jxrep {

std::string FormatStatValue(double Value, std::string_view FormatString) {
    if (std::bit_cast<uint64_t>(Value) == std::bit_cast<uint64_t>(NullValue)) return NoValueText;
    return vb::Format(vb::Variant(Value), FormatString);
}

double RoundToDecimals(double Value, int16_t Decimals) {
    return vb::CDbl(
        vb::Variant(vb::FormatNumber(vb::Variant(Value), Decimals, vb::vbTrue, vb::vbFalse, vb::vbFalse)));
}

std::string JxRepository::GetFormattedData(int32_t R, int32_t C) const {
    CheckVisibleRow(R);
    vb::Variant value = grid_.Value(R, C);
    if (!fields_) throw vb::Error(vb::err::ObjectVariableNotSet);
    jxDataFieldPtr field = fields_->Item(vb::Variant(C));
    switch (field->FieldType()) {
        case jxText:
        case jxPopup:
        case jxLookup: return field->UpperCase() == "N" ? vb::CStr(value) : vb::UCase(vb::CStr(value));
        default:
            return field->FormatString().empty() ? vb::CStr(value) : vb::Format(value, field->FormatString());
    }
}

}  // namespace jxrep
