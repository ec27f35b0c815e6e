#include "utilities/CellValues.h"

#include "engine/TextConventions.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"
#include "platform/vb/Variant.h"

namespace jxutil {

std::optional<double> CellNumber(std::string_view text) {
    if (!vb::IsNumeric(vb::Variant(std::string(text)))) return std::nullopt;
    return jxaccess::TextToNumber(text);
}

std::optional<std::string> CellDateTime(std::string_view text) {
    const vb::Variant value{std::string(text)};
    if (!vb::IsDate(value)) return std::nullopt;
    return vb::Format(vb::Variant::FromDate(vb::CDate(value)), "yyyy-mm-dd hh:mm:ss");
}

}  // namespace jxutil
