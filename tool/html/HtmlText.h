#pragma once
// The text operations of the HTML buffer scripts build pages in.
#include <string>
#include <string_view>

namespace jxtool {

inline constexpr const char* kCrLf = "\r\n";

// The line as Send appends it: back-quotes become double quotes, CR LF after it.
std::string SentLine(std::string_view line);
// Every occurrence of `from`, found ignoring case, replaced by `to`; the scan goes on after the
// inserted text, so `to` is never searched again. An empty `from` changes nothing.
std::string ReplaceIgnoringCase(std::string_view text, std::string_view from, std::string_view to);
// The lines of the file (each ended by CR or CR LF), each followed by CR LF; "" when no file has
// the name.
std::string FileLines(const std::string& filename);

}  // namespace jxtool
