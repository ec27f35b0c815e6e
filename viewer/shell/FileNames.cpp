/*
 * Holds the viewer's name handling and its tests against the disk. The name functions work on text
 * alone, while the tests resolve the path first. CanWriteFile goes furthest: it learns the answer
 * by really creating a file and removing it again.
 */
#include "viewer/shell/FileNames.h"

#include "engine/ApplicationSet.h"
#include "engine/ExchangeWait.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "viewer/shell/ViewerState.h"

namespace viewer {
namespace {

constexpr const char* kAccessDenied = "Count not write the file %1. Access Denied.";
constexpr const char* kNetworkAccessDenied = "Could not write the file %1. Network Access Denied.";

std::string WithPath(const char* message, const std::string& path) {
    return vb::Replace(message, "%1", path);
}

// Swallows the error because a failed removal must neither turn a successful probe into a refusal
// nor escape from the handler in CanWriteFile.
void RemoveQuietly(const std::string& nativePath) {
    try {
        files::deleteFile(nativePath);
    } catch (const vb::Error&) {
        // The probe was empty; a leftover harms nobody.
    }
}

}  // namespace

std::string StripAppExtension(const std::string& name) {
    // Keeps size() - 4 from wrapping around on short names.
    if (name.size() < 4) return name;
    const std::string extension = vb::UCase(name.substr(name.size() - 4));
    if (extension == ".JXT" || extension == ".JXD" || extension == ".JXI")
        return name.substr(0, name.size() - 4);
    return name;
}

std::string GetFilePath(const std::string& path) {
    return files::FolderOf(path);
}

bool FileExists(const std::string& path) {
    return !path.empty() && files::exists(files::resolve(path));
}

bool ApplicationFileExists(const std::string& path) {
    // An empty name is answered before anything is resolved or waited for.
    if (path.empty()) return false;
    jxaccess::WaitForExchangeEnd(jxaccess::ApplicationBaseOf(files::resolve(path)));
    return FileExists(path);
}

std::string TrimNull(const std::string& text) {
    // Without a NUL, find gives npos and the whole text is returned.
    return text.substr(0, text.find('\0'));
}

bool CanWriteFile(const std::string& path) {
    // Stays empty until the open has succeeded, so the handler removes only a file made by this
    // call and never the existing one that made CreateNew fail.
    std::string created;
    try {
        files::File probe = files::File::Open(path, files::OpenMode::CreateNew);
        created = probe.Path();
        probe.WriteAt(0, std::string_view{});
        // Closed before the removal, since Windows can refuse to delete a file that is still open.
        probe.Close();
        RemoveQuietly(created);
        return true;
    } catch (const vb::Error& e) {
        if (!created.empty()) RemoveQuietly(created);
        // Other errors, such as a file already there, give False without a message.
        if (e.Number() == vb::err::PermissionDenied)
            ui::MsgBox(WithPath(files::IsNetworkPath(path) ? kNetworkAccessDenied : kAccessDenied, path),
                       ui::vbOKOnly, ProgramTitle());
        return false;
    }
}

}  // namespace viewer
