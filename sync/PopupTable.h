#pragma once
// The entries of a popup table, read from its .ypd bytes, for the POPUP lines of a device definition.
#include <string>
#include <string_view>
#include <vector>

namespace jxsync {

inline constexpr std::string_view kPopupNotFound = "?\?-Popup Not Found";

// The live entries in file order: the code without blanks padded to its width, "-", the text at
// full width. A missing table, or one whose header does not fit the file, gives the placeholder alone
// and a log line.
std::vector<std::string> ReadPopupTable(const std::string& PopupPath);
// One POPUP key line per entry, ordinal order, each ended by CR LF.
std::string BuildPopupLines(const std::string& PopupPath);

}  // namespace jxsync
