#include "viewer/shell/Shortcuts.h"

#include "engine/JXaccess.h"
#include "platform/fs/Path.h"
#include "platform/ui/Ui.h"
#include "select/JXselect.h"
#include "viewer/launch/LaunchList.h"
#include "viewer/shell/ViewerState.h"

namespace viewer {
namespace {

constexpr const char* kDesktopTitle = "Create Desktop Shortcut";
constexpr const char* kLockedTitle = "Create Shortcut Error";
constexpr const char* kLocked = "Unable to save changes to JXLaunch. The file is locked by another process.";
constexpr const char* kLockFile = "jxlaunch.LOK";
constexpr const char* kListFile = "jxlaunch.ijx";
constexpr bool kLauncherFlag = true;

std::string InProgramFolder(const std::string& name) {
    return files::WithTrailingSeparator(ProgramFolder()) + name;
}

}  // namespace

ApplicationShortcut ShortcutFor(const std::string& program, const std::string& filename,
                                const std::string& title, const std::string& view) {
    if (view.empty()) return {program, filename, title};
    return {program, filename + "[" + view + "]", title + " [" + view + "]"};
}

ApplicationShortcut OpenApplicationShortcut(const ViewerState& viewer, const std::string& program) {
    const auto& select = viewer.select;
    const auto access = select->JXaccess();
    return ShortcutFor(program, access->Filename(), access->Title(), select->CurrentViewName());
}

void mnuShortCutOnDesktop_Click(const ViewerState& viewer, const std::string& program,
                                const DesktopShortcutMaker& make) {
    const ApplicationShortcut shortcut = OpenApplicationShortcut(viewer, program);
    const bool made = make(shortcut.program, viewer.defaultFolder, shortcut.argument, shortcut.name);
    if (made)
        ui::MsgBox("Desktop shortcut, " + shortcut.name + ", created successfully.", ui::vbInformation,
                   kDesktopTitle);
    else
        ui::MsgBox("Desktop shortcut, " + shortcut.name + ", could not be created.", ui::vbCritical,
                   kDesktopTitle);
}

void mnuShortcutInJXLaunch_Click(const ViewerState& viewer, const std::string& program, int32_t windowState) {
    jxlaunch::LaunchList list;
    if (list.IsLocked(InProgramFolder(kLockFile)) != 0) {
        ui::MsgBox(kLocked, ui::vbExclamation, kLockedTitle);
        return;
    }
    list.setListFile(InProgramFolder(kListFile));
    const ApplicationShortcut shortcut = OpenApplicationShortcut(viewer, program);
    list.Add(shortcut.name, shortcut.program, shortcut.argument, windowState, kLauncherFlag);
    list.Save();
}

}  // namespace viewer
