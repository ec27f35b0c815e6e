#pragma once
// The auto-number counter of an application (".jxn"): one line at the file's start, the last number
// handed out right-aligned in 8 characters, then ,"yyyy-mm-dd","hh:mm:ss" CR LF and 0x1A, blank-padded
// to 128 bytes.
#include <string_view>

namespace jxaccess {

inline constexpr std::string_view kCounterExtension = ".jxn";

// True when `head`, the first bytes of a file, reads as a counter: the number's 8 characters (or fewer,
// up to a comma, CR LF or 0x1A; quoted or not) are blanks and digits, at least one digit. Empty text
// is a counter that has handed out nothing yet.
bool IsCounterText(std::string_view head, bool whole = true);

}  // namespace jxaccess
