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

// True when `head`, the first bytes of a file, reads as a value file: one line of text (no control
// character in it) ended by the record's CR LF and Ctrl-Z, by a Ctrl-Z, or by the file's end. A file
// of several lines (a transaction file, the settings store) or a binary file is none. Empty text is
// a value file not written yet.
bool IsValueFileText(std::string_view head, bool whole = true);

// Raises (error 75, naming OUTPUT and the file) unless a value record may be written at `path`: new
// or a value file, none of an application's files (`ownBase`'s compared by the file reached), no
// stored file of the system, no FIFO, device or folder.
void RefuseValueFileTarget(const std::string& path, const std::string& ownBase = "");

}  // namespace jxcom
