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

    // Users locked in this process because their disable could not be written are let in again.
    static void ForgetLockedUsersForTesting();

private:
    // At the attempt limit the named user is disabled in the table; a user whose mark cannot be
    // written is refused for the rest of the process instead, and the message names the reason.
    LoginStep Failed(LoginStep step, const std::string& foundUser);
    // Stores a verifier at today's costs for the password just verified; a failure is left alone.
    void RefreshVerifier(const std::string& userId, const std::string& password) const;
    // Writes the disabled status; the reason it was not written, or the empty text.
    std::string Disable(const std::string& userId) const;
    // False (with its message) when the new password was not stored.
    bool ChangePassword(LoginStep& step, const std::string& userId, const std::string& newPassword);

    std::string securityFile_;
    bool external_;
    int failures_ = 0;
};

}  // namespace jxtool
