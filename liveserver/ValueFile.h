#pragma once
// The value files of file addresses: one record at the start of the file, its first line holding
// the value, a Ctrl-Z after it.
#include <string>
#include <string_view>

namespace jxcom {

// `value`,"yyyy-mm-dd","hh:mm:ss" CR LF Ctrl-Z, blank-padded to 128 bytes when shorter.
std::string BuildValueRecord(std::string_view value, double localNow);

// The value of a file's text: its line up to the first Ctrl-Z and then the first CR LF; the text
// between a leading quote and the next quote, else the text before the first comma, else the line.
std::string ValueOfFileText(std::string_view text);

inline constexpr size_t kValueRecordSize = 128;

}  // namespace jxcom
