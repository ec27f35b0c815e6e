/*
 * Decides what one press of OK in the login dialog leads to and returns it as a LoginStep of
 * messages, results and close flags. Ok() reads the users table anew, refuses names locked in this
 * process, and has users::CheckLogin judge the rest. Unknown names and wrong passwords go through
 * Failed(), which counts them and at the limit disables the user named last. Each write looks its
 * record up again first, because the row found at checking time may have moved. The list of locked
 * users is shared by all LoginCheck objects, while the failure count belongs to one object.
 */
#include "tool/secure/LoginCheck.h"

#include <mutex>
#include <optional>

#include "platform/dbase/Table.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "tool/users/PasswordVerifier.h"
#include "tool/users/UserLogin.h"

namespace jxtool {
namespace {

constexpr const char* kNotSpecified = "User Name not Specified!";
constexpr const char* kInvalidUser = "Invalid User Name!";
constexpr const char* kInvalidPassword = "Invalid Password!";
constexpr const char* kDisabled = "User Name Disabled!";
constexpr const char* kExpired = "User Name Expired!";
constexpr const char* kNoMatch = "New Passwords Don't match!";
constexpr const char* kInvalidNewPassword = "Invalid New Password!";
constexpr const char* kNotYetSaved =
    "Password can't be changed until the users are saved in the global settings editor.";
constexpr const char* kChanged = "Your New Password is Now in Effect";
constexpr const char* kLimitDisabled = "Maximum Attempts Exceeded ... User Name is Now Disabled";
constexpr const char* kLimitDenied = "Maximum Attempts Exceeded ... Access Denied!";
constexpr const char* kLimitNotDisabled =
    "Maximum Attempts Exceeded ... Access Denied! The User Name could not be "
    "Disabled in the Security File: ";
constexpr const char* kLocked = "User Name Locked: Maximum Attempts Exceeded!";
constexpr const char* kNoLongerListed = "the user is no longer in the table";
constexpr const char* kTableUnreadable = "Security File not Found!";
constexpr const char* kUserIdColumn = "USERID";
constexpr const char* kPasswordColumn = "PASSWORD";
constexpr int kMaxAttempts = 3;
constexpr size_t kMaxNewPassword = 20;

LoginMessage Warning(const std::string& text) {
    return {text, ui::vbExclamation};
}

// The first live record of the user as the table stands now: the global settings editor may have
// rewritten it since the entries were checked.
std::optional<size_t> CurrentRowOf(const dbase::Table& table, const std::string& userId) {
    const size_t column = table.ColumnIndex(kUserIdColumn);
    if (column == std::string::npos) return std::nullopt;
    // Deleted records are skipped but still counted, since the result is the record's position in
    // the file and the writers take it as such. With ADMIN at 0, a deleted BOB at 1 and a live BOB
    // at 2, the answer for BOB is 2.
    for (size_t row = 0; row < table.Rows().size(); ++row)
        if (!table.Rows()[row].deleted && users::SameUserName(table.Text(row, column), userId)) return row;
    return std::nullopt;
}

// Users whose disable could not be written: refused by every login of this process, since the
// table does not keep them out.
class LockedUsers {
public:
    void Add(const std::string& userId) {
        std::lock_guard lock(mutex_);
        names_.push_back(userId);
    }
    bool Holds(const std::string& name) const {
        std::lock_guard lock(mutex_);
        // Compares with the same rule as the table lookup, so another spelling of a locked name is
        // caught as well.
        for (const std::string& locked : names_)
            if (users::SameUserName(locked, name)) return true;
        return false;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        names_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> names_;
};

LockedUsers& Locked() {
    // One list for the whole process, built on first use. A new dialog with a new LoginCheck
    // therefore still meets the users locked earlier.
    static LockedUsers locked;
    return locked;
}

bool AcceptableNewPassword(const std::string& password) {
    // The length is counted in bytes: 20 pass, 21 do not. An empty password or one with a double
    // quote is refused too.
    return !password.empty() && password.size() <= kMaxNewPassword && password.find('"') == std::string::npos;
}

}  // namespace

LoginStep LoginCheck::Ok(const LoginEntries& entries, double today) {
    LoginStep step;
    const std::string name = vb::Trim(entries.name);
    const std::string password = vb::Trim(entries.password);
    if (name.empty()) {
        step.messages.push_back(Warning(kNotSpecified));
        return step;
    }
    // External mode leaves before the table is touched, but after the check for an empty name,
    // which holds in both modes.
    if (external_) {
        step.close = true;
        step.userName = step.userIdentification = name;
        step.password = password;
        return step;
    }
    dbase::Table table;
    try {
        table = dbase::ReadTable(securityFile_);
    } catch (const vb::Error&) {
        // A table that cannot be read admits nobody and counts nothing; the dialog stays usable.
        step.messages.push_back(Warning(kTableUnreadable));
        return step;
    }
    // The name is cut to the length of the table's first column: with 10 characters
    // "longname12345" becomes "longname12". A table without columns gives width 0 and so an empty
    // name.
    const size_t width = table.Columns().empty() ? 0 : static_cast<size_t>(table.Columns().front().length);
    // Taken from the entry as typed, not from the trimmed copy, so that a leading blank makes a
    // different name.
    const std::string typedName = entries.name.substr(0, width);
    // Stands before the password check: the right password does not get a locked user in, and the
    // attempt is not counted.
    if (Locked().Holds(typedName)) {
        step.messages.push_back(Warning(kLocked));
        step.close = step.cancel = true;
        return step;
    }
    const users::LoginResult result = users::CheckLogin(table, typedName, password, today, true);
    switch (result.outcome) {
        case users::LoginOutcome::UnknownUser:
            step.messages.push_back(Warning(kInvalidUser));
            // The empty user tells Failed() that there is no record to disable if this was the
            // last attempt.
            return Failed(std::move(step), {});
        case users::LoginOutcome::WrongPassword:
            step.messages.push_back(Warning(kInvalidPassword));
            return Failed(std::move(step), result.userId);
        // Disabled and expired users return directly instead of through Failed(), so these
        // refusals leave the count as it is.
        case users::LoginOutcome::Disabled: step.messages.push_back(Warning(kDisabled)); return step;
        case users::LoginOutcome::Expired: step.messages.push_back(Warning(kExpired)); return step;
        case users::LoginOutcome::Admitted: break;
    }
    step.password = password;
    if (entries.changePassword) {
        const std::string newPassword = vb::Trim(entries.newPassword1);
        // Case is ignored between the two entries: "Fresh1" and "fresh1" agree, and the first
        // spelling is the one passed on.
        if (vb::UCase(newPassword) != vb::UCase(vb::Trim(entries.newPassword2))) {
            step.messages.push_back(Warning(kNoMatch));
            return step;
        }
        if (!AcceptableNewPassword(newPassword)) {
            step.messages.push_back(Warning(kInvalidNewPassword));
            return step;
        }
        // On failure the step already holds its message and keeps close false, so the dialog stays
        // open.
        if (!ChangePassword(step, result.userId, newPassword)) return step;
    } else if (result.staleVerifier) {
        RefreshVerifier(result.userId, password);
    }
    step.close = true;
    step.userName = result.userId;
    step.userIdentification = result.identifier;
    return step;
}

bool LoginCheck::ChangePassword(LoginStep& step, const std::string& userId, const std::string& newPassword) {
    try {
        const dbase::Table table = dbase::ReadTable(securityFile_);
        const size_t passwordColumn = table.ColumnIndex(kPasswordColumn);
        // The column must hold a whole verifier. A narrower one is refused before anything is
        // written, and the record keeps its old value.
        if (passwordColumn == std::string::npos ||
            table.Columns()[passwordColumn].length < users::kVerifierWidth) {
            step.messages.push_back(Warning(kNotYetSaved));
            return false;
        }
        const std::optional<size_t> row = CurrentRowOf(table, userId);
        if (!row) {
            step.messages.push_back(Warning(kInvalidUser));
            return false;
        }
        users::RewritePassword(securityFile_, *row, newPassword);
    } catch (const vb::Error& e) {
        // A password that was not stored is never announced as in effect.
        step.messages.push_back(Warning(e.Description()));
        return false;
    }
    step.messages.push_back({kChanged, ui::vbInformation});
    step.password = newPassword;
    return true;
}

LoginStep LoginCheck::Failed(LoginStep step, const std::string& foundUser) {
    // Counts first, then compares: failures 1 and 2 return the step as it is, the third goes on.
    // Failures under different names add up in the same count.
    if (++failures_ < kMaxAttempts) return step;
    if (!foundUser.empty()) {
        // Only the user of this last attempt is disabled; names tried before it keep their status.
        const std::string failure = Disable(foundUser);
        if (failure.empty()) {
            step.messages.push_back(Warning(kLimitDisabled));
        } else {
            // The refusal stands; only this process can keep the user out now, and says why.
            Locked().Add(foundUser);
            step.messages.push_back(Warning(kLimitNotDisabled + failure));
        }
    } else {
        step.messages.push_back(Warning(kLimitDenied));
    }
    step.close = true;
    step.cancel = true;
    return step;
}

void LoginCheck::RefreshVerifier(const std::string& userId, const std::string& password) const {
    try {
        const std::optional<size_t> row = CurrentRowOf(dbase::ReadTable(securityFile_), userId);
        // A user who has left the table in the meantime is passed over without a message.
        if (row) users::RewritePassword(securityFile_, *row, password);
    } catch (const vb::Error&) {
        // The login stands: the weaker verifier still admits, and the next login tries again.
    }
}

std::string LoginCheck::Disable(const std::string& userId) const {
    try {
        const std::optional<size_t> row = CurrentRowOf(dbase::ReadTable(securityFile_), userId);
        // An empty result means success to Failed(), so a missing record has to return a text;
        // otherwise the user would be announced as disabled.
        if (!row) return kNoLongerListed;
        users::DisableUser(securityFile_, *row);
        return {};
    } catch (const vb::Error& e) {
        return e.Description();
    }
}

void LoginCheck::ForgetLockedUsersForTesting() {
    Locked().Clear();
}

}  // namespace jxtool
