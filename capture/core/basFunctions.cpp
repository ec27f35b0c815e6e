/*
 * Thin helpers over the user-interface, file and string layers. The two dialogs share one request
 * and differ in their checks; a cancelled one comes back as an empty text. Printing depends on
 * shared state: the action stored by SetPrintAction is used if there is one, and otherwise the
 * shell is asked.
 */
#include "capture/core/basFunctions.h"

#include <vector>

#include "platform/fs/PrivateTemp.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace jxcapture {
namespace {

constexpr const char* kFilter = "JXRS232 Configuration File (*.INI)|*.INI";
constexpr const char* kDefaultExtension = "INI";
constexpr const char* kPrintVerb = "PRINT";
constexpr const char* kTemporaryName = "JXFFFF.TMP";
constexpr int kBackspace = 8;
constexpr int kHiddenWindow = 0;

// Being a function-local static, the holder is built on first use, whichever of SetPrintAction and
// PrintFile comes first.
PrintAction& InstalledPrintAction() {
    static PrintAction action;
    return action;
}

ui::FileDialogRequest ConfigurationDialog(uint64_t owner, const std::string& title,
                                          const std::string& folder) {
    ui::FileDialogRequest request;
    request.title = title;
    request.filter = kFilter;
    request.initialDir = folder;
    request.defaultExt = kDefaultExtension;
    request.owner = owner;
    return request;
}

}  // namespace

std::string ShowOpenDialog(uint64_t owner, const std::string& title, const std::string& folder) {
    ui::FileDialogRequest request = ConfigurationDialog(owner, title, folder);
    request.mustExist = true;
    // A path may come back with a NUL and leftovers behind it, which must not reach the file
    // functions.
    return StripNulls(ui::GetOpenFileName(request).value_or(""));
}

std::string ShowSaveDialog(uint64_t owner, const std::string& title, const std::string& folder) {
    ui::FileDialogRequest request = ConfigurationDialog(owner, title, folder);
    request.mustExist = false;
    request.overwritePrompt = true;
    return StripNulls(ui::GetSaveFileName(request).value_or(""));
}

void SetPrintAction(PrintAction action) {
    InstalledPrintAction() = std::move(action);
}

void PrintFile(uint64_t, const std::string& path) {
    // An empty std::function tests false; calling it would throw std::bad_function_call.
    if (const PrintAction& action = InstalledPrintAction()) {
        action(path);
        return;
    }
    ui::ShellOpenRequest request;
    request.verb = kPrintVerb;
    request.file = path;
    request.show = kHiddenWindow;
    ui::ShellOpen(request);
}

std::string TemporaryFileName() {
    return files::PrivateTempFolder() + kTemporaryName;
}

PortSettingParts SplitPortSettings(std::string_view settings) {
    const std::vector<std::string> items = vb::Split(settings, ",");
    // Guards the indexing below: "9600,N,8" gives three items, and items[3] would lie outside the
    // vector.
    if (items.size() < 4)
        throw vb::Error(vb::err::SubscriptOutOfRange, kProgramTitle,
                        "Port settings \"" + std::string(settings) + "\" have fewer than four parts");
    return {items[0], items[1], items[2], items[3]};
}

// Judges the single key without knowing the box's contents, so a second "." also passes.
bool IsNumericKey(int keyAscii) {
    return keyAscii == '.' || keyAscii == kBackspace || (keyAscii >= '0' && keyAscii <= '9');
}

std::string StripNulls(std::string_view text) {
    // Without a NUL, find gives npos and substr takes the whole text.
    return std::string(text.substr(0, text.find('\0')));
}

}  // namespace jxcapture
