#pragma once
// Small text helpers for paths, stamps and the key lines of device files. Device text is bytes of the
// single-byte code page and passes through unconverted.
#include <string>
#include <string_view>
#include <vector>

namespace jxsync {

inline constexpr std::string_view kCrLf = "\r\n";

// Desktop paths: cut at the last "\" or "/".
std::string PathOfFile(std::string_view path);
std::string FileBaseName(std::string_view path);
// Device paths: "\" only.
std::string LastFolderName(std::string_view path);
// "yyyymmddhhnnss" as "yyyy-mm-dd hh:nn:ss".
std::string FormatStampDateTime(std::string_view stamp);
// The view name without the characters file names cannot hold.
std::string StripNameChars(std::string_view name);
// "  KEY          = value": the "=" in column 16 for keys up to 13 characters.
std::string FormatKeyLine(std::string_view key, std::string_view value);
// The log entry of a caught run-time error: heading, CR LF, tab, description, " - ", description.
std::string ErrorLine(std::string_view heading, std::string_view description);
// The lines of a device file that end in CR LF; text after the last CR LF is no line.
std::vector<std::string> CompleteLines(std::string_view text);

}  // namespace jxsync
