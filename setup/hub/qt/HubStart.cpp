/*
 * Runs the hub's start in a fixed order: last folder, project folder, login, main window. An early
 * end returns null, with status 2 when the product key is missing and 0 when the login is refused.
 */
#include "setup/hub/qt/HubStart.h"

#include "platform/fs/File.h"
#include "platform/qt/RunModal.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Strings.h"
#include "setup/hub/SetupLogin.h"
#include "setup/hub/SetupRegistry.h"
#include "setup/hub/qt/frmJXSetup.h"
#include "setup/hub/qt/frmLogin.h"

namespace jxsetup::qt {
namespace {

constexpr int kBrokenInstallation = 2;

bool FolderExists(const std::string& folder) {
    try {
        return !folder.empty() && files::isFolder(folder);
    } catch (...) {
        // A folder that can't be examined counts as missing, so Main falls back to the program
        // folder.
        return false;
    }
}

}  // namespace

std::unique_ptr<frmJXSetup> Main(HubState& state, const std::string& programFolder, int& status) {
    status = 0;
    trace::DebugPrint("mMain", "Main", "JXSetup Started");
    const std::optional<std::string> last = GetLastFolder(programFolder);
    if (!last) {
        ui::MsgBox(std::string(kFailedInstallation), ui::vbOKOnly);
        status = kBrokenInstallation;
        return nullptr;
    }
    const std::string folder = vb::Trim(*last);
    // Set before the window is built, because the window receives this state. A saved folder that
    // has since been removed is replaced here.
    state.ProjectFolder = WithOneSeparator(FolderExists(folder) ? folder : programFolder);
    const bool admitted = CheckSecurity([](const SetupUsers& users) {
        frmLogin login(nullptr, users);
        jxqt::RunModal(login);
        return login.Succeeded();
    });
    if (!admitted) return nullptr;
    auto window = std::make_unique<frmJXSetup>(state, programFolder);
    window->ReadRegWindowInfo(false);
    return window;
}

}  // namespace jxsetup::qt
