/*
 * Reads report type codes and checks results for overflow. The type tests ignore case through
 * UpperAt, which gives '\0' past the end, so short or empty codes simply fail to match.
 */
#include "repository/stats/StatValues.h"

#include <cctype>
#include <string>

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

namespace jxrep::stats {
namespace {

char UpperAt(std::string_view text, size_t i) {
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    return i < text.size() ? static_cast<char>(std::toupper(static_cast<unsigned char>(text[i]))) : '\0';
}

std::string_view Trimmed(std::string_view text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

bool IsVariableClass(std::string_view reportType) {
    std::string_view trimmed = Trimmed(reportType);
    // Only the "A" test trims blanks: " a " is a variable type, " V" is not.
    return UpperAt(reportType, 0) == 'V' || (trimmed.size() == 1 && UpperAt(trimmed, 0) == 'A');
}

int16_t AttributeSampleNumber(std::string_view reportType) {
    // substr(1) would throw on an empty text.
    std::string_view rest = reportType.empty() ? reportType : reportType.substr(1);
    return vb::CInt(vb::Variant(vb::Val(rest)));
}

bool IsVType(std::string_view reportType) {
    return UpperAt(reportType, 0) == 'V';
}

bool IsVTType(std::string_view reportType) {
    return IsVType(reportType) && UpperAt(reportType, 1) == 'T';
}

double CheckedResult(double x) {
    // Either infinity raises the error; a NaN passes through.
    if (std::isinf(x)) throw vb::Error(vb::err::Overflow);
    return x;
}

}  // namespace jxrep::stats
