#include "setup/global/qt/GlobalStart.h"

#include "engine/JXaccess.h"
#include "engine/RulesFile.h"
#include "engine/UnitsFile.h"
#include "platform/qt/RunModal.h"
#include "platform/vb/Error.h"
#include "setup/global/GlobalTexts.h"
#include "setup/global/RulesEditor.h"
#include "setup/global/UsersEditor.h"
#include "setup/global/qt/frmGlobalSettings.h"
#include "setup/global/qt/frmLogin.h"
#include "tool/users/SecurityFile.h"

namespace jxglobal::qt {
namespace {

enum class Login { Show, End, Nothing };

// The rules were read through this object; it lives as long as the process.
jxaccess::JXaccess& RulesAccess() {
    static jxaccess::JXaccess access;
    return access;
}

// Reads the users and asks for the administrator's password when there is one.
Login LoadSecurityData(frmGlobalSettings& window, const users::UserList& list) {
    if (list.admin < 0) return Login::Show;
    window.hide();
    frmLogin login(&window, list);
    jxqt::RunModal(login);
    window.show();
    if (login.LoginSucceeded()) return Login::Show;
    return login.CancelClicked() ? Login::End : Login::Nothing;
}

}  // namespace

std::unique_ptr<frmGlobalSettings> StartGlobalSettings(const std::string& commandLine) {
    const std::string unitsFile = jxaccess::UnitsFilePath();
    const std::string securityFile = users::GetSecurityFile();
    auto window = std::make_unique<frmGlobalSettings>(unitsFile);
    window->ReadRegWindowInfo();

    switch (ModeFromCommandLine(commandLine)) {
        case Mode::Rules: {
            std::vector<jxaccess::RulePtr> rules = jxaccess::Build_Rules_Array(RulesAccess());
            window->ShowRules(std::make_unique<RulesEditor>(std::move(rules), RulesAccess().RulesFilename()));
            break;
        }
        case Mode::Security: {
            users::UserList list;
            try {
                list = users::ReadUsers(securityFile);
            } catch (const vb::Error& e) {
                // A table that cannot be read must not open the users without a login.
                ShowError(e.Description());
                return nullptr;
            }
            const Login login = LoadSecurityData(*window, list);
            if (login == Login::End) return nullptr;
            if (login == Login::Show)
                window->ShowSecurity(std::make_unique<UsersEditor>(securityFile, std::move(list)));
            break;
        }
        case Mode::Units: window->ShowUnits(); break;
        case Mode::None: return nullptr;
    }
    return window;
}

}  // namespace jxglobal::qt
