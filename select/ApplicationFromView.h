#pragma once
// The template of an application made from an executed view: fixed settings (the limit settings
// taken from the application the view ran on), fields 1 and 2 as text of length 8, then one
// variable per further column with its limits, settings, rules and formula.
#include <cstdint>
#include <string>

namespace jxaccess {
class JXaccess;
}
namespace jxrep {
class JxRepository;
}

namespace jxselect {

// The template letter of a repository field type ("" for an unknown type).
std::string FieldTypeLetter(int32_t fieldType);
// The flag letter of a limit type: "B" blank, "C" calculated, "F" fixed, "" otherwise.
std::string LimitTypeLetter(int32_t limitType);

// Sets the settings and fields on `target`, which is not open yet; `history` is its History.
void DescribeApplicationFromView(jxaccess::JXaccess& target, jxrep::JxRepository& view,
                                 const jxaccess::JXaccess& source, int16_t history);

}  // namespace jxselect
