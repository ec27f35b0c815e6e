#pragma once
// Member values as a template holds them: read from a key line's value text, and the text written.
#include <string>
#include <string_view>

#include "platform/vb/Variant.h"

namespace jxaccess {

// How a member's value is written in a template and read back from it.
enum class TemplateForm {
    None,        // not kept in the template
    Text,        // trimmed text
    UpperText,   // trimmed text, stored upper-cased
    Path,        // relative to the application folder when inside it
    Number,      // plain decimal; integers rounded half to even by the member's let
    Bounded,     // MAX and MIN: the field's own mask
    LimitFlag,   // first character of a limit line
    LimitValue,  // the number after a limit line's flag
};

// The value a member's let receives for a key line's value; `folder` completes relative paths.
vb::Variant ReadTemplateValue(TemplateForm form, std::string_view value, std::string_view folder);
// The value text a key line carries for a member; `folder` is cut off paths inside it, `mask` is the
// field's number mask (MAX and MIN, limits).
std::string WriteTemplateValue(TemplateForm form, const vb::Variant& value, std::string_view folder,
                               std::string_view mask);

// As a key line (ini::FormatIniLine), with the flag letter and, for a flag "F" only, the value right behind
// it.
std::string FormatLimitLine(std::string_view key, std::string_view flag, std::string_view value);

// A numeric field whose Minimum and Maximum are both 0 takes the range its mask can hold.
double DefaultMaximum(std::string_view mask);
double DefaultMinimum(std::string_view mask);

}  // namespace jxaccess
