/*
 * Checks whether a login can be run and then hands over to the dialog. The users table is needed
 * only when validation is not external: an empty path becomes the default file in the system
 * directory, and a missing file ends the call with Cancel set. The dialog holds a reference to
 * this object and, as a friend, can set the outcome.
 */
#include "tool/qt/Secure.h"

#include "platform/fs/File.h"
#include "platform/fs/Folders.h"
#include "platform/ui/Ui.h"
#include "tool/qt/frmJXsecure.h"
#include "tool/secure/LoginCheck.h"

namespace jxtool::qt {
namespace {

constexpr const char* kDefaultTable = "\\jxsecure.dbf";
constexpr const char* kTableNotFound = "Security File not Found!";

}  // namespace

Secure::Secure() : window_(std::make_unique<frmJXsecure>(*this)) {}

Secure::~Secure() = default;

const com::MemberTable<Secure>& Secure::Members() {
    using C = Secure;
    static const auto table =
        com::MemberTable<C>("Secure")
            .Property("UserName", &C::UserName, &C::setUserName)
            .Property("Password", &C::Password, &C::setPassword)
            .Property("SecurityFile", &C::SecurityFile, &C::setSecurityFile)
            .Property("UserIdentification", &C::UserIdentification, &C::setUserIdentification)
            .Property("ExternalValidation", &C::ExternalValidation, &C::setExternalValidation)
            .Property("Cancel", &C::Cancel)
            .Method("Display", &C::Display);
    return table;
}

void Secure::setCancel(bool value) {
    cancel_ = value;
    // window_ is still null while the dialog's own constructor runs, and the dialog may not be
    // showing; in both cases only the flag changes.
    if (window_ && window_->isVisible()) window_->hide();
}

void Secure::Display() {
    if (!externalValidation_) {
        // The default is stored, so SecurityFile reads back the path that was used.
        if (securityFile_.empty()) securityFile_ = files::SystemDirectory() + kDefaultTable;
        if (!files::exists(securityFile_)) {
            ui::MsgBox(kTableNotFound, ui::vbOKOnly | ui::vbExclamation, kSecurityTitle);
            cancel_ = true;
            return;
        }
    }
    window_->Run(userName_, password_, externalValidation_);
}

}  // namespace jxtool::qt
