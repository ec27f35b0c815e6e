/*
 * Wraps the platform's path, number and string routines in the forms the editors need. The number
 * helpers come in two kinds: the Leading ones read a number at the start of the text and ignore
 * the rest, while NumberOf and ToInt16 want the whole text to be numeric.
 */
#include "controls/varinfo/TextRoutines.h"

#include <cmath>
#include <limits>

#include "engine/TextConventions.h"
#include "platform/fs/Path.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Rounding.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"

namespace jxvarinfo {
namespace {

// Rounds before testing the range: 2.5 gives 2, and 32767.5 rounds to 32768 and so gives nothing.
std::optional<int16_t> Fit16(double value) {
    const double whole = vb::RoundHalfEven(value);
    if (!std::isfinite(whole) || whole < std::numeric_limits<int16_t>::min() ||
        whole > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(whole);
}

}  // namespace

std::vector<std::string> SplitDelimitedLine(std::string_view line) {
    std::vector<std::string> result = jxaccess::SplitDelimitedLine(line);
    // The count is taken before the insertion, so "a,b" gives "2", "a", "b".
    result.insert(result.begin(), std::to_string(result.size()));
    return result;
}

std::string Get_Path(std::string_view filename) {
    return files::FolderOf(filename);
}

std::string FileNameOnly(std::string_view text) {
    return files::BaseNameOf(text);
}

std::string Text_BeforeNull(std::string_view text) {
    // Without a NUL, find returns npos and the whole text is kept.
    return std::string(text.substr(0, text.find('\0')));
}

bool IsNumberText(std::string_view text) {
    return !vb::Trim(text).empty() && vb::IsNumeric(vb::Variant(std::string(text)));
}

std::optional<double> NumberOf(std::string_view text) {
    if (!IsNumberText(text)) return std::nullopt;
    return vb::ParseNumber(text);
}

// "12abc" gives 12 here but nothing from ToInt16.
std::optional<int16_t> LeadingInt16(std::string_view text) {
    return Fit16(vb::Val(text));
}

int16_t LeadingWhole(std::string_view text) {
    const double whole = vb::RoundHalfEven(vb::Val(text));
    // The negated test also sends a value that is not a number to the minimum. Both limits are
    // checked before the cast, which is undefined outside the range.
    if (!(whole > std::numeric_limits<int16_t>::min())) return std::numeric_limits<int16_t>::min();
    if (whole > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(whole);
}

std::optional<int16_t> ToInt16(std::string_view text) {
    const std::optional<double> number = NumberOf(text);
    if (!number) return std::nullopt;
    return Fit16(*number);
}

std::optional<int16_t> VariableNumberOf(std::string_view item) {
    const size_t v = item.find('V');
    if (v == std::string_view::npos) return std::nullopt;
    const size_t dash = item.find(" -");
    // In "V3 - Weight" V is at 0 and the dash at 2, which leaves one character, "3". With no " -"
    // after the V the rest of the text is taken.
    const std::string_view digits = item.substr(
        v + 1, dash == std::string_view::npos || dash < v ? std::string_view::npos : dash - v - 1);
    return ToInt16(digits);
}

}  // namespace jxvarinfo
