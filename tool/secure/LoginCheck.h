#pragma once
// The OK step of the login dialog: the entries checked against the users table, the failed
// attempts counted, and a password change or a disabled user written into that one record.
#include <string>
#include <vector>

namespace jxtool {

inline constexpr const char* kSecurityTitle = "JX Security";

struct LoginEntries {
    std::string name;  // as typed: a leading blank counts
    std::string password;
    std::string newPassword1;
    std::string newPassword2;
    bool changePassword = false;
};

struct LoginMessage {
    std::string text;
    int icon = 0;  // ui::vbExclamation or ui::vbInformation
};

struct LoginStep {
    std::vector<LoginMessage> messages;
    bool close = false;   // the dialog ends
    bool cancel = false;  // ... without a login
    // After a login: the user as stored, the identifier and the password as typed (or the new one).
    // At the attempt limit only `userIdentification` is emptied.
    std::string userName;
    std::string password;
    std::string userIdentification;
};

class LoginCheck {
public:
    // `securityFile` is the users table; with `external` nothing is read and the entries are returned.
    LoginCheck(std::string securityFile, bool external)
        : securityFile_(std::move(securityFile)), external_(external) {}

    // `today` is a date serial.
    LoginStep Ok(const LoginEntries& entries, double today);
    int Failures() const { return failures_; }

private:
    LoginStep Failed(LoginStep step, const std::string& foundUser);
    // False (with its message) when the new password was not stored.
    bool ChangePassword(LoginStep& step, const std::string& userId, const std::string& newPassword);

    std::string securityFile_;
    bool external_;
    int failures_ = 0;
};

}  // namespace jxtool
