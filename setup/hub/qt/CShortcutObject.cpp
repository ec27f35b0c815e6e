#include "setup/hub/qt/CShortcutObject.h"

#include <QStandardPaths>

#include "platform/fs/Path.h"
#include "platform/qt/DesktopEntry.h"
#include "platform/qt/Text.h"
#include "platform/vb/Strings.h"

namespace jxsetup::qt {
namespace {

constexpr int kDesktop = 0;
constexpr std::string_view kLinkExtension = ".lnk";
constexpr std::string_view kImageExtensions[] = {".png", ".svg", ".svgz", ".xpm"};

bool HasExtension(const std::string& name, std::string_view extension) {
    return name.size() > extension.size() &&
           vb::LCase(name.substr(name.size() - extension.size())) == extension;
}

// The theme icon the package installs for the viewer, the program every shortcut starts.
constexpr std::string_view kViewerProgram = "jx";
constexpr std::string_view kViewerIcon = "jexline-viewer";

// The icon of a shortcut: an image file is named by its path; a program (as the viewer itself is
// given) by its theme icon: the viewer's own, else its file name in lower case without extension.
// The index of an icon inside a program file has no counterpart and is not kept.
std::string IconOf(const std::string& iconFile) {
    if (iconFile.empty()) return {};
    for (const std::string_view extension : kImageExtensions)
        if (HasExtension(iconFile, extension) && files::IsAbsolute(iconFile))
            return files::NativePath(iconFile);
    std::string name = vb::LCase(files::FileNameOf(iconFile));
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name == kViewerProgram ? std::string(kViewerIcon) : name;
}

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name)
        if (files::IsSeparator(c) || static_cast<unsigned char>(c) < 32) return false;
    return true;
}

}  // namespace

std::string CShortcutObject::GetSpecialFolder(int folder) const {
    if (folder != kDesktop) return {};
    return jxqt::ToAnsi(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

bool CShortcutObject::CreateDesktopShortcut(const std::string& LinkFile, const std::string& LinkDesc,
                                            const std::string& ExeFile, const std::string& ExeArgs,
                                            const std::string& WorkDir, const std::string& IconFile,
                                            int) const {
    std::string name = files::FileNameOf(LinkFile);
    if (HasExtension(name, kLinkExtension)) name.resize(name.size() - kLinkExtension.size());
    const std::string folder = files::FolderOf(LinkFile);
    if (folder.empty() || ExeFile.empty()) return false;
    jxqt::DesktopEntry entry;
    entry.name = name.empty() ? LinkDesc : name;
    entry.program = ExeFile;
    if (!ExeArgs.empty()) entry.arguments = {ExeArgs};
    entry.workingFolder = WorkDir;
    entry.icon = IconOf(IconFile);
    entry.comment = LinkDesc;
    return jxqt::WriteDesktopEntry(files::NativePath(folder), entry);
}

bool CreateRowShortcut(const std::string& title, const std::string& viewer, const std::string& projectFolder,
                       const std::string& fileName) {
    // The title becomes a file name: one holding a separator must not reach another folder.
    if (!IsPlainFileName(title)) return false;
    const CShortcutObject shortcut;
    const std::string desktop = shortcut.GetSpecialFolder(kDesktop);
    if (desktop.empty()) return false;
    return shortcut.CreateDesktopShortcut(desktop + "/" + title + std::string(kLinkExtension), title, viewer,
                                          projectFolder + fileName, projectFolder, viewer, 0);
}

}  // namespace jxsetup::qt
