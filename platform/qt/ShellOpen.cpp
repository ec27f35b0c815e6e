#include "platform/qt/ShellOpen.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDesktopServices>
#include <QUrl>
#include <memory>
#include <optional>

#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/process/Process.h"
#include "platform/qt/Text.h"
#include "platform/vb/Error.h"

namespace jxqt {
namespace {

bool IsWebAddress(const std::string& file) {
    for (const char* scheme : {"http://", "https://", "mailto:", "ftp://"})
        if (files::StartsWithIgnoreCase(file, scheme)) return true;
    return false;
}

bool EndsWithIgnoreCase(const std::string& text, std::string_view tail) {
    return text.size() >= tail.size() &&
           files::EqualsIgnoreCase(std::string_view(text).substr(text.size() - tail.size()), tail);
}

bool IsRunnable(const std::string& path) {
    if (EndsWithIgnoreCase(path, ".desktop")) return true;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return false;
    return (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
}

constexpr const char* kOpener = "xdg-open";
// The opener's exit code for a file that does not exist; 3 (no tool for the file's type), 4 (the
// tool failed) and any other code but 0 mean that nothing opened it.
constexpr int kOpenerNoFile = 2;
// An opener that waits for the program it started has opened the file.
constexpr int kOpenerWaitMilliseconds = 5000;

constexpr const char* kNoProgramTitle = "Open With";

// The opener's outcome as the shell's code; nothing when the opener cannot be started.
std::optional<int> OpenWithOpener(const std::string& target) {
    std::unique_ptr<process::Process> opener;
    try {
        opener = process::Start(kOpener, {target}, process::DetachedStart{});
    } catch (const vb::Error&) {
        return std::nullopt;
    }
    if (!opener->Wait(kOpenerWaitMilliseconds)) return ui::kShellOpened;
    const int code = opener->ExitCode();
    if (code == 0) return ui::kShellOpened;
    return code == kOpenerNoFile ? ui::kShellFileNotFound : ui::kShellNoAssociation;
}

}  // namespace

ShellTarget ResolveShellTarget(const ui::ShellOpenRequest& request) {
    ShellTarget target;
    if (request.file.empty()) {
        target.refusal = ui::kShellFileNotFound;
        return target;
    }
    if (IsWebAddress(request.file)) {
        target.url = request.file;
        return target;
    }
    std::string name = files::IsAbsolute(request.file) || request.folder.empty()
                           ? request.file
                           : files::WithTrailingSeparator(request.folder) + request.file;
    target.path = files::resolve(name);
    if (!files::exists(target.path)) {
        std::string folder = files::FolderOf(name);
        target.refusal = folder.empty() || files::isFolder(files::resolve(folder)) ? ui::kShellFileNotFound
                                                                                   : ui::kShellPathNotFound;
    } else if (IsRunnable(target.path)) {
        target.refusal = ui::kShellNoAssociation;
    }
    return target;
}

int OpenWithDesktop(const ui::ShellOpenRequest& request) {
    ShellTarget target = ResolveShellTarget(request);
    if (target.refusal != 0) return target.refusal;
    if (const std::optional<int> opened = OpenWithOpener(target.url.empty() ? target.path : target.url))
        return *opened;
    QUrl url = target.url.empty() ? QUrl::fromLocalFile(FromAnsi(target.path)) : QUrl(FromAnsi(target.url));
    return QDesktopServices::openUrl(url) ? ui::kShellOpened : ui::kShellNoAssociation;
}

void ShowNoProgramFor(const std::string& file) {
    ui::MsgBox(
        "No program is associated with the file '" + file +
            "'. Choose a program for this type of file in the desktop's settings, then open the file again.",
        ui::vbExclamation, kNoProgramTitle);
}

bool OpenHelpFile(const ui::HelpRequest& request) {
    if (request.command == ui::HelpCommand::close) return true;
    if (request.file.empty()) return false;
    if (!files::exists(files::resolve(request.file))) {
        ui::MsgBox("The help file \"" + request.file + "\" could not be found.",
                   ui::vbOKOnly | ui::vbExclamation, "Help");
        return false;
    }
    ui::ShellOpenRequest open;
    open.file = request.file;
    const int outcome = ui::ShellOpen(open);
    if (outcome == ui::kShellNoAssociation) ShowNoProgramFor(request.file);
    // The shell's codes above 32 mean it opened the file.
    return outcome > 32;
}

}  // namespace jxqt
