#pragma once
// Lookup tables: text files of "key, result" lines that translate a value. A key is "ELSE" (any
// value), a range "low>high" (both ends included), a list "a|b|c" or a single value; the first
// line that matches gives its result.
#include <string>
#include <string_view>
#include <vector>

#include "platform/vb/Variant.h"

namespace jxtool {

// A line cut into fields: tabs made blanks, split at every comma, each field trimmed of blanks;
// a blank line has none.
std::vector<std::string> CutLookupFields(std::string_view line, char separator = ',');

// The result of the first line whose key matches the number, "" for none, an empty, Null or
// non-numeric value, or a missing file. A single key that is no number raises 13.
std::string NumLookup(const std::string& filename, const vb::Variant& value);
// The same for text, compared trimmed and in upper case; Null gives "".
std::string TxtLookup(const std::string& filename, const vb::Variant& value);

}  // namespace jxtool
