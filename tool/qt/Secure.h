#pragma once
// JXtool.Secure: identifies a user of the system against the users table through the login
// dialog, with three attempts, disabled and expired users refused, and an optional password
// change. Passwords are verified against the stored verifiers and never read back from the table.
#include <memory>
#include <string>

#include "platform/com/MemberTable.h"
#include "platform/vb/Variant.h"

namespace jxtool::qt {

class frmJXsecure;

inline constexpr const char* kSecureProgId = "JXtool.Secure";

class Secure : public com::Dispatchable<Secure> {
public:
    Secure();
    ~Secure() override;
    static const com::MemberTable<Secure>& Members();

    const std::string& UserName() const { return userName_; }
    void setUserName(const std::string& value) { userName_ = value; }
    // What the user typed (or the new password), never the stored value.
    const std::string& Password() const { return password_; }
    void setPassword(const std::string& value) { password_ = value; }
    const std::string& SecurityFile() const { return securityFile_; }
    void setSecurityFile(const std::string& value) { securityFile_ = value; }
    const std::string& UserIdentification() const { return userIdentification_; }
    void setUserIdentification(const std::string& value) { userIdentification_ = value; }
    bool ExternalValidation() const { return externalValidation_; }
    void setExternalValidation(bool value) { externalValidation_ = value; }
    bool Cancel() const { return cancel_; }
    void Display();

    frmJXsecure* Window() const { return window_.get(); }

private:
    friend class frmJXsecure;
    // Only the dialog ends a login; setting Cancel closes it.
    void setCancel(bool value);

    std::string userName_;
    std::string password_;
    std::string securityFile_;
    std::string userIdentification_;
    bool externalValidation_ = false;
    bool cancel_ = false;
    std::unique_ptr<frmJXsecure> window_;
};

}  // namespace jxtool::qt
