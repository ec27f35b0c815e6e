#pragma once
// The setup tool's small shared services: the dialogs for configuration files, printing a file,
// the fixed temporary file for printing, the port-settings split and the numeric key filter.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace jxcapture {

inline constexpr const char* kProgramTitle = "JXRS232S";

// The chosen path, "" when cancelled. The open dialog wants an existing file; the save dialog
// adds ".INI" to a bare name and asks before replacing a file.
std::string ShowOpenDialog(uint64_t owner, const std::string& title, const std::string& folder);
std::string ShowSaveDialog(uint64_t owner, const std::string& title, const std::string& folder);
// Prints the file through the print action, else hands it to the shell's "PRINT" verb with its
// window hidden; the outcome is not examined.
void PrintFile(uint64_t owner, const std::string& path);
// The window layer prints the text itself and returns once the job holds it, so the caller may
// delete the file afterwards. Empty: the shell again.
using PrintAction = std::function<void(const std::string& path)>;
void SetPrintAction(PrintAction action);
// JXFFFF.TMP in this user's private temporary folder; the same on every call, not created.
std::string TemporaryFileName();

struct PortSettingParts {
    std::string baudRate;
    std::string parity;
    std::string dataBits;
    std::string stopBits;
};
// "9600,N,8,1" in its four parts (items beyond the fourth ignored); fewer than four raise 9.
PortSettingParts SplitPortSettings(std::string_view settings);

// Digits, "." and Backspace may enter a numeric box.
bool IsNumericKey(int keyAscii);
// The text up to its first NUL.
std::string StripNulls(std::string_view text);

}  // namespace jxcapture
