/*
 * Checks a file name against the 8-character base name rules and tells whether an existing file
 * refuses to open. The name check reports its own failures in a message box, while the file check
 * only returns its answer. The path helpers pass straight on to the file layer.
 */
#include "popup/EditorFiles.h"

#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "popup/PopupDesign.h"

namespace popup {
namespace {

inline constexpr size_t kLongestBaseName = 8;
// Holds capitals only, which works because the name is upper-cased before the test. Space and full
// stop are absent, so "A.B" is refused.
inline constexpr std::string_view kBaseNameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789$#%'()-_@^{}!";

}  // namespace

bool DosFileNameCheck(std::string& name) {
    trace::DebugPrint(kEditorModule, "DosFileNameCheck", "Start");
    name = vb::UCase(name);
    if (name.size() > kLongestBaseName) {
        ui::MsgBox("Invalid Filename. Filename cannot be greater than 8 characters long", ui::vbOKOnly);
        return false;
    }
    if (name.find_first_not_of(kBaseNameCharacters) != std::string::npos) {
        ui::MsgBox("Invalid Filename. Filename contains invalid characters", ui::vbOKOnly);
        return false;
    }
    return true;
}

bool isFileReadOnly(std::string_view path) {
    trace::DebugPrint("mGlobals", "isFileReadOnly", "");
    const std::string found = files::resolve(path);
    // A file that does not exist yet, or a folder, does not count as read-only, so saving under a
    // new name can go on.
    if (!files::exists(found) || files::isFolder(found)) return false;
    try {
        files::File::Open(found, files::OpenMode::Read).Close();
        return false;
    } catch (const vb::Error&) {
        return true;  // unreadable, or a FIFO or device, which is never opened to wait on
    }
}

std::string GetFolderPart(std::string_view path) {
    return files::FolderOf(path);
}

std::string GetBaseName(std::string_view path) {
    return files::BaseNameOf(path);
}

}  // namespace popup
