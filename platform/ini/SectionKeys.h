#pragma once
// The key lines of one section of a settings file, as the programs that read a few settings of
// their own section take them.
#include <map>
#include <string>
#include <string_view>

namespace ini {

// Keys upper-cased; a later line wins over an earlier one of the same key.
using SectionKeys = std::map<std::string, std::string>;

// The key lines of `section` (its header compared upper-cased, nothing may follow the "]") in the
// text; only CR LF ends a line, so text after the last one is no line.
SectionKeys SectionKeysOf(std::string_view text, std::string_view section);
// The same of a file read whole (decoded as every text reader does). Raises the file layer's errors.
SectionKeys ReadSectionKeys(std::string_view path, std::string_view section);

}  // namespace ini
