#include "engine/NumberText.h"

#include "engine/EngineError.h"
#include "engine/formula/FixedNumber.h"
#include "platform/vb/Error.h"

namespace jxaccess {

// The number forms are the formula library's: one rule for templates, records and formulas.
std::string PlainNumber(double value) {
    return formula::PlainNumber(value);
}

std::string BuildMask(int length, int decimals) {
    if (length < 0 || (decimals > 0 && decimals >= length)) {
        throw vb::Error(vb::err::InvalidProcedureCall, std::string(kErrorSource));
    }
    std::string mask(static_cast<size_t>(length), 'Z');
    if (decimals > 0) mask[static_cast<size_t>(length - decimals - 1)] = '.';
    return mask;
}

std::string LimitMask(std::string_view mask, int decimals) {
    return std::string(mask) + (decimals > 0 ? "Z" : ".Z");
}

std::string FixedText(std::string_view mask, double value) {
    return formula::FixedText(mask, value);
}

std::string FormatFixed(std::string_view mask, double value) {
    return formula::FormatFixed(mask, value);
}

std::string FormatFixedOrBlank(std::string_view mask, double value) {
    return formula::FormatFixedOrBlank(mask, value);
}

bool FitsMask(std::string_view mask, double value) {
    return FixedText(mask, value).size() <= mask.size();
}

}  // namespace jxaccess
