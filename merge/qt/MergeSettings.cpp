/*
 * Reads and writes the merge's settings as text values in the registry layer. ReadRegSettings
 * returns the folder but puts AutoPrefix straight into the shared MergeState, and WriteRegSettings
 * takes it from there again. The window values live under a key of their own, which
 * CreateRegWindowInfo fills with starting values.
 */
#include "merge/qt/MergeSettings.h"

#include <cstdlib>

#include "merge/MergeState.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Strings.h"

namespace jxmerge::qt {
namespace {

constexpr const char* kFailedInstallation = "Failed Installation! Please Re-Install Jexline";
constexpr const char* kLastFolder = "LastFolder";
constexpr const char* kAutoPrefix = "AutoPrefix";

// A missing value is created empty, then read.
std::string ReadOrCreate(const registry::Key& key, const char* name) {
    std::optional<std::string> text = key.QueryString(name);
    if (!text) {
        key.SetString(name, "");
        // Read back rather than assumed; if there is still no value, the result is empty text.
        text = key.QueryString(name);
    }
    return StripAtNull(text.value_or(""));
}

// "True"/"False" or a number, 0 being false; anything else is false.
bool BooleanOf(const std::string& text) {
    const std::string upper = vb::UCase(vb::Trim(text));
    if (upper == "TRUE") return true;
    if (upper == "FALSE" || upper.empty()) return false;
    char* end = nullptr;
    const double number = std::strtod(upper.c_str(), &end);
    // The whole text has to be a number: "-1" is true, "0" and "1x" are false. The first test
    // rejects text in which no number was found.
    return end != upper.c_str() && *end == '\0' && number != 0;
}

}  // namespace

std::string StripAtNull(const std::string& text) {
    // Without a NUL, find gives npos and substr returns the whole text.
    return text.substr(0, text.find('\0'));
}

std::optional<std::string> ReadRegSettings(const std::string& programFolder) {
    const std::optional<registry::Key> key = registry::OpenKey(kProgramKey);
    // Returns before anything is read, so AutoPrefix in the model keeps its value.
    if (!key) {
        ui::MsgBox(kFailedInstallation, ui::vbOKOnly, kProgramTitle);
        return std::nullopt;
    }
    std::string folder = ReadOrCreate(*key, kLastFolder);
    if (folder.empty()) {
        folder = programFolder;
    } else if (folder.back() != '\\' && folder.back() != '/') {
        // A folder of this machine's own form keeps its own separator.
        const bool native = folder.find('/') != std::string::npos && folder.find('\\') == std::string::npos;
        // "/home/data" gets a slash; "C:\data", or a path mixing both separators, gets a
        // backslash. Callers can then append a file name directly.
        folder += native ? '/' : '\\';
    }
    Merge().AutoPrefix = BooleanOf(ReadOrCreate(*key, kAutoPrefix));
    return folder;
}

void WriteRegSettings(const std::string& folder) {
    const std::optional<registry::Key> key = registry::OpenKey(kProgramKey);
    // A missing key is passed over silently here; the user is told about it only when reading.
    if (!key) return;
    key->SetString(kLastFolder, folder);
    // These are words BooleanOf understands, so the setting survives a write and a later read.
    key->SetString(kAutoPrefix, Merge().AutoPrefix ? "True" : "False");
}

void CreateRegWindowInfo() {
    const registry::Key key = registry::CreateKey(kWindowKey);
    key.SetString("Height", "8400");
    key.SetString("Left", "0");
    key.SetString("Top", "0");
    key.SetString("Width", "8800");
    key.SetString(kStateValue, "0");
}

}  // namespace jxmerge::qt
